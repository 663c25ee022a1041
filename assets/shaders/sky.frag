in vec3 direction;

uniform vec3 zenith;
uniform vec3 horizon;

#if defined(VEILED)
// What a blind over the picture does to a colour: adds its own, premultiplied, for each part of alpha, and leaves `a`
// of the colour. Only a program for what lies under a blind has it, as it adds a tenth to a pixel's cost.
uniform vec4 veil;
#endif

out vec4 result;

void main() {
    float lowness = 1.0 - max(normalize(direction).y, 0.0);
    result = vec4(mix(zenith, horizon, lowness * lowness * lowness), 1.0);
#if defined(VEILED)
    // As the picture would have held it under the blind, no brighter than white.
    result = clamp(result, 0.0, 1.0);
    result.rgb = result.rgb * veil.a + veil.rgb * result.a;
#endif
}
