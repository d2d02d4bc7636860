// Draws glyphs of a font's atlas in the colours of the vertices.
@batching geometry
@include transparent.glsl
@include plain_vertex.glsl

@fragment
void main() {
    outColor = vec4(tint.rgb, tint.a * texture(_MainTex, uv).a);
}
