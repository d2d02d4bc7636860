// Drawn in the place of a shader that is missing or does not compile.
@shader Tamrel/Error
@cull off

@vertex
void main() {
    gl_Position = clipFromWorld * (worldFromModel * vec4(inPosition, 1.0));
}

@fragment
void main() {
    outColor = vec4(1.0, 0.0, 1.0, 1.0);
}
