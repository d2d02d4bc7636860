// Replaces the shader of everything opaque for the shadow camera, which keeps only depth.
@shader Tamrel/Shadowmapping
@tag RenderType Opaque
@cull off
@include world_vertex.glsl
@include dissolve.glsl

void main() {
    Dissolve();
    outColor = vec4(1.0);
}
