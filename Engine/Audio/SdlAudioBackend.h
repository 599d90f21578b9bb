#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/IAudioBackend.h"
#include "Engine/Audio/VoiceTable.h"

struct Mix_Chunk;

namespace Engine::Audio {

struct SdlAudioOptions {
    int frequency = 44100;
    int channels = 2;
    int chunkSize = 1024;
    // Mixing channels allocated at start; more are added when all are busy.
    int mixChannels = 32;
};

// The SDL2_mixer backend: opens the audio device (SDL_AUDIODRIVER=dummy works without
// sound hardware) and plays every voice as a chunk on a mixing channel, so several music
// tracks and sounds play together. The mixer's channel-finished callback runs on the
// audio thread and only counts ends per channel in atomics; Update reads them on the main
// thread, so no game code ever runs inside the mixer. Positions are tracked from the
// loop's unscaled clock; a voice ends when its channel reports the end. Only one can be
// open at a time (the mixer is process-wide).
class SdlAudioBackend : public IAudioBackend {
public:
    static constexpr int MaxChannels = 256;

    // Null (with the reason logged) when the device does not open or one is open already.
    static std::shared_ptr<SdlAudioBackend> Open(const SdlAudioOptions& options = {});
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    const char* Name() const override { return "sdl"; }
    const std::string& Driver() const { return _driver; }
    int DeviceFrequency() const { return _frequency; }
    int DeviceChannels() const { return _channels; }

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;

    bool IsActive(VoiceId voice) const override { return _voices.Find(voice) != nullptr; }
    bool IsPaused(VoiceId voice) const override;
    double Position(VoiceId voice) const override;
    std::size_t ActiveVoices() const override { return _voices.Size(); }

    void Update(float unscaledDelta) override;

private:
    struct Chunk {
        std::weak_ptr<const AudioClip> clip;
        std::vector<std::uint8_t> data;
        Mix_Chunk* chunk = nullptr;
    };

    SdlAudioBackend() = default;
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int FreeChannel();
    void PurgeChunks();

    VoiceTable _voices;
    std::unordered_map<const AudioClip*, Chunk> _chunks;
    // Plays started per channel (main thread); compared with the ends the callback counted.
    std::array<std::uint64_t, MaxChannels> _started{};
    int _allocated = 0;
    int _frequency = 0;
    std::uint16_t _format = 0;
    int _channels = 0;
    std::string _driver;
};

}  // namespace Engine::Audio
