VARYING vec3 sight;

void MAIN() {
    // The cameras look level, so the whole gradient lies in the lowest 20 degrees.
    float low = 1.0 - clamp(normalize(sight).y * 2.8, 0.0, 1.0);
    FRAGCOLOR = vec4(sqrt(mix(air[0].rgb, air[1].rgb, low * low)), 1.0);
}
