#pragma once
// The sound card through OpenAL Soft: one device and context, one buffer per clip in use.
// Only the audio device and its sources talk to it.

#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <set>

#include "platform/audio/clip.h"

namespace fl {

class OpenAlOutput {
 public:
  // Opens the default device; nullptr when there is none.
  static std::unique_ptr<OpenAlOutput> Open();
  ~OpenAlOutput();
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;

  unsigned CreateSource();
  void DeleteSource(unsigned source);
  void SetClip(unsigned source, const std::shared_ptr<const Clip>& clip);
  void Play(unsigned source, float offset_seconds);
  void Pause(unsigned source);
  void Stop(unsigned source);
  void Seek(unsigned source, float offset_seconds);
  void SetGain(unsigned source, float gain);
  void SetPitch(unsigned source, float pitch);
  void SetLoop(unsigned source, bool loop);
  // Spatial sources are placed in the world; others play at the listener, unattenuated.
  void SetPlacement(unsigned source, bool spatial, glm::vec3 position);

  void SetMasterGain(float gain);
  void SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up);

 private:
  struct Buffer {
    std::weak_ptr<const Clip> clip;
    unsigned id = 0;
  };

  OpenAlOutput(void* device, void* context) : device_(device), context_(context) {}
  unsigned BufferFor(const std::shared_ptr<const Clip>& clip);
  void ReleaseUnusedBuffers();

  void* device_;
  void* context_;
  std::set<unsigned> sources_;
  std::map<const Clip*, Buffer> buffers_;
};

}  // namespace fl
