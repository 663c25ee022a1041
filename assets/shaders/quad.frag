in vec4 shade;
in vec4 uvAndEdge;
#if defined(MASKED)
// Where a rectangle on the screen will not do: testing each pixel costs a software renderer more than its colour.
in vec4 insideMask;
#endif

uniform sampler2D picture;
uniform vec3 rim;
#if defined(PICTURED)
// Where a layer's picture starts among the screen's pixels, which it holds as they are.
uniform vec2 origin;
#endif

#if defined(VEILED)
// What a blind over the picture does to a colour: adds its own, premultiplied, for each part of alpha, and leaves `a`
// of the colour. Only a program for what lies under a blind has it, as it adds a tenth to a pixel's cost, and only a
// picture's pixels pay it: each of the others is a share of `shade`, which shows through the blind already.
uniform vec4 veil;
#endif

out vec4 result;

void main() {
#if defined(DISTANCE_FIELD)
    float depth = texture(picture, uvAndEdge.xy).a - uvAndEdge.z;
    float blur = 0.7 * length(vec2(dFdx(depth), dFdy(depth))) + uvAndEdge.w + 0.002;
    result = shade * smoothstep(-blur, blur, depth);
#elif defined(STROKE)
    float across = uvAndEdge.y;
    float blur = 0.5 * fwidth(across);
#if defined(VEILED)
    vec3 rimShown = rim * veil.a + veil.rgb;
#else
    vec3 rimShown = rim;
#endif
    result = mix(shade, vec4(rimShown, 1.0) * shade.a, smoothstep(uvAndEdge.x - blur, uvAndEdge.x + blur, across));
#elif defined(PICTURED)
    result = texelFetch(picture, ivec2(gl_FragCoord.xy - origin), 0);
#elif defined(TEXTURED)
    // The bias keeps a shrunken icon crisp.
    result = shade * texture(picture, uvAndEdge.xy, -0.5);
#else
    result = shade;
#endif
#if defined(MASKED)
    if (any(lessThan(insideMask, vec4(0.0)))) result = vec4(0.0);
#endif
#if defined(VEILED) && defined(TEXTURED)
    result.rgb = result.rgb * veil.a + veil.rgb * result.a;
#endif
}
