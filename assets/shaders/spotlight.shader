// Shades the screen outside a circle, whose rim glows with _Alpha. _Center and _Silder, the radius, are in the units
// of the root canvas, as the vertices are.
@shader Tamrel/Spotlight
@batching none
@property _Center 0 0 0 0
@property _Silder 0
@property _Alpha 0
@property _Shade 0 0 0 0.65
@property _Rim 1 0.85 0.4 1
@include transparent.glsl

@vertex
out vec2 place;
out float fade;

void main() {
    place = inPosition.xy;
    fade = inColor.a;
    gl_Position = clipFromWorld * (worldFromModel * vec4(inPosition, 1.0));
}

@fragment
uniform vec4 _Center;
uniform float _Silder;
uniform float _Alpha;
uniform vec4 _Shade;
uniform vec4 _Rim;
in vec2 place;
in float fade;

void main() {
    float beyond = distance(place, _Center.xy) - _Silder;
    outColor = mix(_Shade, _Rim, _Alpha * (1.0 - smoothstep(2.0, 12.0, beyond)));
    outColor.a *= fade * smoothstep(-1.0, 1.0, beyond);
}
