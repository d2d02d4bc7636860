// Sprite models and the small objects of a map.
@shader Tamrel/Transparent
@batching textures
@include transparent.glsl
@include plain_vertex.glsl

@fragment
void main() {
    outColor = texture(_MainTex, uv) * tint;
}
