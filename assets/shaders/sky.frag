in vec3 direction;

uniform vec3 zenith;
uniform vec3 horizon;

out vec4 result;

void main() {
    float lowness = 1.0 - max(normalize(direction).y, 0.0);
    result = vec4(mix(zenith, horizon, lowness * lowness * lowness), 1.0);
}
