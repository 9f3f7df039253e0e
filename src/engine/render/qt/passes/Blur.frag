#version 440

// One direction of a blur with a tight core and a wide skirt.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 result;
layout(std140, binding = 0) uniform Settings {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 stride;
};
layout(binding = 1) uniform sampler2D picture;

vec4 Pair(float offset) {
    return texture(picture, qt_TexCoord0 + stride * offset) + texture(picture, qt_TexCoord0 - stride * offset);
}

void main() {
    result = Pair(0.4) * 0.21 + Pair(2.4) * 0.15 + Pair(4.4) * 0.09 + Pair(6.4) * 0.05;
}
