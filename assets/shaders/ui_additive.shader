@shader Tamrel/Particles/Additive_UI
@batching none
@include transparent.glsl
@blend source-alpha one zero one
@include plain_vertex.glsl

@fragment
void main() {
    outColor = texture(_MainTex, uv) * tint;
}
