#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Common/Collections/Pool.h"
#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Interface/Audio/FadeSettings.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Engine::Audio {
class AudioSource;
class AudioSystem;
}  // namespace Engine::Audio

namespace Core::Audio {

// Owns the audio sources and plays audio assets on them: one source per music, bound to the
// music's catalog key (its reference) until the audio service releases the asset, pooled
// sources for sounds, fades that advance once a frame on game time, a random pitch per start
// and a restart throttle per sound. It must be in a loaded scene when the audio service sets
// up; its object survives every later scene load. The audio service is its only caller.
// Main thread only.
//
// The engine's mixers keep a source's pitch without applying it: the drawn pitch is set on
// the source and read back, not heard.
class AudioPlaybackController final : public Engine::Scene::Component {
public:
    using AssetPtr = std::shared_ptr<Core::Interface::Audio::AudioAsset>;
    using SourcePtr = std::shared_ptr<Engine::Audio::AudioSource>;

    // A sound restarts only after this share of its clip has played in game time ...
    static constexpr double RestartClipShare = 0.3;
    // ... and at least this many frames after its last accepted start.
    static constexpr std::int64_t RestartFrames = 2;

    // The template sources (made from `system`, which also makes the sources added later);
    // they enter the pools. Set once, before the first request.
    void SetTemplates(std::shared_ptr<Engine::Audio::AudioSystem> system, SourcePtr music, SourcePtr sound);
    // Makes the two template sources from the system.
    void SetSystem(std::shared_ptr<Engine::Audio::AudioSystem> system);

    Engine::Tasks::Task<> PlayMusic(AssetPtr asset, float volume, Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> StopMusic(AssetPtr asset, float volume, Engine::Tasks::CancellationToken token);
    // The audio service let the asset go: a music's source is stopped and pooled again (after
    // its running fade-out), so a music loaded anew takes it back, and no asset is kept.
    void Release(const AssetPtr& asset);
    void SetMusicMute(bool mute);
    bool MusicMute() const { return _musicMute; }

    Engine::Tasks::Task<> PlaySound(AssetPtr asset, float volume, Engine::Tasks::CancellationToken token);
    // Stops every playing instance at once, without a fade-out; each returns its source to
    // the pool at its next frame check.
    void StopSound(const AssetPtr& asset);
    void SetSoundMute(bool mute);
    bool SoundMute() const { return _soundMute; }

    // The source bound to a music; null when the music never played or was released.
    SourcePtr MusicSource(const AssetPtr& asset) const;
    // The sources playing instances of a sound.
    std::vector<SourcePtr> SoundSources(const AssetPtr& asset) const;
    std::size_t IdleSoundSources() const { return _soundPool.size(); }
    std::size_t IdleMusicSources() const { return _musicPool.size(); }

protected:
    // The controller's object survives later scene loads.
    void Awake() override;
    // Ends the fades and waits of running instances.
    void OnDestroy() override;

private:
    struct Start {
        double time = 0.0;
        std::int64_t frame = 0;
    };

    // A fade-in whose `abandoned` flag goes up ends where it is.
    Engine::Tasks::Task<> Play(SourcePtr source, AssetPtr asset, float volume,
                               Engine::Tasks::CancellationToken token,
                               std::shared_ptr<bool> abandoned = nullptr);
    Engine::Tasks::Task<> Stop(SourcePtr source, AssetPtr asset, float volume,
                               Engine::Tasks::CancellationToken token);
    // A fade whose `abandoned` flag goes up ends where it is, without reaching its target.
    Engine::Tasks::Task<> Fade(SourcePtr source, float volume, Core::Interface::Audio::FadeSettings settings,
                               bool reset, Engine::Tasks::CancellationToken token,
                               std::shared_ptr<bool> abandoned = nullptr);
    Engine::Tasks::Task<> FadeRoutine(SourcePtr source, float target, float duration,
                                      std::function<float(float)> ease,
                                      Engine::Tasks::CancellationToken token,
                                      std::shared_ptr<bool> abandoned);
    SourcePtr GetMusicSource();
    SourcePtr GetSoundSource();
    SourcePtr NewSource(const char* name);
    // The key of a music: its catalog key, so that the music loaded anew finds its source.
    static std::string MusicKey(const AssetPtr& asset);
    // The caller's token or the controller's end.
    bool Ended(const Engine::Tasks::CancellationToken& token) const;

    std::shared_ptr<Engine::Audio::AudioSystem> _system;
    SourcePtr _musicTemplate;
    SourcePtr _soundTemplate;
    Core::Common::Pool<SourcePtr> _musicPool;
    Core::Common::Pool<SourcePtr> _soundPool;
    // A music's source and the flag that goes up when the music is released. Keyed by the
    // music's catalog key, not by the asset, which the audio service replaces at each load.
    struct Music {
        SourcePtr source;
        std::shared_ptr<bool> released;
    };
    std::map<std::string, Music> _musicCache;
    // The music sources whose StopMusic fade-out runs, with the flag that ends it: raised when
    // PlayMusic takes the music back or when the first of its stops ends.
    std::map<SourcePtr, std::shared_ptr<bool>> _fadingOut;
    std::map<AssetPtr, std::vector<SourcePtr>> _soundCache;
    std::map<AssetPtr, Start> _starts;
    bool _musicMute = false;
    bool _soundMute = false;
    Engine::Tasks::CancellationTokenSource _lifetime;
};

}  // namespace Core::Audio
