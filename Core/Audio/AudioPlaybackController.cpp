#include "Core/Audio/AudioPlaybackController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>

#include "Core/Audio/AudioSourceUnavailableException.h"
#include "Core/Common/Base/MathAlgorithms.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Awaitables.h"

namespace Core::Audio {

using Core::Interface::Audio::FadeSettings;
using Core::Interface::Audio::FadeType;
using Engine::Runtime::Time;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

namespace {

// Equal when the difference is below the larger of 1e-6 of the larger magnitude and eight
// times the smallest positive float.
bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.f);
}

}  // namespace

void AudioPlaybackController::SetTemplates(std::shared_ptr<Engine::Audio::AudioSystem> system,
                                           SourcePtr music, SourcePtr sound) {
    _system = std::move(system);
    _musicTemplate = std::move(music);
    _soundTemplate = std::move(sound);
    // The templates are the first pooled sources.
    _musicPool.Store(_musicTemplate);
    _soundPool.Store(_soundTemplate);
}

void AudioPlaybackController::SetSystem(std::shared_ptr<Engine::Audio::AudioSystem> system) {
    SourcePtr music = system ? system->CreateSource("Music") : nullptr;
    SourcePtr sound = system ? system->CreateSource("Sound") : nullptr;
    SetTemplates(std::move(system), std::move(music), std::move(sound));
}

void AudioPlaybackController::Awake() {
    Engine::Scene::DontDestroyOnLoad(GetGameObject());
}

void AudioPlaybackController::OnDestroy() {
    _lifetime.Cancel();
}

bool AudioPlaybackController::Ended(const CancellationToken& token) const {
    return token.IsCancellationRequested() || _lifetime.IsCancellationRequested();
}

AudioPlaybackController::SourcePtr AudioPlaybackController::NewSource(const char* name) {
    if (!_system) return nullptr;
    return _system->CreateSource(name);
}

AudioPlaybackController::SourcePtr AudioPlaybackController::GetMusicSource() {
    SourcePtr source = _musicPool.Fetch();
    if (!source) source = NewSource("Music");
    // The engine's sources have no start on activation to switch off.
    if (source) source->SetMute(_musicMute);
    return source;
}

AudioPlaybackController::SourcePtr AudioPlaybackController::GetSoundSource() {
    SourcePtr source = _soundPool.Fetch();
    if (!source) source = NewSource("Sound");
    if (source) source->SetMute(_soundMute);
    return source;
}

std::string AudioPlaybackController::MusicKey(const AssetPtr& asset) {
    return asset->Reference().RuntimeKey();
}

Task<> AudioPlaybackController::Play(SourcePtr source, AssetPtr asset, float volume, CancellationToken token,
                                     std::shared_ptr<bool> abandoned) {
    auto self = SharedFromThis<AudioPlaybackController>();
    if (!source) throw AudioSourceUnavailableException();
    source->Stop();
    source->SetClip(asset->Clip());
    source->SetLoop(asset->Loop());
    const auto& pitch = asset->Pitch();
    source->SetPitch(Approximately(pitch.From(), 0.f) && Approximately(pitch.To(), 0.f) ? 1.f
                                                                                        : pitch.Random());
    const float level = asset->Volume() * volume;
    if (!asset->FadeIn().HasFade()) {
        source->SetVolume(level);
        source->Play();
        co_return;
    }
    source->Play();
    co_await self->Fade(source, level, asset->FadeIn(), true, token, std::move(abandoned));
}

Task<> AudioPlaybackController::Stop(SourcePtr source, AssetPtr asset, float volume,
                                     CancellationToken token) {
    auto self = SharedFromThis<AudioPlaybackController>();
    if (asset->FadeOut().HasFade())
        co_await self->Fade(source, asset->Volume() * volume, asset->FadeOut(), false, token);
    if (!source) co_return;
    source->Stop();
    source->SetClip(nullptr);
    source->SetLoop(false);
}

Task<> AudioPlaybackController::Fade(SourcePtr source, float volume, FadeSettings settings, bool reset,
                                     CancellationToken token, std::shared_ptr<bool> abandoned) {
    auto self = SharedFromThis<AudioPlaybackController>();
    if (!source) co_return;
    if (reset) source->SetVolume(settings.Range().From() * volume);
    const float target = settings.Range().To() * volume;
    // The easing from the fade's progress (0 to 1) to its volume share; named before the
    // await, as a lambda inside a co_await expression is destroyed twice by GCC 12.
    std::function<float(float)> ease;
    switch (settings.Type()) {
        case FadeType::SmoothStep:
            ease = [](float s) { return Core::Common::MathAlgorithms::SmoothStep(0.f, 1.f, s); };
            break;
        case FadeType::CustomCurve:
            // A curve-type fade without a curve moves linearly.
            ease = [curve = settings.Curve()](float s) { return curve ? curve->Evaluate(s) : s; };
            break;
        default:
            co_return;
    }
    co_await self->FadeRoutine(source, target, settings.Duration(), std::move(ease), token, abandoned);
}

Task<> AudioPlaybackController::FadeRoutine(SourcePtr source, float target, float duration,
                                            std::function<float(float)> ease, CancellationToken token,
                                            std::shared_ptr<bool> abandoned) {
    auto self = SharedFromThis<AudioPlaybackController>();
    const float start = source->Volume();
    float elapsed = 0.f;
    while (true) {
        if (abandoned && *abandoned) co_return;
        if (elapsed >= duration || self->Ended(token)) {
            source->SetVolume(target);
            co_return;
        }
        elapsed += Time::DeltaTime();
        const float k = std::clamp(ease(elapsed / duration), 0.f, 1.f);
        source->SetVolume(start + (target - start) * k);
        // Not cancellable itself: a cancellation ends the fade at its target on the next step.
        co_await Engine::Tasks::NextFrame();
    }
}

Task<> AudioPlaybackController::PlayMusic(AssetPtr asset, float volume, CancellationToken token) {
    auto self = SharedFromThis<AudioPlaybackController>();
    if (!asset || !asset->Clip()) co_return;
    const std::string key = MusicKey(asset);
    SourcePtr source;
    std::shared_ptr<bool> released;
    if (auto found = _musicCache.find(key); found != _musicCache.end()) {
        source = found->second.source;
        released = found->second.released;
        // A playing music is never restarted. One that is fading out after StopMusic keeps
        // playing too: the stop is called off and the music returns to its level, or the
        // new state that asked for it would end silent.
        if (source->IsPlaying()) {
            auto fading = _fadingOut.find(source);
            if (fading == _fadingOut.end()) co_return;
            *fading->second = true;
            _fadingOut.erase(fading);
            const float level = asset->Volume() * volume;
            if (asset->FadeIn().HasFade())
                co_await self->Fade(source, level, asset->FadeIn(), false, token, released);
            else
                source->SetVolume(level);
            co_return;
        }
    } else {
        source = GetMusicSource();
        released = std::make_shared<bool>(false);
        if (source) _musicCache[key] = Music{source, released};
    }
    co_await self->Play(source, asset, volume, token, released);
}

Task<> AudioPlaybackController::StopMusic(AssetPtr asset, float volume, CancellationToken token) {
    auto self = SharedFromThis<AudioPlaybackController>();
    auto found = _musicCache.find(MusicKey(asset));
    if (found == _musicCache.end()) co_return;
    SourcePtr source = found->second.source;
    auto released = found->second.released;
    if (!asset->FadeOut().HasFade() || !source->IsPlaying()) {
        // A silent source has nothing to fade out: it stops at once, so that no late stop
        // reaches it once it is pooled again and plays another music.
        source->Stop();
        source->SetClip(nullptr);
        source->SetLoop(false);
        co_return;
    }
    // Stops of one music share its fade-out's flag (two configs may name the music): the
    // first to end stops the source, the others end with it.
    auto& flag = self->_fadingOut[source];
    if (!flag) flag = std::make_shared<bool>(false);
    auto over = flag;
    co_await self->Fade(source, asset->Volume() * volume, asset->FadeOut(), false, token, over);
    if (*over) co_return;
    *over = true;
    self->_fadingOut.erase(source);
    source->Stop();
    source->SetClip(nullptr);
    source->SetLoop(false);
    // Released while it faded out: the source was left to this fade and goes back now.
    if (*released) self->_musicPool.Store(source);
}

void AudioPlaybackController::Release(const AssetPtr& asset) {
    if (!asset) return;
    auto found = _musicCache.find(MusicKey(asset));
    if (found == _musicCache.end()) return;
    Music music = std::move(found->second);
    _musicCache.erase(found);
    // A fade-in still running ends where it is; a fade-out runs to its end and pools the source.
    *music.released = true;
    if (_fadingOut.contains(music.source)) return;
    music.source->Stop();
    music.source->SetClip(nullptr);
    music.source->SetLoop(false);
    _musicPool.Store(std::move(music.source));
}

void AudioPlaybackController::SetMusicMute(bool mute) {
    _musicMute = mute;
    for (auto& [key, music] : _musicCache) music.source->SetMute(mute);
    // Released musics still fading out too.
    for (auto& [source, resumed] : _fadingOut) source->SetMute(mute);
}

void AudioPlaybackController::SetSoundMute(bool mute) {
    _soundMute = mute;
    for (auto& [asset, sources] : _soundCache)
        for (auto& source : sources) source->SetMute(mute);
}

Task<> AudioPlaybackController::PlaySound(AssetPtr asset, float volume, CancellationToken token) {
    auto self = SharedFromThis<AudioPlaybackController>();
    if (!asset || !asset->Clip()) co_return;
    const Start now{Time::TimeSinceStart(), Time::FrameCount()};
    if (auto last = _starts.find(asset); last != _starts.end()) {
        const double share = RestartClipShare * asset->Clip()->Length();
        if (now.time - last->second.time < share || now.frame - last->second.frame < RestartFrames) co_return;
    }
    _starts[asset] = now;
    SourcePtr source = GetSoundSource();
    if (!source) {
        _starts.erase(asset);
        throw AudioSourceUnavailableException();
    }
    _soundCache[asset].push_back(source);

    // Whatever ends this instance, its source goes back to the pool.
    std::exception_ptr error;
    try {
        co_await self->Play(source, asset, volume, token);
        const double fadeOut = asset->FadeOut().HasFade() ? asset->FadeOut().Duration() : 0.0;
        const double end = asset->Clip()->Length() - source->Time() - fadeOut + Time::RealtimeSinceStartup();
        std::function<bool()> over = [self, source, end, token] {
            return !source->IsPlaying() || Time::RealtimeSinceStartup() >= end || self->Ended(token);
        };
        co_await Engine::Tasks::WaitUntil(over);
        co_await self->Stop(source, asset, volume, token);
    } catch (...) {
        error = std::current_exception();
    }
    if (auto last = self->_starts.find(asset); last != self->_starts.end() && last->second.frame == now.frame)
        self->_starts.erase(last);
    if (auto list = self->_soundCache.find(asset); list != self->_soundCache.end()) {
        std::erase(list->second, source);
        if (list->second.empty()) self->_soundCache.erase(list);
    }
    self->_soundPool.Store(source);
    if (error) std::rethrow_exception(error);
}

void AudioPlaybackController::StopSound(const AssetPtr& asset) {
    auto list = _soundCache.find(asset);
    if (list == _soundCache.end()) return;
    for (auto& source : list->second) {
        source->Stop();
        source->SetClip(nullptr);
    }
}

AudioPlaybackController::SourcePtr AudioPlaybackController::MusicSource(const AssetPtr& asset) const {
    if (!asset) return nullptr;
    auto found = _musicCache.find(MusicKey(asset));
    return found == _musicCache.end() ? nullptr : found->second.source;
}

std::vector<AudioPlaybackController::SourcePtr> AudioPlaybackController::SoundSources(
    const AssetPtr& asset) const {
    auto found = _soundCache.find(asset);
    return found == _soundCache.end() ? std::vector<SourcePtr>{} : found->second;
}

}  // namespace Core::Audio
