@shader Tamrel/Unlit
@tag RenderType Opaque
@batching textures
@include plain_vertex.glsl

@fragment
void main() {
    outColor = vec4(texture(_MainTex, uv).rgb * tint.rgb, 1.0);
}
