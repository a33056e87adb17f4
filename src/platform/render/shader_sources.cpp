/*
 * Holds the GLSL 3.30 sources for meshes, shadow depth, world quads, UI, sky and post-processing.
 * Attribute locations, uniform names and mode numbers are a contract with the C++ that feeds them:
 * glGetUniformLocation gives -1 for an unknown name and GL silently ignores values set there, so a
 * rename on one side shows up only as a wrong picture. The sky, bright, blur and composite stages
 * take just vUv, which kFullScreenVertex supplies.
 */
#include "platform/render/shader_sources.h"

namespace fl::shaders {

// A macro rather than a constant, so the text can be joined to neighbouring literals after the
// #version line, which has to come first. FogAmount rises linearly from uFog.x to uFog.y: with 50
// and 150, a point 75 away gets 0.25. An end at or before the start means no fog and also avoids
// dividing by zero.
#define FL_FOG_FUNCTION                                                              \
  "uniform vec3 uCameraPosition;\n"                                                  \
  "uniform vec3 uFogColor;\n"                                                        \
  "uniform vec2 uFog;\n"                                                             \
  "float FogAmount(vec3 world) {\n"                                                  \
  "  if (uFog.y <= uFog.x) return 0.0;\n"                                            \
  "  return clamp((distance(world, uCameraPosition) - uFog.x) / (uFog.y - uFog.x), \
0.0, 1.0);\n" \
  "}\n"

// Locations 0 to 3 describe the mesh vertex, 4 to 8 the instance. The cofactor matrix equals the
// inverse transpose times the determinant, so the sign factor turns normals back outward on
// mirrored models. For a scale of 2, 1, 1 it is the diagonal 1, 2, 2, which tilts a slanted normal
// away from the stretched axis. Length is not kept, so the fragment stage normalizes.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec3 iModel0;
layout(location = 5) in vec3 iModel1;
layout(location = 6) in vec3 iModel2;
layout(location = 7) in vec3 iModel3;
layout(location = 8) in vec4 iTint;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
out vec4 vLightClip;
void main() {
  // Only the top three rows come in: the last is always 0 0 0 1.
  mat4 model = mat4(vec4(iModel0, 0.0), vec4(iModel1, 0.0), vec4(iModel2, 0.0),
                    vec4(iModel3, 1.0));
  vec4 world = model * vec4(aPosition, 1.0);
  // Cofactor matrix: the inverse transpose up to scale, so stretched parts keep true normals.
  mat3 m = mat3(model);
  mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  vNormal = cofactor * aNormal * sign(dot(m[0], cross(m[1], m[2])));
  vColor = aColor * iTint;
  vUv = aUv;
  vWorld = world.xyz;
  vLightClip = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

// SunVisibility maps light clip space to 0 to 1 and averages nine depth comparisons, so an edge
// where three taps are fully lit gives a third of the sun. Points beyond the map count as lit, and
// the 0.002 offset keeps surfaces from shadowing themselves. uSunDirection is the way the light
// travels, hence the minus. Ambient hemisphere light goes from uGroundTint for normals facing down
// to uSkyTint for those facing up, with an even mix at the horizon. Alpha is fixed at 1, so tint
// alpha never makes a mesh see-through.
const char* const kMeshFragment = "#version 330 core\n" FL_FOG_FUNCTION R"(
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
in vec4 vLightClip;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform int uShadows;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uSkyTint;
uniform vec3 uGroundTint;
out vec4 outColor;
float SunVisibility() {
  if (uShadows == 0) return 1.0;
  vec3 p = vLightClip.xyz / vLightClip.w * 0.5 + 0.5;
  if (p.z > 1.0 || any(lessThan(p.xy, vec2(0.0))) || any(greaterThan(p.xy, vec2(1.0)))) return 1.0;
  vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
  float sum = 0.0;
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y)
      sum += texture(uShadowMap, vec3(p.xy + vec2(x, y) * texel, p.z - 0.002));
  return sum / 9.0;
}
void main() {
  vec3 n = normalize(vNormal);
  vec4 albedo = vColor * texture(uTexture, vUv);
  float sun = max(dot(n, -uSunDirection), 0.0) * SunVisibility();
  vec3 hemisphere = mix(uGroundTint, uSkyTint, n.y * 0.5 + 0.5);
  vec3 lit = albedo.rgb * (uAmbient + hemisphere + uSunColor * sun);
  outColor = vec4(mix(lit, uFogColor, FogAmount(vWorld)), 1.0);
}
)";

// Uses the same attribute locations for position and model as kMeshVertex. Its transform has to
// agree with vLightClip there, or shadows would come away from their casters.
const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec3 iModel0;
layout(location = 5) in vec3 iModel1;
layout(location = 6) in vec3 iModel2;
layout(location = 7) in vec3 iModel3;
uniform mat4 uLightViewProjection;
void main() {
  mat4 model = mat4(vec4(iModel0, 0.0), vec4(iModel1, 0.0), vec4(iModel2, 0.0),
                    vec4(iModel3, 1.0));
  gl_Position = uLightViewProjection * model * vec4(aPosition, 1.0);
}
)";

// Nothing to output: the depth map needs only the depth that GL writes by itself.
const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

// Modes: 0 sprite facing the camera, 1 sprite flat on the ground, 2 particle, 3 blob shadow,
// 4 health bar.
const char* const kQuadVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iCenterMode;
layout(location = 2) in vec4 iSizeFillAngle;
layout(location = 3) in vec4 iColor;
layout(location = 4) in vec4 iExtra;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uCameraPosition;
out vec2 vUv;
out vec4 vColor;
out vec4 vExtra;
out float vFill;
out vec3 vWorld;
flat out int vMode;
void main() {
  int mode = int(iCenterMode.w + 0.5);
  float c = cos(iSizeFillAngle.w);
  float s = sin(iSizeFillAngle.w);
  vec2 r = vec2(c * aCorner.x - s * aCorner.y, s * aCorner.x + c * aCorner.y) * iSizeFillAngle.xy;
  vec3 world = (mode == 1 || mode == 3 || mode >= 6)
      ? iCenterMode.xyz + vec3(r.x, 0.0, r.y)
      : iCenterMode.xyz + uCameraRight * r.x + uCameraUp * r.y;
  if (mode == 5 && dot(iExtra.xyz, iExtra.xyz) > 1e-6) {
    // A streak: long along its flight, as wide as the particle across it, turned to the camera.
    vec3 center = iCenterMode.xyz - 0.5 * iExtra.xyz;
    vec3 across = cross(iExtra.xyz, uCameraPosition - center);
    across = dot(across, across) > 1e-8 ? normalize(across) : uCameraRight;
    world = center + iExtra.xyz * aCorner.y + across * (aCorner.x * iSizeFillAngle.x);
  }
  vUv = vec2(aCorner.x + 0.5, 0.5 - aCorner.y);
  vColor = iColor;
  vExtra = iExtra;
  vFill = iSizeFillAngle.z;
  vWorld = world;
  vMode = mode;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The distance d is 0 at the centre and 1 at the middle of each side, so round shapes fade out
// before the quad's corners. Sprites use vExtra as a texture rectangle, but the health bar uses it
// as the empty colour: a vFill of 0.25 paints the left quarter in vColor. Mode 6 is a ring,
// strongest at d = 0.84 and gone by 0.70 and 0.98. Fog thins the blob shadow's alpha instead of
// tinting it, since a fog-coloured shadow would brighten the ground. Nearly invisible fragments
// are discarded, so they touch neither colour nor depth.
const char* const kQuadFragment = "#version 330 core\n" FL_FOG_FUNCTION R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vExtra;
in float vFill;
in vec3 vWorld;
flat in int vMode;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
  vec4 color;
  float d = length(vUv - 0.5) * 2.0;
  if (vMode <= 1) {
    color = texture(uTexture, mix(vExtra.xy, vExtra.zw, vUv)) * vColor;
  } else if (vMode == 2) {
    color = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.3, 1.0, d)));
  } else if (vMode == 3) {
    color = vec4(0.0, 0.0, 0.0, vColor.a * (1.0 - smoothstep(0.2, 1.0, d)));
  } else if (vMode == 5) {
    // Bright core along the middle, fading toward the tail (vUv.y = 1).
    float across = abs(vUv.x - 0.5) * 2.0;
    color = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.15, 1.0, across)) * (1.0 - 0.85 * vUv.y));
  } else if (vMode == 6) {
    color = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.0, 0.14, abs(d - 0.84))));
  } else if (vMode == 7) {
    // A pit: dark floor, its inner wall shaded darker on the side away from the light, a
    // thrown-up lighter rim, soft outer edge.
    vec2 from = vUv - 0.5;
    float wall = smoothstep(0.25, 0.75, d) * (0.5 + 0.5 * dot(normalize(from + 1e-5), vec2(0.6, 0.8)));
    float shade = mix(0.35, 0.8, wall);
    float rim = smoothstep(0.68, 0.8, d) * (1.0 - smoothstep(0.8, 0.96, d));
    color = vec4(vColor.rgb * (d < 0.8 ? shade : 1.0) + rim * 0.12,
                 vColor.a * (1.0 - smoothstep(0.86, 1.0, d)));
  } else {
    color = vUv.x <= vFill ? vColor : vExtra;
  }
  float fog = FogAmount(vWorld);
  if (vMode == 3) {
    color.a *= 1.0 - fog;
  } else {
    color.rgb = mix(color.rgb, uFogColor, fog);
  }
  if (color.a < 0.004) discard;
  outColor = color;
}
)";

// Turns target pixels into clip space with the origin at the bottom left: on a target 800 wide, x
// = 400 lands at 0 and x = 800 at 1.
const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGlyph;
uniform vec2 uTargetSize;
out vec2 vUv;
out vec4 vColor;
out float vGlyph;
void main() {
  vUv = aUv;
  vColor = aColor;
  vGlyph = aGlyph;
  gl_Position = vec4(aPosition / uTargetSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The atlas holds coverage in its red channel, used here as the alpha of a white picture so that
// vColor alone colours the text. The per-vertex flag lets glyphs and pictures share one program,
// so drawing order needs no program switches.
const char* const kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vGlyph;
uniform sampler2D uTexture;
uniform sampler2D uGlyphAtlas;
out vec4 outColor;
void main() {
  vec4 picture = vGlyph > 0.5 ? vec4(1.0, 1.0, 1.0, texture(uGlyphAtlas, vUv).r)
                              : texture(uTexture, vUv);
  outColor = picture * vColor;
}
)";

// Builds one oversized triangle from gl_VertexID, with no vertex attributes. Vertices 0, 1 and 2
// land at (-1,-1), (3,-1) and (-1,3), which covers the viewport without a diagonal seam, and vUv
// runs from 0 to 1 across the visible part.
const char* const kFullScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The gradient is tied to the viewport, not the view direction, so it stays still when the camera
// tilts.
const char* const kSkyFragment = R"(#version 330 core
in vec2 vUv;
uniform vec3 uTop;
uniform vec3 uBottom;
out vec4 outColor;
void main() {
  outColor = vec4(mix(uBottom, uTop, smoothstep(0.0, 1.0, vUv.y)), 1.0);
}
)";

// Keeps what exceeds the threshold, rescaled to reach 1 at full brightness: with a threshold of
// 0.8, a brightness of 0.9 keeps half its colour. Taking the largest channel lets a pure blue
// count as bright, and the 1e-3 floor guards the division at a threshold of 1.
const char* const kBrightFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform float uThreshold;
out vec4 outColor;
void main() {
  vec3 c = texture(uSource, vUv).rgb;
  float brightness = max(c.r, max(c.g, c.b));
  float keep = max(brightness - uThreshold, 0.0) / max(1.0 - uThreshold, 1e-3);
  outColor = vec4(c * keep, 1.0);
}
)";

// Blurs along uStep only, so a horizontal and a vertical pass together make a full blur with 18
// samples instead of 81. The centre weight plus twice the others comes to 0.999, so overall
// brightness holds. Changed weights should keep that sum near 1.
const char* const kBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 outColor;
void main() {
  const float weights[5] = float[](0.227, 0.194, 0.122, 0.054, 0.016);
  vec3 sum = texture(uSource, vUv).rgb * weights[0];
  for (int i = 1; i < 5; ++i) {
    sum += texture(uSource, vUv + uStep * float(i)).rgb * weights[i];
    sum += texture(uSource, vUv - uStep * float(i)).rgb * weights[i];
  }
  outColor = vec4(sum, 1.0);
}
)";

// Order matters: bloom is added first so that it is graded with the scene, and clamping waits
// until the end because contrast can push values outside 0 to 1. Contrast pivots on mid grey, so
// 1.2 turns 0.75 into 0.8. A saturation of 0 gives grey and 1 leaves colours alone. The factor
// 1.4142 makes edge reach 1 in the corners, where the vignette is strongest. Scene alpha passes
// through unchanged.
const char* const kCompositeFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform float uBloomStrength;
uniform float uContrast;
uniform float uSaturation;
uniform vec3 uTint;
uniform float uVignette;
out vec4 outColor;
void main() {
  vec4 scene = texture(uScene, vUv);
  vec3 c = scene.rgb + texture(uBloom, vUv).rgb * uBloomStrength;
  c = (c - 0.5) * uContrast + 0.5;
  float luma = dot(c, vec3(0.299, 0.587, 0.114));
  c = mix(vec3(luma), c, uSaturation) * uTint;
  float edge = length(vUv - 0.5) * 1.4142;
  c *= 1.0 - uVignette * smoothstep(0.45, 1.0, edge);
  outColor = vec4(clamp(c, 0.0, 1.0), scene.a);
}
)";

#undef FL_FOG_FUNCTION

}  // namespace fl::shaders
