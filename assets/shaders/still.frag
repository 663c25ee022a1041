// Puts back the picture of the world's still meshes, colour and depth, pixel for pixel.
uniform sampler2D colour;
uniform highp sampler2D depth;

out vec4 result;

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    result = texelFetch(colour, at, 0);
    gl_FragDepth = texelFetch(depth, at, 0).r;
}
