/*
 * Builds sound clips from raw samples, generated tones or WAV data, and writes them back as WAV
 * files. Every route in ends in FromSamples, which checks the channel count, rate and frame
 * alignment before the private constructor runs. Both WAV loaders go through Decode, which lets
 * SDL parse the data and convert it to 16-bit samples. Loading reports bad files with a log line
 * and null, while bad arguments to the sample factories throw.
 */
#include "Engine/Audio/AudioClip.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <system_error>

#include "Engine/Log/Log.h"

namespace Engine::Audio {

namespace {

// Decoded WAV data larger than this is refused: a clip lives in memory as a whole.
constexpr std::size_t MaxDecodedBytes = 256u * 1024u * 1024u;

// Writes the lowest byte first whatever the machine's own byte order: 44100 is 0xAC44, so four
// bytes come out as 44 AC 00 00.
void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::shared_ptr<AudioClip> Decode(const std::string& name, SDL_RWops* rw) {
    if (!rw) {
        Engine::Log::Error(fmt::format("[Audio] Can not read the WAV '{}': {}", name, SDL_GetError()));
        return nullptr;
    }
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close `rw` itself, on failure as well, so no path here closes it.
    if (!SDL_LoadWAV_RW(rw, 1, &wav, &buffer, &length)) {
        Engine::Log::Error(fmt::format("[Audio] Can not decode the WAV '{}': {}", name, SDL_GetError()));
        return nullptr;
    }
    // SDL allocated the buffer, so SDL_FreeWAV must release it; the owner does that on each return
    // below.
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(buffer, &SDL_FreeWAV);
    // Mono stays mono; any other layout is converted to stereo, as a clip holds one or two
    // channels.
    int channels = wav.channels == 1 ? 1 : 2;
    // Checked here so that a bad header gives null; FromSamples would throw for the same rate.
    if (wav.freq <= 0) {
        Engine::Log::Error(fmt::format("[Audio] The WAV '{}' has no sample rate", name));
        return nullptr;
    }
    // The rate is the same on both sides, so only the sample format and the channel count change,
    // not the length in time.
    SDL_AudioStream* stream = SDL_NewAudioStream(wav.format, wav.channels, wav.freq, AUDIO_S16SYS,
                                                 static_cast<Uint8>(channels), wav.freq);
    if (!stream) {
        Engine::Log::Error(fmt::format("[Audio] Can not convert the WAV '{}': {}", name, SDL_GetError()));
        return nullptr;
    }
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> guard(stream, &SDL_FreeAudioStream);
    // The flush tells the stream that no more input follows, so samples it still holds back become
    // available to read.
    if (SDL_AudioStreamPut(stream, buffer, static_cast<int>(length)) != 0 ||
        SDL_AudioStreamFlush(stream) != 0) {
        Engine::Log::Error(fmt::format("[Audio] Can not convert the WAV '{}': {}", name, SDL_GetError()));
        return nullptr;
    }
    int available = SDL_AudioStreamAvailable(stream);
    // The limit applies to the converted size, which can differ from the size in the file: 8-bit
    // mono doubles when it becomes 16-bit.
    if (available < 0 || static_cast<std::size_t>(available) > MaxDecodedBytes) {
        Engine::Log::Error(fmt::format("[Audio] The WAV '{}' is too large", name));
        return nullptr;
    }
    std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(channels);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(available) / sizeof(std::int16_t));
    int got = SDL_AudioStreamGet(stream, samples.data(), available);
    if (got < 0) {
        Engine::Log::Error(fmt::format("[Audio] Can not convert the WAV '{}': {}", name, SDL_GetError()));
        return nullptr;
    }
    // Cuts to whole frames, which FromSamples insists on. For stereo a frame is 4 bytes, so 10
    // bytes give 2 frames, or 4 samples.
    samples.resize(static_cast<std::size_t>(got) / frameBytes * static_cast<std::size_t>(channels));
    return AudioClip::FromSamples(name, std::move(samples), channels, wav.freq);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency)
    : _name(std::move(name)), _samples(std::move(samples)), _channels(channels), _frequency(frequency) {}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                  int channels, int frequency) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("AudioClip needs 1 or 2 channels");
    if (frequency <= 0) throw std::invalid_argument("AudioClip needs a positive sample rate");
    if (samples.size() % static_cast<std::size_t>(channels) != 0)
        throw std::invalid_argument("AudioClip samples do not fill whole frames");
    // The constructor is private, so std::make_shared can not reach it.
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::FromFloatSamples(std::string name, std::span<const float> samples,
                                                       int channels, int frequency) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (float sample : samples) {
        // NaN and infinities become silence, as clamp would let a NaN through to the integer
        // conversion.
        float clamped = std::isfinite(sample) ? std::clamp(sample, -1.f, 1.f) : 0.f;
        // The scale is the same for both signs, so -1 gives -32767 and -32768 is not produced; 0.5
        // gives 16384 after rounding.
        pcm.push_back(static_cast<std::int16_t>(std::lround(clamped * 32767.f)));
    }
    return FromSamples(std::move(name), std::move(pcm), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float hertz, float seconds, float amplitude,
                                           int frequency) {
    // FromSamples checks the rate too, but only after it has been used here for the frame count
    // and the time.
    if (frequency <= 0) throw std::invalid_argument("AudioClip needs a positive sample rate");
    // A negative length counts as zero and gives an empty clip. The fade below lasts 1/200 of a
    // second, 220 frames at 44100 Hz, but at most half the clip so the two ramps do not overlap.
    auto frames = static_cast<std::size_t>(std::max(0.f, seconds) * static_cast<float>(frequency));
    // Short fades keep the start and the end from clicking.
    std::size_t fade = std::min<std::size_t>(frames / 2, static_cast<std::size_t>(frequency / 200));
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / frequency;
        double envelope = 1.0;
        // Rises from 0 in steps of 1/fade: with a fade of 220, frame 110 plays at half level. A
        // very short clip has no fade, and the test avoids dividing by zero.
        if (fade > 0 && i < fade) envelope = static_cast<double>(i) / fade;
        // Mirrors the rise, so the last frame is exactly 0. The subtraction can not wrap, because
        // i is below `frames`.
        if (fade > 0 && frames - 1 - i < fade)
            envelope = std::min(envelope, static_cast<double>(frames - 1 - i) / fade);
        samples[i] = static_cast<float>(amplitude * envelope * std::sin(2.0 * std::numbers::pi * hertz * t));
    }
    return FromFloatSamples(std::move(name), samples, 1, frequency);
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path) {
    // The clip is named after the file without its folder or extension: "sounds/click.wav" becomes
    // "click".
    std::string name = path.stem().string();
    std::error_code error;
    // The overload with an error code reports a path that can not be examined as false instead of
    // throwing.
    if (!std::filesystem::is_regular_file(path, error)) {
        Engine::Log::Error(fmt::format("[Audio] Can not find the WAV '{}'", path.string()));
        return nullptr;
    }
    return Decode(name, SDL_RWFromFile(path.string().c_str(), "rb"));
}

std::shared_ptr<AudioClip> AudioClip::LoadWavFromMemory(std::string name,
                                                        std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        Engine::Log::Error(fmt::format("[Audio] Can not decode the WAV '{}': no data", name));
        return nullptr;
    }
    // SDL reads the caller's bytes in place; they are needed only during this call, since Decode
    // finishes with them before it returns.
    return Decode(name, SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

// Builds the whole file in memory, writes it next to the target and renames it into place, so a
// failed write does not touch an existing file at `path`.
bool AudioClip::SaveWav(const std::filesystem::path& path) const {
    std::uint32_t dataBytes = static_cast<std::uint32_t>(_samples.size() * sizeof(std::int16_t));
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes of the 44-byte header. One second of mono at
    // 44100 Hz has 88200 data bytes, so 88236 is written here and the file is 88244 bytes long.
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, static_cast<std::uint32_t>(_channels), 2);
    PutLe(out, static_cast<std::uint32_t>(_frequency), 4);
    // Bytes per second, then bytes per frame: stereo at 44100 Hz gives 176400 and 4.
    PutLe(out, static_cast<std::uint32_t>(_frequency * _channels * 2), 4);
    PutLe(out, static_cast<std::uint32_t>(_channels * 2), 2);
    PutLe(out, 16, 2);
    out += "data";
    PutLe(out, dataBytes, 4);
    for (std::int16_t sample : _samples) PutLe(out, static_cast<std::uint16_t>(sample), 2);

    std::filesystem::path temp = path;
    temp += ".tmp";
    std::error_code error;
    // A failure here is not reported on its own; if the folder is absent, the write below fails
    // and is logged.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    {
        // The inner scope closes the stream before the rename, so the data is handed over and the
        // file is no longer open.
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!file) {
            Engine::Log::Error(fmt::format("[Audio] Can not write the WAV '{}'", path.string()));
            return false;
        }
    }
    std::filesystem::rename(temp, path, error);
    if (error) {
        Engine::Log::Error(
            fmt::format("[Audio] Can not write the WAV '{}': {}", path.string(), error.message()));
        std::filesystem::remove(temp, error);
        return false;
    }
    return true;
}

}  // namespace Engine::Audio
