layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 edgeAndSoftness;

uniform mat4 toClip;
#if defined(MASKED)
uniform vec4 mask; // The lower left and upper right corners of what may show.
out vec4 insideMask;
#endif

out vec4 shade;
out vec4 uvAndEdge;

#if defined(VEILED) && !defined(TEXTURED)
uniform vec4 veil; // As the pixels take it. Each colour that they make from `shade` is a share of it.
#endif

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    shade = vec4(color.rgb * color.a, color.a);
#if defined(VEILED) && !defined(TEXTURED)
    shade.rgb = shade.rgb * veil.a + veil.rgb * shade.a;
#endif
    uvAndEdge = vec4(uv, edgeAndSoftness);
#if defined(MASKED)
    insideMask = vec4(position.xy - mask.xy, mask.zw - position.xy);
#endif
}
