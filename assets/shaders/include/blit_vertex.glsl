// The vertex stage of a pass that covers a whole target. It hands on `uv`.
@property _MainTex white

@vertex
out vec2 uv;

void main() {
    uv = inUv;
    gl_Position = vec4(inPosition, 1.0);
}

@fragment
uniform sampler2D _MainTex;
in vec2 uv;
