@shader Tamrel/Copy
@include blit_vertex.glsl

@fragment
void main() {
    outColor = texture(_MainTex, uv);
}
