// The passes are those of UIBloomHQ::Pass. The levels hold light, which is taken as the square of a colour.
@shader Tamrel/UIBloomHQ
@keywords BLOOM BLOOM_LOW FINALPASS ACES REINHARD PHOTOGRAPHIC
@depth-test always
@depth-write off
@include blit_vertex.glsl
@include blur.glsl
@include tone_mapping.glsl
uniform sampler2D _BloomTex;
uniform float _SampleScale;
uniform vec4 _Threshold, _Params, _Bloom_Settings, _Bloom_Color;

vec3 Down4() { return Corners(_MainTex, TexelOf(_MainTex)); }
vec3 Down13() { return (Down4() + Tent(_MainTex, TexelOf(_MainTex) * 2.0)) * 0.5; }
vec3 UpTent(sampler2D smaller) { return Tent(smaller, TexelOf(smaller) * _SampleScale); }
vec3 UpBox(sampler2D smaller) { return Corners(smaller, TexelOf(smaller) * _SampleScale * 0.5); }
vec3 Bright(vec3 color) { return BrightPart(min(color * color, _Params.x), _Threshold.x, _Threshold.yzw); }
vec3 Tinted(vec3 glow) { return glow * _Bloom_Settings.y * _Bloom_Color.rgb; }

@pass
@fragment
void main() { outColor = vec4(Bright(Down13()), 1.0); }
@pass
@fragment
void main() { outColor = vec4(Bright(Down4()), 1.0); }
@pass
@fragment
void main() { outColor = vec4(Down13(), 1.0); }
@pass
@fragment
void main() { outColor = vec4(Down4(), 1.0); }
@pass
@fragment
void main() { outColor = vec4(UpTent(_MainTex) + Tap(_BloomTex, vec2(0.0)), 1.0); }
@pass
@fragment
void main() { outColor = vec4(UpBox(_MainTex) + Tap(_BloomTex, vec2(0.0)), 1.0); }

// For tuning: what passes the threshold, and the glow alone.
@pass
@fragment
void main() { outColor = vec4(sqrt(Bright(Tap(_MainTex, vec2(0.0)))), 1.0); }
@pass
@fragment
void main() { outColor = vec4(sqrt(Tinted(UpTent(_MainTex))), 1.0); }
@pass
@fragment
void main() { outColor = vec4(sqrt(Tinted(UpBox(_MainTex))), 1.0); }

@pass
@fragment
void main() {
    outColor = texture(_MainTex, uv);
#if defined(BLOOM) || defined(BLOOM_LOW)
#ifdef BLOOM
    vec3 glow = Tinted(UpTent(_BloomTex));
#else
    vec3 glow = Tinted(UpBox(_BloomTex));
#endif
    outColor = vec4(sqrt(outColor.rgb * outColor.rgb + glow), outColor.a + sqrt(max(glow.r, max(glow.g, glow.b))));
#endif
#ifdef FINALPASS
    outColor.rgb = ToneMapped(outColor.rgb);
#endif
}
