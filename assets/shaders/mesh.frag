in vec4 shade;
in vec3 uvAndHaze;

uniform vec3 horizon;

#if defined(VEILED)
// What a blind over the picture does to a colour: adds its own, premultiplied, for each part of alpha, and leaves `a`
// of the colour. Only a program for what lies under a blind has it, as it adds a tenth to a pixel's cost.
uniform vec4 veil;
#endif

out vec4 result;

const float THICKEST_HAZE = 0.6;

#ifdef TEXTURED
uniform sampler2D picture;
uniform float leastAlpha;
#endif

#ifdef PATTERNED
uniform vec3 first;
uniform vec3 second;
uniform vec3 ink;
uniform vec4 widths; // Of the two joints in cells, then of a cell in the dot's radii.
uniform float dotShare;
uniform float stagger;

// How much of the way from 0 to `at` is taken by joints that start at each whole number.
vec2 jointsUpTo(vec2 at) { return floor(at) * widths.xy + min(fract(at), widths.xy); }

vec2 zigzag(vec2 at) { return abs(fract(at * 0.5) - 0.5); }

// Each feature is averaged over the pixel's footprint, which is what keeps the pattern from shimmering.
// Only the features that a pattern has are compiled in: a software renderer runs both sides of every branch.
vec3 pattern(vec2 at) {
    vec2 footprint = fwidth(at) + 0.002;
    vec2 perFootprint = 1.0 / footprint;
    at.x += floor(at.y) * stagger;
    vec2 low = at - 0.5 * footprint;
    vec2 high = at + 0.5 * footprint;

#ifdef ALTERNATING
    vec2 parity = (zigzag(low) - zigzag(high)) * perFootprint;
    vec3 ground = mix(first, second, 0.5 - 2.0 * parity.x * parity.y);
#else
    float far = smoothstep(0.25, 0.8, max(footprint.x, footprint.y));
    vec2 seed = fract(floor(at) * vec2(0.3183, 0.3679) + 0.21);
    vec3 ground = mix(first, second, mix(fract(57.0 * seed.x * seed.y + 7.0 * seed.y), 0.5, far));
#endif

#ifdef SEAMED
    vec2 joints = (jointsUpTo(high + 0.5 * widths.xy) - jointsUpTo(low + 0.5 * widths.xy)) * perFootprint;
    float bare = (1.0 - joints.x) * (1.0 - joints.y);
#ifdef DOTTED
    float blur = 0.7 * length(footprint * widths.zw);
    float spot = clamp((1.0 - length((fract(at) - 0.5) * widths.zw)) / blur + 0.5, 0.0, 1.0);
    bare *= 1.0 - mix(spot, dotShare, smoothstep(1.0, 3.0, blur));
#endif
    ground = mix(ink, ground, bare);
#endif
    return ground;
}
#endif

void main() {
    vec4 color = vec4(shade.rgb * shade.a, shade.a);
#ifdef TEXTURED
    color *= max(texture(picture, uvAndHaze.xy), vec4(0.0, 0.0, 0.0, leastAlpha));
#endif
#ifdef PATTERNED
    color.rgb *= pattern(uvAndHaze.xy);
#endif
#ifdef HAZY
    result = vec4(mix(color.rgb, horizon * color.a, clamp(uvAndHaze.z, 0.0, THICKEST_HAZE)), color.a);
#else
    // None of it lies as far as the haze begins.
    result = color;
#endif
#if defined(VEILED)
    // As the picture would have held it under the blind, no brighter than white.
    result = clamp(result, 0.0, 1.0);
    result.rgb = result.rgb * veil.a + veil.rgb * result.a;
#endif
}
