#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Audio/IAudioManager.h"

namespace Core::Interface::Audio::Testing {

// An audio manager that plays nothing and notes each sound played and stopped by GUID ("?" without one);
// onPlay, when set, runs after each, so a test can act in the middle of a sequence.
class SoundRecorder final : public IAudioManager {
public:
    bool Music() const override { return true; }
    void SetMusic(bool) override {}
    bool Sound() const override { return true; }
    void SetSound(bool) override {}
    bool Mute() const override { return false; }
    void SetMute(bool) override {}
    Engine::Tasks::Task<> Register(std::string, std::shared_ptr<IAudioConfig>,
                                   Engine::Tasks::CancellationToken) override {
        return Engine::Tasks::CompletedTask();
    }
    void Unregister(const std::string&) override {}
    Engine::Tasks::Task<> LoadConfigs(const std::vector<std::string>&,
                                      Engine::Tasks::CancellationToken) override {
        return Engine::Tasks::CompletedTask();
    }
    Engine::Tasks::Task<> LoadAssets(Engine::Tasks::CancellationToken) override {
        return Engine::Tasks::CompletedTask();
    }
    void PlayMusic() override {}
    void StopMusic() override {}
    void PlayMusic(const AudioReference&, Engine::Tasks::CancellationToken) override {}
    void StopMusic(const AudioReference&, Engine::Tasks::CancellationToken) override {}
    void PlaySound(const AudioReference& reference, Engine::Tasks::CancellationToken) override {
        // Recorded before the callback runs, so onPlay already finds this sound as the last entry
        // of played.
        played.push_back(reference.Guid().value_or("?"));
        if (onPlay) onPlay();
    }
    void StopSound(const AudioReference& reference, Engine::Tasks::CancellationToken) override {
        stopped.push_back(reference.Guid().value_or("?"));
    }

    std::vector<std::string> played;
    std::vector<std::string> stopped;
    // Called from PlaySound only; StopSound just records. May be left empty.
    std::function<void()> onPlay;
};

}  // namespace Core::Interface::Audio::Testing
