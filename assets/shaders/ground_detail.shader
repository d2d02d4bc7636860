// The small tiles that lie on a map's ground.
@shader Tamrel/TransparentInstancing
@batching textures
@include transparent.glsl
@both
#define TINT flat

@include plain_vertex.glsl

@fragment
void main() {
    outColor = texture(_MainTex, uv) * tint;
}
