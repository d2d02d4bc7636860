// The vertex stage of most shaders. It hands on `uv`, and `tint`: the vertex colour times _Color. A shader that has
// one colour a quad defines TINT as `flat` for both stages before it includes this.
@property _MainTex white
@property _Color 1 1 1 1

@both
#ifndef TINT
#define TINT
#endif

@vertex
uniform vec4 _Color;
out vec2 uv;
TINT out vec4 tint;

void main() {
    uv = inUv;
    tint = inColor * _Color;
    gl_Position = clipFromWorld * (worldFromModel * vec4(inPosition, 1.0));
}

@fragment
uniform sampler2D _MainTex;
in vec2 uv;
TINT in vec4 tint;
