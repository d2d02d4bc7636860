// The large objects of a map.
@shader Tamrel/SpriteDefaltBg
@batching textures
@include transparent.glsl
@include plain_vertex.glsl

@fragment
void main() {
    outColor = texture(_MainTex, uv) * tint;
}
