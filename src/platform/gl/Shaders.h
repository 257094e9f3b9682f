/*
 * Holds the GLSL text of three programs, each a vertex and a fragment string: lit meshes, flat
 * quads, and a pass that smooths a finished scene. The strings have no version line, and they use
 * MAX_POSES, MAX_COLORS, FULL_SHARE and the switches TEXTURED, SWEEP and OUTLINES without defining
 * them, so these must be put in front before compiling. Both halves of a program need the same
 * switches, because a switch adds the same varying on either side. Meshes and quads light or tint
 * in the vertex shader and leave the picture to the fragment shader.
 */
#pragma once

#include <string_view>

// Every shader writes its colour multiplied by its opacity, so one blend function covers and adds light alike.
namespace ringside::Shaders {

// A pose is three rows, kept as the columns of a mat3x4, so vectors stand to its left: a w of 1
// moves a position, a w of 0 only turns a direction. With partCount 5, part 3 of copy 2 starts at
// poses[(2 * 5 + 3) * 3], which is 39. Outline divides by its reach before normalising and
// multiplies afterwards, so the rim is equally wide in every direction. Surface sends the shaded
// colour and the difference to the sunlit one, and leaves the step between them to each pixel.
// Traits arrive as 0 to 255: an additive of 255 makes the alpha 0, so light is added and nothing
// covered.
inline constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 normal;
layout(location = 3) in vec4 outward;
layout(location = 4) in vec4 color;
layout(location = 5) in vec4 paletteMix;  // Two indices, then their shares.
layout(location = 6) in vec4 traits;      // Part, glow, additive.

uniform mat4 viewProjection;
uniform vec4 poses[MAX_POSES * 3];  // Three rows for each part of each copy.
uniform int partCount;
uniform vec4 palette[MAX_COLORS];
uniform vec4 tint;
// At 0 nothing is added to the colour beneath, and only the depth is drawn: a plain surface is made clear, and a
// textured one is once its clear places are left out, after the cut-off.
uniform float shown;
uniform vec4 flash;
uniform float unlit;
uniform vec3 towardsSun;
uniform vec3 towardsGleam;
uniform vec4 sun;
uniform vec4 shade;
uniform vec3 outlineReach;  // In clip space: sideways in x and y, backwards in z.
uniform vec4 outlineColor;
// The band of light lies beyond the mesh where there is no sweep, and adds nothing there.
uniform vec3 sweepDirection;
uniform float sweepPlace;

invariant gl_Position;
out vec4 vShaded;
out vec4 vSunlight;  // What the sun adds, and how squarely the surface faces it.
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef SWEEP
out float vSweep;
#endif
#ifdef OUTLINES
// The outline around a plain mesh is drawn by the same program as its surface, swollen and in one colour.
uniform bool outlining;

void Outline(mat3x4 pose) {
    vec3 swell = vec4(outward.xyz, 0.0) * pose;
    vec2 onScreen = (viewProjection * vec4(swell, 0.0)).xy / outlineReach.xy;
    gl_Position.xyz += vec3(onScreen / max(length(onScreen), 1e-6), 1.0) * outlineReach;
    vShaded = vec4(outlineColor.rgb, 1.0) * outlineColor.a * tint.a;
    vSunlight = vec4(0.0);
}
#endif

void Surface(mat3x4 pose) {
    vec3 facing = vec4(normal.xyz, 0.0) * pose;
    facing /= max(length(facing), 1e-6);
    float sunward = dot(facing, towardsSun);
    float glow = max(traits.y / 255.0, unlit);
    float alpha = color.a * tint.a;
#ifndef TEXTURED
    alpha *= shown;
#endif

    vec3 base = color.rgb + (palette[int(paletteMix.x)].rgb * paletteMix.z +
                             palette[int(paletteMix.y)].rgb * paletteMix.w) / FULL_SHARE;
    base = min(base, 1.0) * tint.rgb;
    // Shade deepens a colour instead of greying it. Each tone keeps a little slope, so that round things stay round.
    vec3 deep = base * mix(vec3(1.0), base / max(max(base.r, base.g), max(base.b, 0.01)), 0.3);
    vec3 shaded = mix(deep * shade.rgb * (0.98 + 0.07 * facing.y + 0.05 * sunward), base, glow);
    float gleam = 0.16 * smoothstep(0.8, 1.0, dot(facing, towardsGleam));
    vec3 sunlit = mix((base * (0.8 + 0.2 * sunward + 0.06 * facing.y) + gleam) * sun.rgb, base, glow);
    shaded = mix(shaded, flash.rgb, flash.a);
    sunlit = mix(sunlit, flash.rgb, flash.a);
    vShaded = vec4(shaded, 1.0 - traits.z / 255.0) * alpha;
    vSunlight = vec4((sunlit - shaded) * alpha, sunward);
}

void main() {
    int row = (gl_InstanceID * partCount + int(traits.x)) * 3;
    mat3x4 pose = mat3x4(poses[row], poses[row + 1], poses[row + 2]);
    vec3 world = vec4(position, 1.0) * pose;
    gl_Position = viewProjection * vec4(world, 1.0);
#ifdef OUTLINES
    if (outlining) {
        Outline(pose);
    } else {
        Surface(pose);
    }
#else
    Surface(pose);
#endif
#ifdef TEXTURED
    vUv = uv;
#endif
#ifdef SWEEP
    vSweep = dot(world, sweepDirection) - sweepPlace;
#endif
}
)";

// Sunlight sets in between a sunward of 0.12 and 0.42, half of it at 0.27; decided for each pixel,
// the border of the shade does not follow the triangles. The picture multiplies all four channels,
// so its texels must have their opacity multiplied in already. The sweep is scaled by the alpha,
// which keeps clear places clear, and it leaves the alpha alone, so the cut-off is not affected. A
// fully additive textured surface has alpha 0 and is drawn only with a cutOff of 0.
inline constexpr std::string_view kMeshFragment = R"(
uniform sampler2D picture;
uniform float cutOff;  // Below this opacity a textured pixel is left out.
uniform float shown;

in vec4 vShaded;
in vec4 vSunlight;
#ifdef TEXTURED
in vec2 vUv;
#endif
#ifdef SWEEP
in float vSweep;
#endif
out vec4 result;

void main() {
    result = vec4(vShaded.rgb + vSunlight.rgb * smoothstep(0.12, 0.42, vSunlight.a), vShaded.a);
#ifdef TEXTURED
    result *= texture(picture, vUv);
#endif
#ifdef SWEEP
    result.rgb += vec3(0.62, 0.58, 0.42) * result.a * (1.0 - smoothstep(0.3, 1.0, abs(vSweep)));
#endif
#ifdef TEXTURED
    if (result.a < cutOff) discard;
    result *= shown;
#endif
}
)";

// The colour comes in without its opacity multiplied in, and both traits run from 0 to 1, not to
// 255 as for meshes. At an opacity of 0.5 the colour is halved; the alpha is then 0.5 for a plain
// quad and 0 for an additive one.
inline constexpr std::string_view kQuadVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 traits;  // Grey, additive.

uniform mat4 toClip;

// The place on the picture, and the grey, in one of the few values that the driver keeps for each triangle.
out vec3 vUvGrey;
out vec4 vColor;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    vUvGrey = vec3(uv, traits.x);
    vColor = vec4(color.rgb, 1.0 - traits.y) * color.a;
}
)";

// Grey comes after the picture, so tint and picture lose their colour together. The weights add up
// to 1 and the sum is linear, so greying works on a multiplied colour as it would on a plain one,
// and the alpha stays: full red at grey 1 becomes 0.3 in each channel.
inline constexpr std::string_view kQuadFragment = R"(
uniform sampler2D picture;

in vec3 vUvGrey;
in vec4 vColor;
out vec4 result;

void main() {
    result = vColor;
#ifdef TEXTURED
    result *= texture(picture, vUvGrey.xy);
#endif
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), vUvGrey.z);
}
)";

// Smooths the edges of a scene drawn with one sample a pixel. Where the luminance around a pixel changes sharply, the
// direction along the edge is found from the four neighbours, stretched so that a shallow edge is followed over several
// pixels, and the pixel takes the average of the scene along it: a step of the staircase blends with the steps
// beside it.
/// How far from a pixel, in pixels, the smoothing reads: the average reaches half of `kReach` along the edge, and a
/// read between pixels takes the one beyond too. A pixel further than this from every change smooths as before.
inline constexpr int kSmoothingReach = 5;

// Needs a draw of three vertices and no attributes. Their numbers 0, 1 and 2 give the clip corners
// (-1, -1), (3, -1) and (-1, 3), so the screen is covered without a diagonal seam and vUv runs
// from 0 to 1 over the visible part.
inline constexpr std::string_view kSmoothingVertex = R"(
out vec2 vUv;

void main() {
    // One triangle over the whole screen.
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0;
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The target must be as large as the scene, since pixels are fetched by gl_FragCoord but averaged
// by vUv, and the scene needs linear filtering for reads between pixels. Take a pixel of luminance
// 1 whose left neighbour is 0 and the others 1: along is (0, 1), shortest is 0.09375, and the
// quotient of 10.7 is clamped to 8, so near reads 1.33 pixels up and down and wide 4. The least
// value in shortest prevents a division by zero among black neighbours. A change to kReach must be
// carried over to kSmoothingReach: 8 / 2 + 1 = 5.
inline constexpr std::string_view kSmoothingFragment = R"(
uniform sampler2D scene;

in vec2 vUv;
out vec4 result;

// Contrast below which a pixel is left alone: as an absolute step, and as a share of its brightest neighbour.
const float kLeastContrast = 0.0312;
const float kContrastShare = 0.125;
// How far along the edge, in pixels, the average reaches at most.
const float kReach = 8.0;

float Luma(vec4 color) {
    return dot(color.rgb, vec3(0.299, 0.587, 0.114));
}

vec4 At(vec2 uv) {
    return textureLod(scene, uv, 0.0);
}

// A neighbour beyond the border is the border's own pixel: there is nothing to read there.
#define Beside(offset) Luma(texelFetch(scene, clamp(pixel + offset, ivec2(0), last), 0))

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(scene, 0) - 1;
    vec4 centre = texelFetch(scene, pixel, 0);
    float m = Luma(centre);
    float n = Beside(ivec2(0, 1));
    float s = Beside(ivec2(0, -1));
    float e = Beside(ivec2(1, 0));
    float w = Beside(ivec2(-1, 0));
    float darkest = min(m, min(min(n, s), min(e, w)));
    float brightest = max(m, max(max(n, s), max(e, w)));
    if (brightest - darkest < max(kLeastContrast, brightest * kContrastShare)) {
        result = centre;
        return;
    }

    // Square to the change in luminance.
    vec2 texel = 1.0 / vec2(textureSize(scene, 0));
    vec2 along = vec2(s - n, e - w);
    float shortest = min(abs(along.x), abs(along.y)) + max((n + s + e + w) * 0.03125, 0.0078125);
    along = clamp(along / shortest, -kReach, kReach) * texel;

    vec4 near = 0.5 * (At(vUv - along / 6.0) + At(vUv + along / 6.0));
    vec4 wide = 0.5 * near + 0.25 * (At(vUv - along * 0.5) + At(vUv + along * 0.5));
    // Reaching far may cross another edge; the nearer average is kept then.
    float wideLuma = Luma(wide);
    result = wideLuma < darkest || wideLuma > brightest ? near : wide;
}
)";

}  // namespace ringside::Shaders
