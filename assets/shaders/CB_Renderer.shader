// The passes of the camera pipeline, in the order of PostProcessPass.
@shader Tamrel/CB_Renderer
@keywords COLOR_CORRECTION_ON VIGNETTE USE_HEIGHT_FOG
@include bloom_inputs.glsl
uniform vec4 _ViewShape;  // Half the view's width and height at distance 1, the far distance, and 1 if orthographic.

@include bloom_passes.glsl

// To the screen.
@pass
@fragment
uniform sampler2D _RGBLutTexture;

void main() {
    vec3 color = ToneMapped(Tap(_MainTex, vec2(0.0)) + Glow());
#ifdef COLOR_CORRECTION_ON
    color = Graded(color, _RGBLutTexture);
#endif
#ifdef VIGNETTE
    color *= 1.0 - 0.6 * smoothstep(0.35, 0.75, distance(uv, vec2(0.5)));
#endif
    outColor = vec4(color, 1.0);
}

// From the depth buffer to a distance, as a share of the far distance.
@pass
@fragment
uniform highp sampler2D _RawDepthTexture;
uniform mat4 _ViewFromClip;

void main() {
    vec2 zw = _ViewFromClip[2].zw * (texelFetch(_RawDepthTexture, ivec2(gl_FragCoord.xy), 0).r * 2.0 - 1.0) + _ViewFromClip[3].zw;
    outColor = vec4(-zw.x / zw.y / _ViewShape.z);
}

// Fog that begins at one height and is thickest at another.
@pass
@fragment
uniform highp sampler2D _CameraDepthTexture;
uniform mat4 _WorldFromView;
uniform float _HeightFogStart, _HeightFogEnd;
uniform vec4 _HeightFogColor;

void main() {
    vec3 color = Tap(_MainTex, vec2(0.0));
#ifdef USE_HEIGHT_FOG
    float away = texelFetch(_CameraDepthTexture, ivec2(gl_FragCoord.xy), 0).r * _ViewShape.z;
    vec2 across = (uv * 2.0 - 1.0) * _ViewShape.xy * mix(away, 1.0, _ViewShape.w);
    float height = (_WorldFromView * vec4(across, -away, 1.0)).y;
    float span = _HeightFogEnd == _HeightFogStart ? -1e-4 : _HeightFogEnd - _HeightFogStart;
    color = mix(color, _HeightFogColor.rgb, clamp((height - _HeightFogStart) / span, 0.0, 1.0) * _HeightFogColor.a);
#endif
    outColor = vec4(color, 1.0);
}
