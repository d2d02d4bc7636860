// The vertex stage of a lit thing. It hands on `uv`, and `position` and `normal` in the world.
@vertex
out vec2 uv;
out vec3 position, normal;

void main() {
    uv = inUv;
    position = (worldFromModel * vec4(inPosition, 1.0)).xyz;
    normal = mat3(worldFromModel) * inNormal;
    gl_Position = clipFromWorld * vec4(position, 1.0);
}

@fragment
in vec2 uv;
in vec3 position, normal;
