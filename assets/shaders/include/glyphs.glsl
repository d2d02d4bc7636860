// Draws glyphs of a font's atlas of outlined glyphs, each over its outline: the glyph's coverage is in red and the
// outline's in green. Each glyph has one colour, and one outline colour, which saves interpolating them over a crowd's
// names.
@include transparent.glsl
@property _MainTex white
@property _Color 1 1 1 1

@vertex
uniform vec4 _Color;
out vec2 uv;
flat out vec4 tint, outline;

// The outline's colour comes in the second texture coordinates, as red * 256 + green and blue * 256 + alpha.
vec4 Unpacked(vec2 pairs) {
    vec2 high = floor(pairs / 256.0);
    return vec4(high.x, pairs.x - 256.0 * high.x, high.y, pairs.y - 256.0 * high.y) / 255.0;
}

void main() {
    uv = inUv;
    tint = inColor * _Color;
    outline = Unpacked(inUv2) * _Color;
    gl_Position = clipFromWorld * (worldFromModel * vec4(inPosition, 1.0));
}

@fragment
uniform sampler2D _MainTex;
in vec2 uv;
flat in vec4 tint, outline;

// The glyph over its outline, as if each were drawn on its own: blending this gives the same colour.
void main() {
    vec2 coverage = texture(_MainTex, uv).rg;
    float fill = tint.a * coverage.r, under = outline.a * coverage.g * (1.0 - fill);
    float alpha = fill + under;
    outColor = vec4((tint.rgb * fill + outline.rgb * under) / max(alpha, 1.0 / 4096.0), alpha);
}
