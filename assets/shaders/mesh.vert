// All lighting is done here, for each vertex: a software renderer pays dearly for work on each pixel.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 baked; // Lamplight, and in alpha the glow.
layout(location = 5) in float joint;

uniform mat4 worldToClip;
uniform mat4 pose[JOINTS];
uniform int lastJoint;
uniform vec3 fromAbove;
uniform vec3 fromBelow;
uniform vec3 key;
uniform vec3 towardKey;
uniform vec2 hazeRamp; // Where it starts, and how much each metre adds.
uniform vec4 tint;
uniform float unlit;
uniform vec4 uvTransform;

out vec4 shade;
out vec3 uvAndHaze;

void main() {
#if JOINTS > 1
    mat4 toWorld = pose[min(int(joint), lastJoint)];
#else
    mat4 toWorld = pose[0];
#endif
    gl_Position = worldToClip * (toWorld * vec4(position, 1.0));

    vec3 facing = normalize(mat3(toWorld) * normal);
    // The key light wraps a little round each form, so that no two walls are equally bright.
    float keyShare = max(dot(facing, towardKey) * 0.72 + 0.28, -0.12);
    vec3 light = mix(fromBelow, fromAbove, facing.y * 0.5 + 0.5) + key * keyShare + baked.rgb;
    // Light beyond full strength counts for less, or pale walls would burn out to yellow beside a lamp.
    light -= max(light - 1.0, 0.0) * vec3(0.55, 0.7, 0.7);
    shade = color * tint * vec4(mix(light, vec3(1.0), max(baked.a, unlit)), 1.0);

    // Not clamped here, so that it is right across a triangle of any size.
    uvAndHaze = vec3(uv * uvTransform.xy + uvTransform.zw, (gl_Position.w - hazeRamp.x) * hazeRamp.y);
}
