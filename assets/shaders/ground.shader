// The ground tiles of a map. Everything on a map lies in their plane and is drawn after them, so they leave depth alone.
@shader Tamrel/Diffuse
@tag RenderType Opaque
@batching textures
@depth-write off
@cull off
@both
#define TINT flat

@include plain_vertex.glsl

@fragment
void main() {
    outColor = vec4(texture(_MainTex, uv).rgb * tint.rgb, 1.0);
}
