// The shape of a stencil mask: wherever its texture is at least half opaque.
@shader Tamrel/UIMask
@batching none
@include transparent.glsl
@include plain_vertex.glsl

@fragment
void main() {
    if (texture(_MainTex, uv).a < 0.5) discard;
    outColor = vec4(0.0);
}
