/*
 * Declares shader strings that live as long as the program, so their pointers may be kept;
 * kFullScreenVertex pairs with the four fragment sources whose only input is vUv.
 */
#pragma once
// GLSL 3.30 sources of the renderer's programs.

namespace fl::shaders {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kFullScreenVertex;
extern const char* const kSkyFragment;
extern const char* const kBrightFragment;
extern const char* const kBlurFragment;
extern const char* const kCompositeFragment;

}  // namespace fl::shaders
