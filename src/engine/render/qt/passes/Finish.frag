#version 440

// Lays the glow over the picture, and with SMOOTH_EDGES first blurs each pixel along the edge that it lies on.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 result;
layout(std140, binding = 0) uniform Settings {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 pixel;
};
layout(binding = 1) uniform sampler2D picture;
layout(binding = 2) uniform sampler2D glow;

vec3 At(vec2 offset) {
    return textureLod(picture, vec2(qt_TexCoord0.x, 1.0 - qt_TexCoord0.y) + offset * pixel, 0.0).rgb;
}

#ifdef SMOOTH_EDGES
float Brightness(vec2 offset) {
    return dot(At(offset), vec3(0.3, 0.55, 0.15));
}

vec3 Picture() {
    float a = Brightness(vec2(-0.5, -0.5));
    float b = Brightness(vec2(0.5, -0.5));
    float c = Brightness(vec2(-0.5, 0.5));
    float d = Brightness(vec2(0.5, 0.5));
    vec2 along = vec2(c + d - a - b, a + c - b - d);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.08), -2.5, 2.5) * 0.4;
    return (At(along) + At(-along)) * 0.5;
}
#else
vec3 Picture() {
    return At(vec2(0.0));
}
#endif

void main() {
    vec3 color = Picture();
    vec3 halo = textureLod(glow, qt_TexCoord0, 0.0).rgb;
    // Faint halos are lifted, so that a thin visor glows as well as a lamp.
    halo = halo * 2.2 / (1.0 + 2.4 * max(halo.r, max(halo.g, halo.b)));
    result = vec4(color + halo * (1.0 - 0.75 * color), 1.0);
}
