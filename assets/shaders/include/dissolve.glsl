// Burns a surface away as _Threshold goes from 0 to 1. _NoiseTex is the material's, or else the global one.
@keywords _DissolveMode
@property _Threshold 0
uniform sampler2D _NoiseTex;
uniform float _Threshold;

// Discards what has gone, and tells how near the rest is to going: 1 at the very edge, 0 well inside.
float Dissolve() {
#ifdef _DissolveMode
    float left = texture(_NoiseTex, uv).r - _Threshold;
    if (left <= 0.0) discard;
    return 1.0 - min(left / 0.12, 1.0);
#else
    return 0.0;
#endif
}
