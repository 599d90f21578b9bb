/*
 * Keeps voices in a table and answers playback queries from it without producing sound. Play adds
 * an entry, the setters change it, and the table's Advance moves it along. An unknown or ended id
 * is ignored by the setters and reads as not paused, position 0 and volume 0.
 */
#include "Engine/Audio/HeadlessAudioBackend.h"

#include <algorithm>

#include "Engine/Log/Log.h"

namespace Engine::Audio {

VoiceId HeadlessAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) {
    if (!clip) {
        Engine::Log::Warning("[Audio] Play without a clip");
        return 0;
    }
    VoiceTable::Voice voice;
    voice.clip = clip;
    voice.loop = loop;
    voice.volume = std::clamp(volume, 0.f, 1.f);
    // The table hands out the id, which the caller needs for every later call on this voice.
    return _voices.Add(std::move(voice));
}

void HeadlessAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (auto* found = _voices.Find(voice)) found->paused = paused;
}

void HeadlessAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (auto* found = _voices.Find(voice)) found->volume = std::clamp(volume, 0.f, 1.f);
}

bool HeadlessAudioBackend::IsPaused(VoiceId voice) const {
    auto* found = _voices.Find(voice);
    return found && found->paused;
}

double HeadlessAudioBackend::Position(VoiceId voice) const {
    auto* found = _voices.Find(voice);
    return found ? found->position : 0.0;
}

float HeadlessAudioBackend::Volume(VoiceId voice) const {
    auto* found = _voices.Find(voice);
    return found ? found->volume : 0.f;
}

}  // namespace Engine::Audio
