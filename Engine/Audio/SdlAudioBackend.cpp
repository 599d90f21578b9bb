/*
 * Plays clips through SDL_mixer, pairing each voice in the table with a mixing channel. Play
 * converts the clip to the device format or reuses the cached chunk, picks a free channel and
 * stamps the voice with that channel's play count. The audio thread counts the ends per channel,
 * and Update retires a voice once the count reaches its stamp. The counters and the open flag are
 * process-wide, so a new backend starts from the counts an earlier one left behind.
 */
#include "Engine/Audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "Engine/Log/Log.h"

namespace Engine::Audio {

namespace {

// Written by the mixer's audio thread, read on the main thread.
std::array<std::atomic<std::uint64_t>, SdlAudioBackend::MaxChannels> g_finished{};
// Claimed by Open and given back by its failure paths and by the destructor.
std::atomic<bool> g_open{false};

// Runs on the audio thread when a sound ends by itself, and on the calling thread when a channel
// is halted. Either way the play adds exactly one end, which keeps the counts in step with
// _started.
void OnChannelFinished(int channel) {
    if (channel >= 0 && channel < SdlAudioBackend::MaxChannels)
        g_finished[static_cast<std::size_t>(channel)].fetch_add(1, std::memory_order_release);
}

// Maps [0, 1] to the mixer's integer range, 0 to 128: 0.5 gives 64, and 0.8 gives 102.4, rounded
// to 102.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

std::shared_ptr<SdlAudioBackend> SdlAudioBackend::Open(const SdlAudioOptions& options) {
    bool expected = false;
    // The exchange tests and claims the flag in one step, so two calls can not both go on to open
    // the device.
    if (!g_open.compare_exchange_strong(expected, true)) {
        Engine::Log::Error("[Audio] The audio device is already open");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Engine::Log::Error(fmt::format("[Audio] Can not start SDL audio: {}", SDL_GetError()));
        g_open = false;
        return nullptr;
    }
    // The device may pick another rate or channel count than requested, but not another sample
    // format. The real values are read back below, because ChunkFor converts to them.
    if (Mix_OpenAudioDevice(options.frequency, AUDIO_S16SYS, options.channels, options.chunkSize, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        Engine::Log::Error(fmt::format("[Audio] Can not open the audio device: {}", Mix_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_open = false;
        return nullptr;
    }
    std::shared_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    Mix_QuerySpec(&backend->_frequency, &backend->_format, &backend->_channels);
    const char* driver = SDL_GetCurrentAudioDriver();
    backend->_driver = driver ? driver : "";
    backend->_allocated = Mix_AllocateChannels(std::clamp(options.mixChannels, 1, MaxChannels));
    // The end counters outlive a backend. If channel 0 was left at 7, its first ticket here must
    // be 8; starting from 0 would give ticket 1, and the voice would count as ended at once.
    for (std::size_t i = 0; i < backend->_started.size(); ++i)
        backend->_started[i] = g_finished[i].load(std::memory_order_acquire);
    Mix_ChannelFinished(&OnChannelFinished);
    Engine::Log::Info(fmt::format("[Audio] Opened the audio device ({}, {} Hz, {} channels)",
                                  backend->_driver, backend->_frequency, backend->_channels));
    return backend;
}

// The order matters: channels are halted before their chunks are freed, chunks are freed before
// the mixer closes, and the open flag is cleared last so that a new Open can not overlap this
// shutdown.
SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    _voices.Clear();
    for (auto& [key, chunk] : _chunks) Mix_FreeChunk(chunk.chunk);
    _chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

// Returns the clip converted to the device format, from the cache when possible. The key is the
// clip's address, and the weak pointer proves that the entry still belongs to this very clip. The
// whole clip is converted on the main thread at its first play, so a long one costs time there.
Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = _chunks.find(clip.get());
    if (it != _chunks.end()) {
        if (it->second.clip.lock() == clip) return it->second.chunk;
        // A dead clip's entry whose address was reused; no voice plays it any more.
        Mix_FreeChunk(it->second.chunk);
        _chunks.erase(it);
    }
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip->Channels()), clip->Frequency(), _format,
                           static_cast<Uint8>(_channels), _frequency);
    if (!stream) {
        Engine::Log::Error(fmt::format("[Audio] Can not convert '{}': {}", clip->Name(), SDL_GetError()));
        return nullptr;
    }
    const auto& samples = clip->Samples();
    Chunk entry;
    entry.clip = clip;
    // Without the flush the stream may hold back the last samples while it waits for more input,
    // which would cut the end of the clip.
    bool ok = SDL_AudioStreamPut(stream, samples.data(),
                                 static_cast<int>(samples.size() * sizeof(std::int16_t))) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        entry.data.resize(static_cast<std::size_t>(std::max(0, SDL_AudioStreamAvailable(stream))));
        int got = entry.data.empty()
                      ? 0
                      : SDL_AudioStreamGet(stream, entry.data.data(), static_cast<int>(entry.data.size()));
        ok = got >= 0;
        // Get may deliver less than was announced, so the buffer is trimmed to the bytes really
        // written.
        if (ok) entry.data.resize(static_cast<std::size_t>(got));
    }
    SDL_FreeAudioStream(stream);
    if (!ok) {
        Engine::Log::Error(fmt::format("[Audio] Can not convert '{}': {}", clip->Name(), SDL_GetError()));
        return nullptr;
    }
    if (entry.data.empty()) return nullptr;
    // The chunk refers to entry.data; vector storage does not move when the entry does.
    entry.chunk = Mix_QuickLoad_RAW(entry.data.data(), static_cast<Uint32>(entry.data.size()));
    if (!entry.chunk) {
        Engine::Log::Error(
            fmt::format("[Audio] Can not make a chunk of '{}': {}", clip->Name(), Mix_GetError()));
        return nullptr;
    }
    Mix_Chunk* chunk = entry.chunk;
    _chunks.emplace(clip.get(), std::move(entry));
    return chunk;
}

// Finds a channel that is idle in the mixer and not claimed by a voice in the table, or returns
// -1. A finished sound keeps its channel until Update retires the voice; if the channel were
// reused earlier, stopping the old voice would halt the new sound.
int SdlAudioBackend::FreeChannel() {
    auto held = [this](int channel) {
        bool found = false;
        _voices.ForEach(
            [&](VoiceId, VoiceTable::Voice& voice) { found = found || voice.channel == channel; });
        return found;
    };
    // When the first pass finds nothing the channel count doubles, up to MaxChannels (32 becomes
    // 64, 200 becomes 256), and the second pass looks again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (int channel = 0; channel < _allocated; ++channel)
            if (!Mix_Playing(channel) && !held(channel)) return channel;
        if (_allocated >= MaxChannels) break;
        _allocated = Mix_AllocateChannels(std::min(MaxChannels, _allocated * 2));
    }
    return -1;
}

VoiceId SdlAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) {
    if (!clip) {
        Engine::Log::Warning("[Audio] Play without a clip");
        return 0;
    }
    VoiceTable::Voice voice;
    voice.clip = clip;
    voice.loop = loop;
    voice.volume = std::clamp(volume, 0.f, 1.f);
    // A clip without frames gets a voice but no channel, so the caller still receives a valid id.
    // Update ends it even when it loops.
    if (clip->Frames() == 0) return _voices.Add(std::move(voice));  // ends at the next update
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    int channel = FreeChannel();
    if (channel < 0) {
        Engine::Log::Error(fmt::format("[Audio] No free channel for '{}'", clip->Name()));
        return 0;
    }
    // Set before the start, because a channel keeps the volume of its previous voice and the first
    // samples would be mixed at that level.
    Mix_Volume(channel, MixVolume(voice.volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Engine::Log::Error(fmt::format("[Audio] Can not play '{}': {}", clip->Name(), Mix_GetError()));
        return 0;
    }
    voice.channel = channel;
    // The ticket is the number of this play on its channel. If play 1 is halted and play 2 takes
    // the channel, the end count is 1, which is below ticket 2, so the new voice lives on. Failed
    // starts return earlier and take no number, since no end would follow them.
    voice.ticket = ++_started[static_cast<std::size_t>(channel)];
    return _voices.Add(std::move(voice));
}

void SdlAudioBackend::Stop(VoiceId id) {
    if (auto* voice = _voices.Find(id)) {
        if (voice->channel >= 0) Mix_HaltChannel(voice->channel);
        _voices.Remove(id);
    }
}

void SdlAudioBackend::StopAll() {
    _voices.ForEach([](VoiceId, VoiceTable::Voice& voice) {
        if (voice.channel >= 0) Mix_HaltChannel(voice.channel);
    });
    _voices.Clear();
}

void SdlAudioBackend::SetPaused(VoiceId id, bool paused) {
    auto* voice = _voices.Find(id);
    // Returning when nothing changes spares the mixer repeated pause and resume calls.
    if (!voice || voice->paused == paused) return;
    voice->paused = paused;
    if (voice->channel < 0) return;
    if (paused)
        Mix_Pause(voice->channel);
    else
        Mix_Resume(voice->channel);
}

void SdlAudioBackend::SetVolume(VoiceId id, float volume) {
    if (auto* voice = _voices.Find(id)) {
        voice->volume = std::clamp(volume, 0.f, 1.f);
        if (voice->channel >= 0) Mix_Volume(voice->channel, MixVolume(voice->volume));
    }
}

bool SdlAudioBackend::IsPaused(VoiceId id) const {
    auto* voice = _voices.Find(id);
    return voice && voice->paused;
}

double SdlAudioBackend::Position(VoiceId id) const {
    auto* voice = _voices.Find(id);
    return voice ? voice->position : 0.0;
}

// Frees the chunks of clips that nobody owns any more. A voice shares ownership of its clip, so a
// chunk in use is not touched. The chunk goes before the entry, whose data it points into.
void SdlAudioBackend::PurgeChunks() {
    for (auto it = _chunks.begin(); it != _chunks.end();) {
        if (it->second.clip.expired()) {
            Mix_FreeChunk(it->second.chunk);
            it = _chunks.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlAudioBackend::Update(float unscaledDelta) {
    // The false keeps a voice from ending by the clock: its position stops at the clip's length
    // until the channel reports the end.
    _voices.Advance(unscaledDelta, false, [](const VoiceTable::Voice& voice) {
        if (voice.channel < 0) return true;
        return g_finished[static_cast<std::size_t>(voice.channel)].load(std::memory_order_acquire) >=
               voice.ticket;
    });
    // Purging after the advance lets a clip whose last owner was a voice that just ended go in the
    // same frame.
    PurgeChunks();
}

}  // namespace Engine::Audio
