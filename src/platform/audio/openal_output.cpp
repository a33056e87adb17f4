/*
 * Carries out playback requests on OpenAL voices and turns clips into buffers shared by the
 * sources that use them. Source ids live in a set, and the per-source calls made from outside
 * check it first, so an id of 0 or one already deleted is ignored. Buffers are keyed by clip
 * address and hold the clip weakly, so they do not keep it alive. Positions and directions have z
 * negated on the way in.
 */
#include "platform/audio/openal_output.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <vector>

#include "platform/core/log.h"

namespace fl {
namespace {

// Sounds within this distance play at full level; farther ones fade with distance.
constexpr float kReferenceDistance = 10.0f;
// Beyond this the level stops falling. With the default rolloff of 1 the gain is 10 / distance:
// 0.5 at 20, 0.05 at 200 and still 0.05 at 500.
constexpr float kMaxDistance = 200.0f;

ALCdevice* Device(void* p) {
  return static_cast<ALCdevice*>(p);
}
ALCcontext* Context(void* p) {
  return static_cast<ALCcontext*>(p);
}

}  // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  // Either step can fail, so whatever was made so far is undone before returning.
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(device, context));
}

OpenAlOutput::~OpenAlOutput() {
  // Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached to
  // a source.
  for (unsigned source : sources_) {
    ALuint id = source;
    alSourceStop(id);
    alDeleteSources(1, &id);
  }
  for (const auto& [clip, buffer] : buffers_) {
    ALuint id = buffer.id;
    alDeleteBuffers(1, &id);
  }
  // The context must stop being current before it can be destroyed.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(Context(context_));
  alcCloseDevice(Device(device_));
}

unsigned OpenAlOutput::CreateSource() {
  ALuint id = 0;
  // Clears any older error, so the check below reports on alGenSources alone.
  alGetError();
  alGenSources(1, &id);
  if (alGetError() != AL_NO_ERROR) return 0;
  alSourcef(id, AL_REFERENCE_DISTANCE, kReferenceDistance);
  alSourcef(id, AL_MAX_DISTANCE, kMaxDistance);
  SetPlacement(id, false, glm::vec3(0.0f));
  sources_.insert(id);
  return id;
}

void OpenAlOutput::DeleteSource(unsigned source) {
  if (!sources_.erase(source)) return;
  ALuint id = source;
  alSourceStop(id);
  alSourcei(id, AL_BUFFER, 0);
  alDeleteSources(1, &id);
}

void OpenAlOutput::SetClip(unsigned source, const std::shared_ptr<const Clip>& clip) {
  if (!sources_.contains(source)) return;
  // OpenAL rejects a change of buffer on a source that is playing or paused, so it is stopped
  // first.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, clip ? static_cast<ALint>(BufferFor(clip)) : 0);
  // Runs after the switch, when this source no longer holds its old buffer.
  ReleaseUnusedBuffers();
}

void OpenAlOutput::Play(unsigned source, float offset_seconds) {
  if (!sources_.contains(source)) return;
  // On a stopped source the offset is kept and takes effect at the next play.
  alSourcef(source, AL_SEC_OFFSET, offset_seconds);
  alSourcePlay(source);
}

void OpenAlOutput::Pause(unsigned source) {
  if (sources_.contains(source)) alSourcePause(source);
}

void OpenAlOutput::Stop(unsigned source) {
  if (sources_.contains(source)) alSourceStop(source);
}

void OpenAlOutput::Seek(unsigned source, float offset_seconds) {
  if (sources_.contains(source)) alSourcef(source, AL_SEC_OFFSET, offset_seconds);
}

void OpenAlOutput::SetGain(unsigned source, float gain) {
  if (sources_.contains(source)) alSourcef(source, AL_GAIN, gain);
}

void OpenAlOutput::SetPitch(unsigned source, float pitch) {
  if (sources_.contains(source)) alSourcef(source, AL_PITCH, pitch);
}

void OpenAlOutput::SetLoop(unsigned source, bool loop) {
  if (sources_.contains(source)) alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlOutput::SetPlacement(unsigned source, bool spatial, glm::vec3 position) {
  const glm::vec3 at = spatial ? position : glm::vec3(0.0f);
  // A relative source at the origin sits exactly on the listener and moves with it.
  alSourcei(source, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
  alSource3f(source, AL_POSITION, at.x, at.y, -at.z);  // mirrored like the listener
}

void OpenAlOutput::SetMasterGain(float gain) {
  alListenerf(AL_GAIN, gain);
}

void OpenAlOutput::SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) {
  // OpenAL is right-handed and the world is left-handed: mirror z.
  alListener3f(AL_POSITION, position.x, position.y, -position.z);
  const ALfloat orientation[6] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
  alListenerfv(AL_ORIENTATION, orientation);
}

unsigned OpenAlOutput::BufferFor(const std::shared_ptr<const Clip>& clip) {
  auto it = buffers_.find(clip.get());
  // The address alone proves nothing, since a new clip can be allocated where a freed one was; the
  // weak pointer must still lead to this same clip.
  if (it != buffers_.end() && it->second.clip.lock() == clip) return it->second.id;
  if (it != buffers_.end()) {  // an old clip lived at this address
    ALuint old = it->second.id;
    alDeleteBuffers(1, &old);
    buffers_.erase(it);
  }
  ALuint id = 0;
  alGenBuffers(1, &id);
  const std::vector<std::int16_t> pcm = clip->ToPcm16();
  const ALenum format = clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(id, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
               clip->SampleRate());
  buffers_[clip.get()] = {clip, id};
  return id;
}

void OpenAlOutput::ReleaseUnusedBuffers() {
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    if (it->second.clip.expired()) {
      ALuint id = it->second.id;
      alDeleteBuffers(1, &id);
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace fl
