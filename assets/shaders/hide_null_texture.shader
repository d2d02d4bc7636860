// Shows nothing until it is given a texture.
@shader Tamrel/HideNullTexture
@batching textures
@include transparent.glsl
@include plain_vertex.glsl
@property _MainTex black

@fragment
void main() {
    outColor = texture(_MainTex, uv) * tint;
}
