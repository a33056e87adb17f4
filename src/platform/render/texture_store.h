#pragma once
// Pictures on the GPU, and the glyph atlas of the text layer. Needs a current GL context.

#include "platform/render/frame.h"
#include "platform/render/image.h"
#include "platform/render/render_ids.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <unordered_map>

namespace fl {

class TextureStore {
 public:
  TextureStore();
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // kWhite (with a logged reason) when the image is invalid or the file unreadable.
  TextureId Create(const Image& image);
  TextureId Load(const std::filesystem::path& pngFile);
  // Replaces the picture of a texture (terrain layers swap this way); false if unknown/invalid.
  bool Update(TextureId id, const Image& image);
  void Release(TextureId id);
  // The white texel for kWhite and unknown ids.
  GLuint Find(TextureId id) const;

  // Uploads the whole atlas when its generation or size differs from the last upload, and
  // else only its dirty rectangle.
  void SyncGlyphAtlas(const GlyphAtlasView& atlas);
  GLuint GlyphAtlas() const { return glyphAtlas_; }

 private:
  GLuint white_ = 0;
  GLuint glyphAtlas_ = 0;
  std::uint64_t glyphGeneration_ = 0;
  glm::ivec2 glyphSize_{0};  // 0 until the first upload
  std::unordered_map<TextureId, GLuint> textures_;
  std::uint32_t nextId_ = 1;
};

}  // namespace fl
