in vec4 shade;
in vec3 uvAndHaze;

uniform vec3 horizon;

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
uniform vec4 widths; // Of the two joints, then the two radii of the dot, all in cells.
uniform vec2 rows;   // Stagger, and 1 if the colours alternate.

// How much of the way from 0 to `at` is taken by joints that start at each whole number.
vec2 jointsUpTo(vec2 at) { return floor(at) * widths.xy + min(fract(at), widths.xy); }

vec2 zigzag(vec2 at) { return abs(fract(at * 0.5) - 0.5); }

// Each feature is averaged over the pixel's footprint, which is what keeps the pattern from shimmering.
vec3 pattern(vec2 at) {
    vec2 footprint = fwidth(at) + 0.002;
    float far = smoothstep(0.25, 0.8, max(footprint.x, footprint.y));
    at.x += floor(at.y) * rows.x;
    vec2 low = at - 0.5 * footprint;
    vec2 high = at + 0.5 * footprint;

    vec2 parity = 2.0 * (zigzag(low) - zigzag(high)) / footprint;
    vec2 seed = fract(floor(at) * vec2(0.3183, 0.3679) + 0.21);
    float random = mix(fract(57.0 * seed.x * seed.y + 7.0 * seed.y), 0.5, far);
    vec3 ground = mix(first, second, mix(random, 0.5 - 0.5 * parity.x * parity.y, rows.y));

    vec2 joints = (jointsUpTo(high + 0.5 * widths.xy) - jointsUpTo(low + 0.5 * widths.xy)) / footprint;
    vec2 radii = max(widths.zw, 1e-4);
    float blur = 0.7 * length(footprint / radii);
    float spot = clamp((1.0 - length((fract(at) - 0.5) / radii)) / blur + 0.5, 0.0, 1.0);
    spot = mix(spot, 3.1416 * radii.x * radii.y, smoothstep(1.0, 3.0, blur));
    return mix(ink, ground, (1.0 - joints.x) * (1.0 - joints.y) * (1.0 - spot));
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
    result = vec4(mix(color.rgb, horizon * color.a, clamp(uvAndHaze.z, 0.0, THICKEST_HAZE)), color.a);
}
