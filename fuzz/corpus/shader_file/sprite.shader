@shader Tamrel/Sprite
@batching textures
@include transparent.glsl
@include plain_vertex.glsl

@fragment
void main() {
    outColor = texture(_MainTex, uv) * tint;
}
