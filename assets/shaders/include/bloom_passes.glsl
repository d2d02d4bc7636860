// Keep what is bright; halve; add the smaller level's glow to a larger one.
@pass
@fragment
void main() {
    outColor = vec4(BrightPart(Corners(_MainTex, TexelOf(_MainTex) * 0.5), _Threshold, _Curve), 1.0);
}

@pass
@fragment
void main() {
    outColor = vec4(Corners(_MainTex, TexelOf(_MainTex)), 1.0);
}

@pass
@fragment
void main() {
    outColor = vec4(Tap(_MainTex, vec2(0.0)) + Corners(_BloomTexture, TexelOf(_BloomTexture) * _SampleScale), 1.0);
}
