@shader Tamrel/UI
@keywords ENGINE_UI_Gray
@batching none
@include transparent.glsl
@include plain_vertex.glsl

@fragment
void main() {
    outColor = texture(_MainTex, uv) * tint;
#ifdef ENGINE_UI_Gray
    outColor.rgb = vec3(dot(outColor.rgb, vec3(0.299, 0.587, 0.114)));
#endif
}
