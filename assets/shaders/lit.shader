@shader Tamrel/Lit
@tag RenderType Opaque
@property _MainTex white
@property _Color 1 1 1 1
@property _Reflectivity 0

@vertex
out vec2 uv;
out vec3 position, normal;

void main() {
    uv = inUv;
    position = (worldFromModel * vec4(inPosition, 1.0)).xyz;
    normal = mat3(worldFromModel) * inNormal;
    gl_Position = clipFromWorld * vec4(position, 1.0);
}

@fragment
@include lighting.glsl
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Reflectivity;
in vec2 uv;
in vec3 position, normal;

void main() {
    vec3 facing = normal / max(length(normal), 1e-6);
    vec3 sight = position - cameraPosition;
    vec3 color = texture(_MainTex, uv).rgb * _Color.rgb * LightOn(facing);
    if (_Reflectivity > 0.0) color += Reflected(reflect(normalize(sight), facing)) * _Reflectivity;
    outColor = vec4(Fogged(color, length(sight)), 1.0);
}
