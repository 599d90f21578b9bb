#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine::Audio {

// Sound data held in memory as interleaved signed 16-bit samples (one or two channels at
// the clip's own rate). WAV files are decoded through SDL's loader and converted to this
// form, so clips load the same way with or without an open audio device; the SDL mixer
// backend converts a clip once to the device format when it first plays it.
class AudioClip {
public:
    // Interleaved samples; throws std::invalid_argument ("AudioClip needs 1 or 2 channels",
    // "AudioClip needs a positive sample rate", "AudioClip samples do not fill whole frames").
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                  int channels, int frequency);
    // Float samples in [-1, 1] (clamped), interleaved.
    static std::shared_ptr<AudioClip> FromFloatSamples(std::string name, std::span<const float> samples,
                                                       int channels, int frequency);
    // A mono sine tone with short fades at both ends, for generated placeholder sounds.
    static std::shared_ptr<AudioClip> Tone(std::string name, float hertz, float seconds,
                                           float amplitude = 0.3f, int frequency = 44100);

    // Null (with the reason logged) when the file is missing or not a readable WAV.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& path);
    static std::shared_ptr<AudioClip> LoadWavFromMemory(std::string name,
                                                        std::span<const std::uint8_t> bytes);

    // Writes a 16-bit PCM WAV through a temporary file; false (logged) on failure.
    bool SaveWav(const std::filesystem::path& path) const;

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    std::size_t Frames() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    // Length in seconds.
    double Length() const { return static_cast<double>(Frames()) / _frequency; }
    const std::vector<std::int16_t>& Samples() const { return _samples; }

private:
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency);

    std::string _name;
    std::vector<std::int16_t> _samples;
    int _channels;
    int _frequency;
};

}  // namespace Engine::Audio
