// Characters and scenery under the camera pipeline. docs/pipeline.md says what each value does.
@shader Tamrel/Model
@tag RenderType Opaque
@keywords _geryMode _PowerMode _OcclusionCulling PBR_OFF _SPECULAR _NORMALMAP
@property _MainTex white
@property _NormalMap gray
@property _RampTex white
@property _Color 1 1 1 1
@property _Emission 0 0 0 0
@property _Gloss 32
@property _RimColor 1 1 1 1
@property _RimPower 2
@property _DissolveColor 1 0.5 0.1 1
@property _AllPower 10
@property _Occluder 0
@include world_vertex.glsl
@include lighting.glsl
@include pipeline_lights.glsl
@include dissolve.glsl
uniform sampler2D _MainTex, _NormalMap, _RampTex;
uniform vec4 _Color, _Emission, _RimColor, _DissolveColor, _CharactorGISky, _CharactorGIMiddle, _CharactorGIGround;
uniform vec3 _PlayerPos;
uniform float _Gloss, _RimPower, _AllPower, _Occluder, _WorkDistance, _LMSpecularStr, _LMSpecularTermStr;

void CutWindowToPlayer(vec3 toCamera) {
#ifdef _OcclusionCulling
    vec3 offset = position - _PlayerPos;
    float ahead = dot(offset, toCamera);
    float ragged = mix(0.6, 1.0, textureLod(_NoiseTex, fract(gl_FragCoord.xy / 128.0), 0.0).r);
    if (_Occluder > 0.0 && ahead > 0.0 && length(offset - toCamera * ahead) < _WorkDistance * ragged) discard;
#endif
}

// Meshes carry no tangents, so the texture's axes are found from how it runs across the screen.
vec3 Bumped(vec3 facing) {
    vec2 du = dFdx(uv), dv = dFdy(uv);
    vec3 dx = dFdx(position), dy = dFdy(position);
    float side = sign(du.x * dv.y - du.y * dv.x);
    vec3 across = (dx * dv.y - dy * du.y) * side, up = (dy * du.x - dx * dv.x) * side;
    vec2 tilt = texture(_NormalMap, uv).xy * 2.0 - 1.0;
    return normalize(facing + (across * tilt.x + up * tilt.y) / max(max(length(across), length(up)), 1e-12));
}

// Without a scene's settings, the engine's ambient light.
vec3 Ambient(vec3 facing) {
    if (_CharactorGISky.a == 0.0) return mix(ambientEquator, facing.y > 0.0 ? ambientSky : ambientGround, abs(facing.y));
    return mix(_CharactorGIMiddle, facing.y > 0.0 ? _CharactorGISky : _CharactorGIGround, abs(facing.y)).rgb;
}

float Highlight(vec3 facing, vec3 toCamera) {
    vec3 halfway = normalize(toCamera - sunDirection);
    float shine = pow(max(dot(facing, halfway), 0.0), _Gloss);
#ifndef PBR_OFF
    // A tighter highlight is brighter, and any surface reflects more at a glancing angle.
    shine *= (_Gloss + 8.0) / 25.0 * mix(0.25, 1.0, pow(1.0 - max(dot(halfway, toCamera), 0.0), 5.0));
#endif
    return _CharactorGISky.a == 0.0 ? shine : (shine + _LMSpecularTermStr * sqrt(shine)) * _LMSpecularStr;
}

void Shade(bool detailed) {
    vec3 toCamera = TowardsCamera();
    vec3 facing = normal / max(length(normal), 1e-6);
    vec3 sun = sunColor * Sunlit(facing);
#ifdef _NORMALMAP
    if (detailed) facing = Bumped(facing);
#endif
    sun *= max(dot(facing, -sunDirection), 0.0);
    vec3 color = texture(_MainTex, uv).rgb * _Color.rgb * (Ambient(facing) + sun + PointLit(facing)) + _Emission.rgb;
#ifdef _SPECULAR
    if (detailed) color += sun * Highlight(facing, toCamera);
#endif
#ifdef _geryMode
    color = vec3(dot(color, vec3(0.299, 0.587, 0.114)));
#endif
#ifdef _PowerMode
    color += _RimColor.rgb * pow(clamp(1.0 - dot(facing, toCamera), 1e-4, 1.0), _RimPower);
#endif
#ifdef _DissolveMode
    float edge = Dissolve();
    color += textureLod(_RampTex, vec2(edge, 0.5), 0.0).rgb * _DissolveColor.rgb * edge * _AllPower * 0.25;
#endif
    CutWindowToPlayer(toCamera);
    outColor = vec4(Fogged(color, distance(position, cameraPosition)), 1.0);
}

@detail 604
@fragment
void main() { Shade(true); }

@detail 601
@fragment
void main() { Shade(false); }
