/*
 * Applies each call to the slot's own state first and then passes the result to the card, if there
 * is one. Questions such as IsPlaying are answered from the slot, so they do not depend on the
 * card. Output yields the card while the slot has a voice and the device is alive, and null
 * otherwise, which reduces the call to its bookkeeping. The slot pointer is kept non-null, even
 * after a move, because the methods use it unchecked.
 */
#include "platform/audio/sound_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/source_slot.h"

namespace fl {

SoundSource::SoundSource() : slot_(std::make_shared<SourceSlot>()) {}
SoundSource::SoundSource(std::shared_ptr<SourceSlot> slot) : slot_(std::move(slot)) {}
SoundSource::~SoundSource() {
  Release();
}

SoundSource::SoundSource(SoundSource&& other) noexcept
    : slot_(std::exchange(other.slot_, std::make_shared<SourceSlot>())) {}

SoundSource& SoundSource::operator=(SoundSource&& other) noexcept {
  if (this != &other) {
    // The voice held so far must be freed before its slot is replaced, as nothing else here would
    // delete it.
    Release();
    slot_ = std::exchange(other.slot_, std::make_shared<SourceSlot>());
  }
  return *this;
}

void SoundSource::Release() {
  if (!slot_) return;
  if (auto output = Output()) output->DeleteSource(slot_->voice);
  // Marks the voice as gone, so a second release or a later call finds no output.
  slot_->voice = 0;
}

std::shared_ptr<OpenAlOutput> SoundSource::Output() const {
  if (slot_->voice == 0) return nullptr;
  return slot_->output.lock();
}

void SoundSource::SetClip(std::shared_ptr<const Clip> clip) {
  slot_->clip = std::move(clip);
  // SetLength also stops and rewinds the clock, which matches the card, where setting a clip stops
  // the voice.
  slot_->clock.SetLength(slot_->clip ? slot_->clip->DurationSeconds() : 0.0f);
  if (auto output = Output()) output->SetClip(slot_->voice, slot_->clip);
}

const std::shared_ptr<const Clip>& SoundSource::GetClip() const {
  return slot_->clip;
}

void SoundSource::Play() {
  PlaybackClock& clock = slot_->clock;
  // Must be read before the clock's Play, which changes the state to playing.
  const bool resume = clock.GetState() == PlaybackClock::State::kPaused;
  clock.Play();
  // Play is refused when there is no clip or its length is 0, and then the card is left alone.
  if (clock.GetState() != PlaybackClock::State::kPlaying) return;
  if (auto output = Output()) {
    if (!resume) output->Stop(slot_->voice);  // so a voice still sounding starts over
    output->Play(slot_->voice, clock.Position());
  }
}

void SoundSource::Pause() {
  slot_->clock.Pause();
  if (auto output = Output()) output->Pause(slot_->voice);
}

void SoundSource::Stop() {
  slot_->clock.Stop();
  if (auto output = Output()) output->Stop(slot_->voice);
}

bool SoundSource::IsPlaying() const {
  return slot_->clock.GetState() == PlaybackClock::State::kPlaying;
}

bool SoundSource::IsPaused() const {
  return slot_->clock.GetState() == PlaybackClock::State::kPaused;
}

float SoundSource::PlayPosition() const {
  return slot_->clock.Position();
}

void SoundSource::SetPlayPosition(float seconds) {
  slot_->clock.Seek(seconds);
  // Sends the clock's position and not the argument, since Seek may have wrapped, clamped or
  // refused it: 5 seconds into a 2 second loop becomes 1.
  if (auto output = Output()) output->Seek(slot_->voice, slot_->clock.Position());
}

void SoundSource::SetPitch(float pitch) {
  slot_->clock.SetPitch(pitch);
  if (auto output = Output()) output->SetPitch(slot_->voice, slot_->clock.Pitch());
}

float SoundSource::Pitch() const {
  return slot_->clock.Pitch();
}

void SoundSource::SetVolume(float volume) {
  if (!std::isfinite(volume)) return;
  slot_->volume = std::clamp(volume, 0.0f, 1.0f);
  if (auto output = Output()) output->SetGain(slot_->voice, slot_->volume);
}

float SoundSource::Volume() const {
  return slot_->volume;
}

void SoundSource::SetLoop(bool loop) {
  slot_->clock.SetLoop(loop);
  if (auto output = Output()) output->SetLoop(slot_->voice, loop);
}

bool SoundSource::Loop() const {
  return slot_->clock.Loop();
}

void SoundSource::SetSpatial(bool spatial) {
  slot_->spatial = spatial;
  // The stored position is sent along, so one set while the source was not spatial takes effect
  // now.
  if (auto output = Output()) output->SetPlacement(slot_->voice, spatial, slot_->position);
}

void SoundSource::SetPosition(glm::vec3 position) {
  slot_->position = position;
  if (auto output = Output()) output->SetPlacement(slot_->voice, slot_->spatial, position);
}

glm::vec3 SoundSource::Position() const {
  return slot_->position;
}

}  // namespace fl
