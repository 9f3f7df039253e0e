VARYING vec2 place;
VARYING vec4 tint;

void MAIN() {
    vec4 shape = texture(atlas, place);
    FRAGCOLOR = vec4(tint.rgb * shape.r, tint.a) * shape.a;
}
