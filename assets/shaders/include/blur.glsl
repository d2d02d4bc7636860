// Filters for a chain of ever smaller targets. Each tap lies between texels, so the hardware averages four.
vec2 TexelOf(sampler2D image) {
    return 1.0 / vec2(textureSize(image, 0));
}

vec3 Tap(sampler2D image, vec2 offset) {
    return textureLod(image, uv + offset, 0.0).rgb;
}

vec3 Corners(sampler2D image, vec2 d) {
    return (Tap(image, d) + Tap(image, -d) + Tap(image, vec2(d.x, -d.y)) + Tap(image, vec2(-d.x, d.y))) * 0.25;
}

// Nine taps, weighted 1 2 1 along each axis.
vec3 Tent(sampler2D image, vec2 d) {
    vec3 sides = Tap(image, vec2(d.x, 0.0)) + Tap(image, vec2(-d.x, 0.0)) + Tap(image, vec2(0.0, d.y)) + Tap(image, vec2(0.0, -d.y));
    return (Tap(image, vec2(0.0)) + Corners(image, d)) * 0.25 + sides * 0.125;
}

// What is left of a colour above a threshold. `curve` is the threshold less the knee, twice the knee, and 0.25 / knee.
vec3 BrightPart(vec3 color, float threshold, vec3 curve) {
    float brightness = max(color.r, max(color.g, color.b));
    float soft = clamp(brightness - curve.x, 0.0, curve.y);
    return color * max(soft * soft * curve.z, brightness - threshold) / max(brightness, 1e-4);
}
