VARYING vec3 place;
VARYING vec3 facing;
// The colour in linear light, and texture v.
VARYING vec4 albedo;
// 1 for metal, 1 for glow.
VARYING vec2 kind;

void MAIN() {
    int surface = int(UV0.x + 0.5);
    vec3 color = paints[surface].rgb * COLOR.rgb;
    albedo = vec4(color * color, (UV0.y + belt.y) * belt.x);
    kind = vec2(surface == 2, surface == 3);
    place = (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    facing = normalize(NORMAL_MATRIX * NORMAL);
    POSITION = VIEWPROJECTION_MATRIX * vec4(place, 1.0);
}
