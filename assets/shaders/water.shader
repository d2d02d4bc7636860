// Level water. Under the camera pipeline it clears where it is shallow, and takes shadows and the point light.
@shader Tamrel/Water
@property _Color 0.1 0.35 0.5 0.9
@property _SkyColor 0.6 0.75 0.9 1
@property _WaterLightDir 0.3 -0.8 0.5
@property _WaveScale 3
@property _ShoreDepth 0.6
@include transparent.glsl
@include world_vertex.glsl
@include lighting.glsl
@include pipeline_lights.glsl
uniform highp sampler2D _CameraDepthTexture;
uniform vec4 _Color, _SkyColor;
uniform vec3 _WaterLightDir;
uniform float _WaveScale, _ShoreDepth;

vec2 Wave(vec2 way, float speed) {
    return way * cos(dot(position.xz, way) * _WaveScale + gameTime * speed) / dot(way, way);
}

void main() {
    vec2 slope = (Wave(vec2(1.0, 0.3), 1.3) + Wave(vec2(-0.7, 1.4), 1.9) + Wave(vec2(2.3, -1.9), 2.7)) * 0.08;
    vec3 facing = normalize(vec3(slope.x, 1.0, slope.y));
    vec3 toCamera = TowardsCamera();
    vec3 sun = Sunlit(vec3(0.0, 1.0, 0.0));

    float glancing = pow(1.0 - clamp(dot(facing, toCamera), 0.0, 1.0), 3.0);
    vec3 color = mix(_Color.rgb * (0.6 + 0.4 * sun + PointLit(facing)), _SkyColor.rgb, glancing);
    color += sun * 1.5 * pow(max(dot(reflect(_WaterLightDir, facing), toCamera), 0.0), 120.0);

    float bottom = textureLod(_CameraDepthTexture, gl_FragCoord.xy / targetSize, 0.0).r * cameraLens.y;
    float depth = bottom + (viewFromWorld * vec4(position, 1.0)).z;
    outColor = vec4(Fogged(color, distance(position, cameraPosition)), _Color.a * smoothstep(0.0, _ShoreDepth, depth));
}
