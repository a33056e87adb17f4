/*
 * Owns a framebuffer and its attachments, and rebuilds them when a different format is asked for.
 * Ensure comes first and picks one of three layouts: a depth texture alone, a multisampled colour
 * renderbuffer, or a colour texture, the last two with an optional depth renderbuffer. Bind then
 * directs drawing into it, and BlitTo copies the colour out.
 */
#include "platform/render/render_target.h"

#include "platform/core/log.h"

namespace fl {
namespace {

bool SameFormat(const RenderTargetFormat& a, const RenderTargetFormat& b) {
  return a.size == b.size && a.samples == b.samples && a.depth == b.depth &&
         a.depthTexture == b.depthTexture;
}

void ClampedLinear(GLenum target) {
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

RenderTarget::~RenderTarget() {
  Destroy();
}

// GL ignores the name 0 in these calls, so this also works on a target that was never made or only
// partly made. Zeroing the names makes a second call harmless.
void RenderTarget::Destroy() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &colorTexture_);
  glDeleteTextures(1, &depthTexture_);
  glDeleteRenderbuffers(1, &colorBuffer_);
  glDeleteRenderbuffers(1, &depthBuffer_);
  framebuffer_ = colorTexture_ = depthTexture_ = colorBuffer_ = depthBuffer_ = 0;
  made_ = false;
}

// A rebuild ends with framebuffer 0 bound, and the old texture names are gone: call Bind
// afterwards and fetch ColorTexture or DepthTexture anew.
bool RenderTarget::Ensure(const RenderTargetFormat& format) {
  if (made_ && SameFormat(format, format_)) return true;
  Destroy();
  format_ = format;
  const glm::ivec2 size = glm::max(format.size, glm::ivec2(1));
  format_.size = size;

  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (format.depthTexture) {
    glGenTextures(1, &depthTexture_);
    glBindTexture(GL_TEXTURE_2D, depthTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size.x, size.y, 0, GL_DEPTH_COMPONENT,
                 GL_FLOAT, nullptr);
    ClampedLinear(GL_TEXTURE_2D);
    // With comparison on, a shadow sampler gets the result of "reference <= stored depth" rather
    // than the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture_, 0);
    // There is no colour attachment here, and OpenGL 3.3 calls the framebuffer incomplete if a
    // draw or read buffer names a missing one.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
  } else if (format.samples > 0) {
    glGenRenderbuffers(1, &colorBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
  } else {
    glGenTextures(1, &colorTexture_);
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ClampedLinear(GL_TEXTURE_2D);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
  }
  if (format.depth && !format.depthTexture) {
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    // Depth must have the same sample count as colour, or the framebuffer is incomplete.
    if (format.samples > 0) {
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, GL_DEPTH_COMPONENT24,
                                       size.x, size.y);
    } else {
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
  }
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    log::Error("Offscreen framebuffer {}x{} ({} samples) is incomplete: 0x{:x}", size.x, size.y,
               format.samples, status);
    // made_ stays false after this, so the next Ensure tries again even with the same format.
    Destroy();
    return false;
  }
  made_ = true;
  return true;
}

// Sets the viewport too, so a full-screen draw after it covers the whole target whatever its size.
void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, format_.size.x, format_.size.y);
}

void RenderTarget::BlitTo(GLuint framebuffer, glm::ivec2 size) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // Multisampled sources must be resolved at equal size; scaling goes through a second blit.
  const GLenum filter = format_.size == size ? GL_NEAREST : GL_LINEAR;
  glBlitFramebuffer(0, 0, format_.size.x, format_.size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                    filter);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace fl
