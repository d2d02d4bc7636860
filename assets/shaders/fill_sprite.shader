// A level on a quad whose texture coordinates run from 0 to 1: the main sprite up to the level, over the back sprite,
// with the fade sprite on the edge. Each rectangle is a corner and a size in _MainTex.
@shader Tamrel/FillSprite
@property _MainTex white
@property _Color 1 1 1 1
@property _Percent 0.5
@property _Offset 0 0 1 1
@property _OffsetBack 0 0 0 0
@property _OffsetFade 0 0 0 0
@include transparent.glsl

@vertex
out vec2 place;

void main() {
    place = inUv;
    gl_Position = clipFromWorld * (worldFromModel * vec4(inPosition, 1.0));
}

@fragment
uniform sampler2D _MainTex;
uniform vec4 _Color, _Offset, _OffsetBack, _OffsetFade;
uniform float _Percent;
in vec2 place;

vec4 Part(vec4 rectangle, vec2 at) {
    return rectangle.z > 0.0 && at.x >= 0.0 && at.x <= 1.0 ? textureLod(_MainTex, rectangle.xy + rectangle.zw * at, 0.0) : vec4(0.0);
}

vec4 Over(vec4 top, vec4 under) {
    float alpha = top.a + under.a * (1.0 - top.a);
    return vec4(mix(under.rgb, top.rgb, top.a / max(alpha, 1e-4)), alpha);
}

void main() {
    float level = _Percent + 0.5;
    vec4 filled = place.x <= level ? Part(_Offset, place) * _Color : vec4(0.0);
    vec4 edge = Part(_OffsetFade, vec2((place.x - level) * _Offset.z / max(_OffsetFade.z, 1e-6) + 0.5, place.y));
    outColor = Over(edge, Over(filled, Part(_OffsetBack, place)));
}
