@shader Tamrel/UIBloom
@keywords USE_LUT
@include bloom_inputs.glsl
@include bloom_passes.glsl

// The glow also shows where the camera drew nothing.
@pass
@fragment
uniform sampler2D _Lut;

void main() {
    vec4 picture = texture(_MainTex, uv);
    vec3 glow = Glow();
    vec3 color = ToneMapped(picture.rgb + glow);
#ifdef USE_LUT
    color = Graded(color, _Lut);
#endif
    outColor = vec4(color, picture.a + max(glow.r, max(glow.g, glow.b)));
}
