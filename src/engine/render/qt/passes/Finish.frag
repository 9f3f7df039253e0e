#version 440

// Lays the glow over the picture, and with SMOOTH_EDGES first blurs each pixel along the edge that it lies on.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 result;
layout(std140, binding = 0) uniform Settings {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 pixel;
    float vignette;
};
layout(binding = 1) uniform sampler2D picture;
layout(binding = 2) uniform sampler2D glow;

// OpenGL holds the picture bottom row first.
vec2 Place(vec2 offset) {
    return vec2(qt_TexCoord0.x, 1.0 - qt_TexCoord0.y) + offset * pixel;
}

vec3 At(vec2 offset) {
    return texture(picture, Place(offset)).rgb;
}

#ifdef SMOOTH_EDGES
// Unfiltered, which in software costs a quarter of a filtered look-up.
float Brightness(vec2 offset) {
    vec2 place = clamp(Place(offset), 0.0, 0.9999) * vec2(textureSize(picture, 0));
    return dot(texelFetch(picture, ivec2(place), 0).rg, vec2(0.35, 0.65));
}

vec3 Picture() {
    float a = Brightness(vec2(-1.0, -1.0));
    float b = Brightness(vec2(1.0, -1.0));
    float c = Brightness(vec2(-1.0, 1.0));
    float d = Brightness(vec2(1.0, 1.0));
    vec2 along = vec2(c + d - a - b, a + c - b - d);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.12), -3.0, 3.0) * 0.4;
    return (At(along) + At(-along)) * 0.5;
}
#else
vec3 Picture() {
    return At(vec2(0.0));
}
#endif

void main() {
    vec2 outwards = qt_TexCoord0 - 0.5;
    vec3 color = Picture() * (1.0 - 2.0 * vignette * dot(outwards, outwards));
    vec3 halo = texture(glow, qt_TexCoord0).rgb;
    // Faint halos are lifted, so that a thin visor glows as well as a lamp.
    halo = halo * 2.2 / (1.0 + 2.4 * max(halo.r, max(halo.g, halo.b)));
    result = vec4(color + halo * (1.0 - 0.75 * color), 1.0);
}
