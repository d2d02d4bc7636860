// Rounds off an icon, wherever it lies in its atlas, by the corner coordinates that VertIndexAsUV1 writes.
// _Radius is a share of the icon's side: 0.5 makes a disc.
@shader Tamrel/UI/IconCorners
@batching none
@property _MainTex white
@property _Radius 0.15
@include transparent.glsl

@vertex
out vec2 uv, corner;
out vec4 tint;

void main() {
    uv = inUv;
    corner = mod(inUv2, 2.0);
    tint = inColor;
    gl_Position = clipFromWorld * (worldFromModel * vec4(inPosition, 1.0));
}

@fragment
uniform sampler2D _MainTex;
uniform float _Radius;
in vec2 uv, corner;
in vec4 tint;

void main() {
    float outside = length(max(abs(corner - 0.5) - 0.5 + _Radius, 0.0)) - _Radius;
    outColor = texture(_MainTex, uv) * tint;
    outColor.a *= clamp(0.5 - outside / fwidth(corner.x), 0.0, 1.0);
}
