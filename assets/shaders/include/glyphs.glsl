// Draws glyphs of a font's atlas. Each has one colour, which saves interpolating it over a crowd's names.
@batching geometry
@property _MainTex white
@property _Color 1 1 1 1
@include transparent.glsl

@vertex
uniform vec4 _Color;
out vec2 uv;
flat out vec4 tint;

void main() {
    uv = inUv;
    tint = inColor * _Color;
    gl_Position = clipFromWorld * (worldFromModel * vec4(inPosition, 1.0));
}

@fragment
uniform sampler2D _MainTex;
in vec2 uv;
flat in vec4 tint;

void main() {
    outColor = vec4(tint.rgb, tint.a * texture(_MainTex, uv).a);
}
