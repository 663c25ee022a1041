uniform mat4 screenToDirection;
// What lies above the horizon, as a fan, at the far end of the depth range.
uniform vec2 corners[5];

out vec3 direction;

void main() {
    vec2 corner = corners[gl_VertexID];
    gl_Position = vec4(corner, 1.0, 1.0);
    direction = mat3(screenToDirection) * vec3(corner, 1.0);
}
