#version 440

// Shrinks the picture, which OpenGL holds bottom row first, and keeps only what glows.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 result;
layout(std140, binding = 0) uniform Settings {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 reach;
};
layout(binding = 1) uniform sampler2D picture;

vec3 Glow(vec2 offset) {
    vec4 color = texture(picture, vec2(qt_TexCoord0.x, 1.0 - qt_TexCoord0.y) + offset * reach);
    return color.rgb * (1.0 - color.a);
}

void main() {
    result = vec4((Glow(vec2(1, 1)) + Glow(vec2(1, -1)) + Glow(vec2(-1, 1)) + Glow(vec2(-1, -1))) * 0.25, 1.0);
}
