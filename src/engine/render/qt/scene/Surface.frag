VARYING vec3 place;
VARYING vec3 facing;
VARYING vec4 albedo;
VARYING vec2 kind;

// Close to pow(cosine, sharpness), at a fraction of the cost.
float Lobe(float cosine, float sharpness) {
    float lobe = max(1.0 - (1.0 - cosine) * sharpness * 0.25, 0.0);
    lobe *= lobe;
    return lobe * lobe;
}

vec3 PointLight(vec4 light, vec3 color, vec3 normal) {
    vec3 toLight = light.xyz - place;
    float squared = dot(toLight, toLight) + 0.01;
    float near = max(1.0 - squared * light.w, 0.0);
    return color * (near * near * max(dot(normal, toLight) * inversesqrt(squared) * 0.8 + 0.2, 0.0));
}

void MAIN() {
    float metal = kind.x;
    float glow = kind.y;
    float gloss = finish.x;
    vec3 toEye = CAMERA_POSITION - place;
    float away = length(toEye);
    toEye /= away;
    vec3 normal = normalize(facing);
    float headOn = clamp(dot(normal, toEye), 0.0, 1.0);
    float edge = (1.0 - headOn) * (1.0 - headOn);
    // Floors are always seen at a slant, and would be all outline.
    float outline = edge * (1.0 - 0.8 * normal.y * normal.y);
    vec3 mirror = 2.0 * headOn * normal - toEye;

    float groove = smoothstep(0.3, 0.2, abs(fract(albedo.a) - 0.5));
    vec3 color = albedo.rgb * (1.0 - 0.8 * groove);

    float key = max(dot(normal, suns[0].xyz) * 0.9 + 0.1, 0.0);
    float rim = max(dot(normal, suns[2].xyz) * 0.8 + 0.2, 0.0);
    vec3 light = mix(air[3].rgb, air[2].rgb, normal.y * 0.5 + 0.5) + suns[1].rgb * key + suns[3].rgb * (rim * 0.3);
    light += PointLight(pointPlaces[0], pointColors[0].rgb, normal) + PointLight(pointPlaces[1], pointColors[1].rgb, normal)
           + PointLight(pointPlaces[2], pointColors[2].rgb, normal) + PointLight(pointPlaces[3], pointColors[3].rgb, normal);

    // Paint mirrors faintly and in white; metal mirrors strongly and in its own colour.
    float toKey = dot(mirror, suns[0].xyz);
    vec3 mirrored = mix(air[3].rgb * 0.5, air[2].rgb * 1.8, smoothstep(-0.25, 0.2, mirror.y))
                  + suns[1].rgb * (Lobe(toKey, 2.5) * 0.7 + Lobe(toKey, 22.0) * 3.2);
    vec3 sheen = mix(color * 0.1 + 0.018 + 0.08 * outline, color * 0.6 + 0.015, metal) * mirrored
               + suns[3].rgb * (color * 0.9 + 0.16) * (rim * outline);
    vec3 lit = color * light * (1.0 - 0.45 * metal * gloss) + sheen * gloss;
    // A shoulder, so that bright paint keeps its form.
    lit *= inversesqrt(1.0 + 0.45 * lit * lit);

    float brightest = max(color.r, max(color.g, color.b));
    lit = mix(lit, color + 0.07 * brightest * brightest * headOn, glow);

    float fog = clamp((away - air[0].w) / (air[1].w - air[0].w), 0.0, 1.0) * (1.0 - 0.5 * glow);
    vec3 shown = mix(sqrt(lit), sqrt(air[1].rgb), fog);

    float cover = min(finish.y * (0.7 + 2.0 * edge), 1.0);
    FRAGCOLOR = mix(vec4(shown, 1.0 - glow * brightest), vec4(shown, 1.0 - finish.z) * cover, finish.w);
}
