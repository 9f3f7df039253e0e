VARYING vec2 place;
VARYING vec4 tint;

void MAIN() {
    place = UV0;
    tint = COLOR;
    POSITION = VIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
