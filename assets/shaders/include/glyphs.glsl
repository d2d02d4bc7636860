// Draws glyphs of a font's atlas. Each has one colour, which saves interpolating it over a crowd's names.
@batching geometry
@include transparent.glsl

@both
#define TINT flat
@include plain_vertex.glsl

@fragment
void main() {
    outColor = vec4(tint.rgb, tint.a * texture(_MainTex, uv).a);
}
