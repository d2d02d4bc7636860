// What every pass of a five-level bloom needs.
@keywords USE_BLOOM ACES REINHARD PHOTOGRAPHIC
@depth-test always
@depth-write off
@include blit_vertex.glsl
@include blur.glsl
@include tone_mapping.glsl
uniform sampler2D _BloomTexture;
uniform float _Threshold, _Intensity, _SampleScale;
uniform vec3 _Curve;

vec3 Glow() {
#ifdef USE_BLOOM
    return Tap(_BloomTexture, vec2(0.0)) * _Intensity;
#else
    return vec3(0.0);
#endif
}
