#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/Interface/GameState/IGameStateContainer.h"
#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Core/Interface/Setup/SetupID.h"
#include "Engine/Assets/AssetHandle.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationTokenSource.h"

namespace Core::Interface::Profile {
class IProfileManager;
}

namespace Core::Audio {

class AudioPlaybackController;
class AudioProfile;

// The audio service (see IAudioManager) over the playback controller it finds in the
// loaded scenes at set-up. Config assets (kind "config") are AudioConfig documents loaded
// by key; an audio reference names an AudioAsset document (kind "config") whose "_clip"
// names its WAV clip (kind "audio"). Every play and stop passes the volume factor 1.
// Main thread only.
class AudioManager final : public Core::Interface::Audio::IAudioManager,
                           public Core::Interface::Setup::ISetupable,
                           public Core::Interface::GameState::IGameStateContainer,
                           public Engine::Container::IInjectable,
                           public Engine::Container::IDisposable,
                           public Core::Events::HandlesEvents<AudioManager>,
                           public std::enable_shared_from_this<AudioManager> {
public:
    using Reference = Core::Interface::Audio::AudioReference;
    using AssetPtr = std::shared_ptr<Core::Interface::Audio::AudioAsset>;
    using ConfigPtr = std::shared_ptr<Core::Interface::Audio::IAudioConfig>;

    static Core::Interface::Setup::SetupAttribute SetupDeclaration() {
        return {{Core::Interface::Setup::SetupID::Audio}, {Core::Interface::Setup::SetupID::Profile}};
    }
    static void DeclareHandlers(Core::Events::HandlerTable<AudioManager>& t);

    static constexpr float Volume = 1.f;

    AudioManager();
    ~AudioManager() override;

    // The profile manager when one is bound.
    void Inject(Engine::Container::Injector& injector) override;
    void Dispose() override;

    bool Music() const override { return _music; }
    void SetMusic(bool music) override;
    bool Sound() const override { return _sound; }
    void SetSound(bool sound) override;
    bool Mute() const override { return _mute; }
    void SetMute(bool mute) override;

    Engine::Tasks::Task<> Register(std::string key, ConfigPtr config,
                                   Engine::Tasks::CancellationToken token) override;
    void Unregister(const std::string& key) override;
    Engine::Tasks::Task<> LoadConfigs(const std::vector<std::string>& keys,
                                      Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> LoadAssets(Engine::Tasks::CancellationToken token) override;

    void PlayMusic() override;
    void StopMusic() override;
    void PlayMusic(const Reference& reference, Engine::Tasks::CancellationToken token) override;
    void StopMusic(const Reference& reference, Engine::Tasks::CancellationToken token) override;
    void PlaySound(const Reference& reference, Engine::Tasks::CancellationToken token) override;
    void StopSound(const Reference& reference, Engine::Tasks::CancellationToken token) override;

    // Takes the switches from the profile and finds the playback controller; throws
    // std::runtime_error "[Audio] AudioPlaybackController not found" without one.
    Engine::Tasks::Task<bool> Setup() override;
    // Deactivates every config that is not global.
    void Clear() override;

    // The loaded asset of a reference (null when it is not cached), loading it when needed.
    Engine::Tasks::Task<AssetPtr> LoadAudio(Reference reference, Engine::Tasks::CancellationToken token);
    AssetPtr CachedAsset(const Reference& reference) const;
    // The config held under a key; null when none is.
    ConfigPtr Config(const std::string& key) const;
    const std::shared_ptr<AudioPlaybackController>& Controller() const { return _controller; }
    const std::shared_ptr<AudioProfile>& Profile() const { return _profile; }

private:
    struct Entry {
        Engine::Assets::AssetHandle handle;
        ConfigPtr config;
    };
    struct Cached {
        AssetPtr asset;
        Engine::Assets::AssetHandle clip;
    };

    Engine::Tasks::Task<> LoadConfig(std::string key, Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> LoadAll(std::vector<Reference> references, Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> PlayMusicTask(Reference reference, Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> PlaySoundTask(Reference reference, Engine::Tasks::CancellationToken token);
    void RecordUsages(const ConfigPtr& config);
    void OnFocus();
    void OnUnfocus();
    // Throws the cancellation of the caller's token or of the disposed service.
    void ThrowIfEnded(const Engine::Tasks::CancellationToken& token) const;

    std::map<std::string, Entry> _configs;
    std::unordered_map<Reference, Cached> _assets;
    std::unordered_map<Reference, std::vector<ConfigPtr>> _usages;
    bool _music = true;
    bool _sound = true;
    bool _mute = false;
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profileManager;
    std::shared_ptr<AudioPlaybackController> _controller;
    std::shared_ptr<AudioProfile> _profile;
    Engine::Tasks::CancellationTokenSource _lifetime;
};

}  // namespace Core::Audio
