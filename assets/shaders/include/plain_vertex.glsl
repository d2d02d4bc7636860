// The vertex stage of most shaders. It hands on `uv`, and `tint`: the vertex colour times _Color.
@property _MainTex white
@property _Color 1 1 1 1

@vertex
uniform vec4 _Color;
out vec2 uv;
out vec4 tint;

void main() {
    uv = inUv;
    tint = inColor * _Color;
    gl_Position = clipFromWorld * (worldFromModel * vec4(inPosition, 1.0));
}

@fragment
uniform sampler2D _MainTex;
in vec2 uv;
in vec4 tint;
