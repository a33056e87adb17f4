/*
 * Owns the GL textures and hands out ids in their place, so callers never hold a name that may be
 * deleted. Create uploads a picture and records it under a new id, Update refills the same GL
 * texture so the id stays good, and Find turns an id back into a GL name for drawing. A 1x1 white
 * texture stands in wherever an id has no picture. The glyph atlas is kept apart from the id map
 * and is refreshed by SyncGlyphAtlas. Uploads change the 2D binding of whichever texture unit is
 * active.
 */
#include "platform/render/texture_store.h"

#include "platform/core/log.h"

namespace fl {
namespace {

void UploadRgba(GLuint texture, const Image& image) {
  glBindTexture(GL_TEXTURE_2D, texture);
  // RGBA rows are a multiple of four bytes at any width, so this alignment fits; it is set here in
  // case another upload left a different value.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  // Must follow each upload, since the minifying filter reads the smaller levels, which would
  // otherwise be absent or stale.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace

TextureStore::TextureStore() {
  glGenTextures(1, &white_);
  UploadRgba(white_, Image::Filled(1, 1, {255, 255, 255, 255}));
  glGenTextures(1, &glyphAtlas_);
  glBindTexture(GL_TEXTURE_2D, glyphAtlas_);
  // One zero texel makes the atlas complete and readable before the first sync.
  const std::uint8_t empty = 0;
  // Single-byte rows can have any length, so the default alignment of 4 would misread widths that
  // are not a multiple of four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &empty);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

TextureStore::~TextureStore() {
  for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture);
  glDeleteTextures(1, &white_);
  glDeleteTextures(1, &glyphAtlas_);
}

TextureId TextureStore::Create(const Image& image) {
  if (!image.IsValid()) {
    log::Error("Cannot make a texture of an empty picture or one whose size is wrong");
    return TextureId::kWhite;
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  UploadRgba(texture, image);
  // Ids count upward and are not handed out again after Release, so a stale id finds the white
  // texture, not a newer picture.
  const TextureId id{nextId_++};
  textures_.emplace(id, texture);
  return id;
}

TextureId TextureStore::Load(const std::filesystem::path& pngFile) {
  std::optional<Image> image = LoadPng(pngFile);
  return image ? Create(*image) : TextureId::kWhite;
}

bool TextureStore::Update(TextureId id, const Image& image) {
  auto it = textures_.find(id);
  if (it == textures_.end() || !image.IsValid()) return false;
  UploadRgba(it->second, image);
  return true;
}

void TextureStore::Release(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  glDeleteTextures(1, &it->second);
  textures_.erase(it);
}

GLuint TextureStore::Find(TextureId id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? white_ : it->second;
}

void TextureStore::SyncGlyphAtlas(const GlyphAtlasView& atlas) {
  if (!atlas.pixels || atlas.width <= 0 || atlas.height <= 0) return;
  const glm::ivec2 size(atlas.width, atlas.height);
  glBindTexture(GL_TEXTURE_2D, glyphAtlas_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The stored size starts at zero and the atlas size is positive here, so the first sync always
  // takes this branch, whatever the generation.
  if (atlas.generation != glyphGeneration_ || size != glyphSize_) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width, atlas.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.pixels);
    glyphGeneration_ = atlas.generation;
    glyphSize_ = size;
  } else {
    // dirty holds x, y, width and height. For a 512-wide atlas, (500, 10, 20, 8) is cut to 12 x 8
    // texels, and the source pointer starts at 10 * 512 + 500 = 5620.
    const glm::ivec2 from =
        glm::clamp(glm::ivec2(atlas.dirty.x, atlas.dirty.y), glm::ivec2(0), size);
    const glm::ivec2 to = glm::clamp(from + glm::ivec2(atlas.dirty.z, atlas.dirty.w), from, size);
    if (to.x > from.x && to.y > from.y) {
      // The source rows are as long as the whole atlas, not the rectangle. The value goes back to
      // 0 afterwards, or later uploads would step through their pixels wrongly.
      glPixelStorei(GL_UNPACK_ROW_LENGTH, atlas.width);
      glTexSubImage2D(GL_TEXTURE_2D, 0, from.x, from.y, to.x - from.x, to.y - from.y, GL_RED,
                      GL_UNSIGNED_BYTE, atlas.pixels + std::size_t(from.y) * atlas.width + from.x);
      glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace fl
