// The shadow map and the point light that the camera pipeline publishes.
@keywords SHADOW_ON POINT_LIGHT_ON
uniform highp sampler2D _ShadowMappingTexture;
uniform mat4 _LightMatrix;
uniform float _ShadowStr, _ShadowBias;
uniform vec4 _ShadowMaskColor, _PointLightPosition, _PointLightColor;

// The share of the sun's light that arrives.
vec3 Sunlit(vec3 facing) {
#ifdef SHADOW_ON
    // Looking from a texel or so off the surface keeps it from shadowing itself.
    vec2 size = vec2(textureSize(_ShadowMappingTexture, 0));
    float texel = 2.0 / (size.x * length(vec3(_LightMatrix[0].x, _LightMatrix[1].x, _LightMatrix[2].x)));
    vec3 place = (_LightMatrix * vec4(position + facing * texel * 1.5, 1.0)).xyz * 0.5 + 0.5;
    vec2 corner = place.xy * size - 0.5;
    if (any(lessThan(corner, vec2(0.0))) || any(greaterThanEqual(corner, size - 1.0))) return vec3(1.0);

    ivec2 at = ivec2(corner);
    vec4 nearest = vec4(texelFetch(_ShadowMappingTexture, at, 0).r, texelFetch(_ShadowMappingTexture, at + ivec2(1, 0), 0).r,
                        texelFetch(_ShadowMappingTexture, at + ivec2(0, 1), 0).r, texelFetch(_ShadowMappingTexture, at + 1, 0).r);
    vec4 hidden = step(nearest, vec4(place.z - _ShadowBias));
    vec2 rows = mix(hidden.xz, hidden.yw, fract(corner.x));
    return mix(vec3(1.0), _ShadowMaskColor.rgb, mix(rows.x, rows.y, fract(corner.y)) * _ShadowStr);
#else
    return vec3(1.0);
#endif
}

vec3 PointLit(vec3 facing) {
#ifdef POINT_LIGHT_ON
    vec3 toLight = _PointLightPosition.xyz - position;
    float reach = max(1.0 - length(toLight) * _PointLightPosition.w, 0.0);
    return _PointLightColor.rgb * reach * reach * max(dot(facing, normalize(toLight)), 0.0);
#else
    return vec3(0.0);
#endif
}

vec3 TowardsCamera() {
    return cameraLens.z > 0.0 ? transpose(mat3(viewFromWorld))[2] : normalize(cameraPosition - position);
}
