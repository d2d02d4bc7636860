@shader Tamrel/Lit
@tag RenderType Opaque
@property _MainTex white
@property _Color 1 1 1 1
@property _Reflectivity 0
@include world_vertex.glsl
@include lighting.glsl
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Reflectivity;

void main() {
    vec3 facing = normal / max(length(normal), 1e-6);
    vec3 sight = position - cameraPosition;
    vec3 color = texture(_MainTex, uv).rgb * _Color.rgb * LightOn(facing);
    if (_Reflectivity > 0.0) color += Reflected(reflect(normalize(sight), facing)) * _Reflectivity;
    outColor = vec4(Fogged(color, length(sight)), 1.0);
}
