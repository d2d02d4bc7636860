// A gleam that crosses the picture every _Period seconds of _TimeGo, which ShaderAnim runs. With _StopAtLast it
// crosses once, and leaves the picture lit.
@shader Tamrel/UI/Timed
@batching none
@property _TimeGo -1
@property _StopAtLast 0
@property _Period 1
@property _Gleam 1 1 1 0.6
@include transparent.glsl
@include plain_vertex.glsl

@fragment
uniform float _TimeGo, _StopAtLast, _Period;
uniform vec4 _Gleam;

void main() {
    outColor = texture(_MainTex, uv) * tint;
    if (_TimeGo < 0.0) return;
    bool holds = _StopAtLast > 0.5;
    float progress = holds ? min(_TimeGo / _Period, 1.0) : fract(_TimeGo / _Period);
    float ahead = (uv.x + uv.y) * 0.5 - mix(-0.2, 1.2, progress);
    outColor.rgb += _Gleam.rgb * _Gleam.a * (1.0 - smoothstep(0.0, 0.2, holds ? ahead : abs(ahead)));
}
