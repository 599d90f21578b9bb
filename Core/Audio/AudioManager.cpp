/*
 * Keeps three maps in step: configs by key, loaded assets by reference, and the configs that use
 * each reference. Clear, LoadConfigs and LoadAssets work as a sequence: the first only lowers
 * Active flags, the second raises them again or loads new configs, and the third frees what no
 * active config uses and loads the rest. Playback reaches no source until Setup has found the
 * controller. Coroutines hold a shared pointer to the manager while they run, and after loading a
 * document or clip they check for cancellation before they touch the maps.
 */
#include "Core/Audio/AudioManager.h"

#include <algorithm>
#include <stdexcept>

#include "Core/Audio/AudioConfig.h"
#include "Core/Audio/AudioPlaybackController.h"
#include "Core/Audio/AudioProfile.h"
#include "Core/Common/Assets/AssetReferenceExtensions.h"
#include "Core/Common/Assets/AssetSystemToolkit.h"
#include "Core/Common/Device/Device.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Json/Json.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/WhenAll.h"

namespace Core::Audio {

using Core::Common::AssetSystemToolkit;
using Engine::Assets::AssetHandle;
using Engine::Assets::AssetSystem;
using Engine::Assets::LoadStatus;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

namespace {

constexpr const char* ConfigType = "config";
constexpr const char* ClipType = "audio";

// The finished load of a key; a failed one is released and thrown.
Task<AssetHandle> Load(std::string key, std::string type) {
    auto& assets = AssetSystem::Instance();
    auto handle = assets.LoadAsync(key, type);
    handle = co_await AssetSystemToolkit::Completion(handle);
    if (handle.Status() == LoadStatus::Failed) {
        // The message is copied out first, since the handle is not to be read once released.
        std::string error = handle.Error();
        assets.Release(handle);
        throw std::runtime_error(error);
    }
    // From here the release is up to the caller, which stores the handle in a map or releases it.
    co_return handle;
}

template <class T>
std::shared_ptr<T> Parse(AssetHandle& handle) {
    // A load without text is parsed as an empty JSON object. On success the handle stays with the
    // caller; when parsing throws it is released here, so callers need no catch of their own.
    auto text = handle.Result<std::string>();
    try {
        return std::make_shared<T>(Core::Json::Json::Deserialize<T>(text ? *text : std::string("{}")));
    } catch (...) {
        AssetSystemToolkit::Release(handle);
        throw;
    }
}

}  // namespace

AudioManager::AudioManager() = default;

AudioManager::~AudioManager() {
    _lifetime.Cancel();
}

void AudioManager::DeclareHandlers(Core::Events::HandlerTable<AudioManager>& t) {
    using Core::Events::ApplicationEventSignal;
    t.On(ApplicationEventSignal::FOCUS, &AudioManager::OnFocus, 0)
        .On(ApplicationEventSignal::UNFOCUS, &AudioManager::OnUnfocus, 0);
}

void AudioManager::Inject(Engine::Container::Injector& injector) {
    _profileManager = injector.TryGet<Core::Interface::Profile::IProfileManager>();
}

void AudioManager::Dispose() {
    // Cancelled before the maps are emptied: a load that resumes later throws in ThrowIfEnded and
    // releases its handle, where it would otherwise refill a map that has already been cleared.
    _lifetime.Cancel();
    for (auto& [reference, cached] : _assets) {
        if (_controller) _controller->Release(cached.asset);
        AssetSystemToolkit::Release(cached.clip);
    }
    _assets.clear();
    _usages.clear();
    for (auto& [key, entry] : _configs) AssetSystemToolkit::Release(entry.handle);
    _configs.clear();
}

void AudioManager::ThrowIfEnded(const CancellationToken& token) const {
    // The caller's token is tested first, so when both are cancelled the exception carries the
    // caller's.
    if (token.IsCancellationRequested()) throw Engine::Tasks::OperationCanceledException(token);
    if (_lifetime.IsCancellationRequested())
        throw Engine::Tasks::OperationCanceledException(_lifetime.Token());
}

Task<bool> AudioManager::Setup() {
    auto self = shared_from_this();
    if (_profileManager) _profile = _profileManager->Get<AudioProfile>();
    // Without a profile both switches count as on. The controller takes mute flags, so each switch
    // is passed inverted: _music true becomes SetMusicMute(false).
    _music = _profile ? _profile->Music() : true;
    _sound = _profile ? _profile->Sound() : true;
    _controller = Engine::Scene::FindObjectOfType<AudioPlaybackController>(true);
    if (!_controller) throw std::runtime_error("[Audio] AudioPlaybackController not found");
    _controller->SetMusicMute(!_music);
    _controller->SetSoundMute(!_sound);
    co_return true;
}

void AudioManager::SetMusic(bool music) {
    if (_profile) _profile->SetMusic(music);
    _music = music;
    if (_controller) _controller->SetMusicMute(!music);
}

void AudioManager::SetSound(bool sound) {
    if (_profile) _profile->SetSound(sound);
    _sound = sound;
    if (_controller) _controller->SetSoundMute(!sound);
}

void AudioManager::SetMute(bool mute) {
    _mute = mute;
    if (!_controller) return;
    // A channel is silent when the overall mute or its own switch says so: with _music false and
    // _sound true, SetMute(false) leaves music muted and lets sounds through. The switches and the
    // profile stay as they are.
    _controller->SetMusicMute(mute || !_music);
    _controller->SetSoundMute(mute || !_sound);
}

void AudioManager::OnFocus() {
    if (Core::Common::Device::WindowsUniversal() && _controller) SetMute(false);
}

void AudioManager::OnUnfocus() {
    // Goes through SetMute, not SetMusic and SetSound, so losing focus writes nothing to the
    // profile.
    if (Core::Common::Device::WindowsUniversal() && _controller) SetMute(true);
}

void AudioManager::RecordUsages(const ConfigPtr& config) {
    for (const auto& reference : config->Assets()) {
        // A config that names one reference as both music and sound is listed once as its user.
        // Configs are compared by pointer, not by content.
        auto& users = _usages[reference];
        if (std::find(users.begin(), users.end(), config) == users.end()) users.push_back(config);
    }
}

Task<> AudioManager::Register(std::string key, ConfigPtr config, CancellationToken token) {
    auto self = shared_from_this();
    if (!config) co_return;
    // A new config made in code has no document, so its entry gets an empty handle. Global keeps
    // it out of Clear's reach and leaves its deactivation to Unregister. A key already held keeps
    // its first entry.
    if (!_configs.contains(key)) {
        _configs[key] = Entry{{}, config};
        config->SetGlobal(true);
        config->SetActive(true);
        RecordUsages(config);
    }
    co_await self->LoadAll(config->Assets(), token);
}

void AudioManager::Unregister(const std::string& key) {
    // Only lowers the flag: the next LoadAssets removes the entry and frees the assets no other
    // active config uses. An unknown key is ignored.
    if (auto found = _configs.find(key); found != _configs.end()) found->second.config->SetActive(false);
}

Task<> AudioManager::LoadConfigs(const std::vector<std::string>& keys, CancellationToken token) {
    auto self = shared_from_this();
    std::vector<Task<>> loads;
    loads.reserve(keys.size());
    for (const auto& key : keys) loads.push_back(LoadConfig(key, token));
    co_await Engine::Tasks::WhenAll(std::move(loads));
}

Task<> AudioManager::LoadConfig(std::string key, CancellationToken token) {
    auto self = shared_from_this();
    if (auto found = _configs.find(key); found != _configs.end()) {
        // A config still held needs no second load: with the flag raised, the next LoadAssets
        // keeps it and its assets.
        found->second.config->SetActive(true);
        co_return;
    }
    auto handle = co_await Load(key, ConfigType);
    try {
        // The manager may have been disposed during the load, so this comes before any use of the
        // maps.
        self->ThrowIfEnded(token);
    } catch (...) {
        AssetSystemToolkit::Release(handle);
        throw;
    }
    // A load of the same key that finished first is the one kept.
    if (auto found = self->_configs.find(key); found != self->_configs.end()) {
        AssetSystemToolkit::Release(handle);
        found->second.config->SetActive(true);
        co_return;
    }
    // Parsed before anything is stored, so a document that fails to parse leaves no entry. The
    // handle then stays in the entry until LoadAssets or Dispose releases it.
    ConfigPtr config = Parse<AudioConfig>(handle);
    self->_configs[key] = Entry{handle, config};
    config->SetActive(true);
    self->RecordUsages(config);
}

Task<> AudioManager::LoadAssets(CancellationToken token) {
    auto self = shared_from_this();
    auto anyActive = [](const std::vector<ConfigPtr>& users) {
        return std::any_of(users.begin(), users.end(), [](const ConfigPtr& c) { return c->Active(); });
    };
    // Drops each reference whose users are all inactive. If config A uses x and y, B uses y, and
    // only B is active, x is released while y stays cached and is not loaded again.
    for (auto usage = _usages.begin(); usage != _usages.end();) {
        if (anyActive(usage->second)) {
            ++usage;
            continue;
        }
        if (auto cached = _assets.find(usage->first); cached != _assets.end()) {
            // The controller is told first, so a music that is not already fading out stops before
            // its clip's handle is released.
            if (_controller) _controller->Release(cached->second.asset);
            AssetSystemToolkit::Release(cached->second.clip);
            _assets.erase(cached);
        }
        usage = _usages.erase(usage);
    }
    for (auto entry = _configs.begin(); entry != _configs.end();) {
        const ConfigPtr config = entry->second.config;
        if (config->Active()) {
            ++entry;
            continue;
        }
        // A reference shared with an active config survived the sweep above; the dropped config
        // must leave its user list, or that list would keep the object alive.
        for (const auto& reference : config->Assets())
            if (auto usage = _usages.find(reference); usage != _usages.end())
                std::erase(usage->second, config);
        AssetSystemToolkit::Release(entry->second.handle);
        entry = _configs.erase(entry);
    }
    // Only active configs are left by now. A reference named by two of them is requested twice,
    // and LoadAudio resolves both requests to one cached asset.
    std::vector<Reference> references;
    for (const auto& [key, entry] : _configs)
        for (auto& reference : entry.config->Assets()) references.push_back(std::move(reference));
    co_await self->LoadAll(std::move(references), token);
}

Task<> AudioManager::LoadAll(std::vector<Reference> references, CancellationToken token) {
    auto self = shared_from_this();
    std::vector<Task<AssetPtr>> loads;
    loads.reserve(references.size());
    for (auto& reference : references) loads.push_back(LoadAudio(std::move(reference), token));
    co_await Engine::Tasks::WhenAll(std::move(loads));
}

Task<AudioManager::AssetPtr> AudioManager::LoadAudio(Reference reference, CancellationToken token) {
    auto self = shared_from_this();
    // An invalid reference yields null and no exception; the play tasks take null as nothing to
    // play.
    if (!Core::Common::AssetReferenceExtensions::IsReferenceValid(reference)) co_return nullptr;
    if (auto cached = _assets.find(reference); cached != _assets.end()) co_return cached->second.asset;

    auto document = co_await Load(reference.RuntimeKey(), ConfigType);
    try {
        self->ThrowIfEnded(token);
    } catch (...) {
        AssetSystemToolkit::Release(document);
        throw;
    }
    AssetPtr asset = Parse<Core::Interface::Audio::AudioAsset>(document);
    // The settings are copied out: the document is not needed any more.
    AssetSystemToolkit::Release(document);
    AssetHandle clip;
    // Without a clip key the asset is cached with an empty clip handle, and the controller's play
    // methods return at once for it.
    if (!asset->ClipKey().empty()) {
        clip = co_await Load(asset->ClipKey(), ClipType);
        asset->SetClip(clip.Result<Engine::Audio::AudioClip>());
    }
    try {
        // Checked again because the clip load is a second wait. Storing after Dispose would leave
        // a clip handle that nothing releases.
        self->ThrowIfEnded(token);
    } catch (...) {
        AssetSystemToolkit::Release(clip);
        throw;
    }
    // Two loads of one reference at once: the first stored asset is the one everybody gets.
    if (auto cached = self->_assets.find(reference); cached != self->_assets.end()) {
        AssetSystemToolkit::Release(clip);
        co_return cached->second.asset;
    }
    // The cache now owns the clip handle; LoadAssets or Dispose releases it.
    self->_assets[reference] = Cached{asset, clip};
    co_return asset;
}

AudioManager::AssetPtr AudioManager::CachedAsset(const Reference& reference) const {
    auto cached = _assets.find(reference);
    return cached == _assets.end() ? nullptr : cached->second.asset;
}

AudioManager::ConfigPtr AudioManager::Config(const std::string& key) const {
    auto found = _configs.find(key);
    return found == _configs.end() ? nullptr : found->second.config;
}

void AudioManager::Clear() {
    // Nothing is stopped or released here, so a config that LoadConfigs asks for next is simply
    // reactivated.
    for (auto& [key, entry] : _configs)
        if (!entry.config->Global()) entry.config->SetActive(false);
}

void AudioManager::PlayMusic() {
    std::vector<Reference> musics;
    for (const auto& [key, entry] : _configs)
        if (entry.config->Active())
            for (const auto& reference : entry.config->Musics()) musics.push_back(reference);
    for (const auto& reference : musics) PlayMusic(reference, {});
}

void AudioManager::StopMusic() {
    std::vector<Reference> musics;
    // Unlike PlayMusic, this takes inactive configs too, so music can still be stopped after Clear
    // has lowered the flags.
    for (const auto& [key, entry] : _configs)
        for (const auto& reference : entry.config->Musics()) musics.push_back(reference);
    for (const auto& reference : musics) StopMusic(reference, {});
}

void AudioManager::PlayMusic(const Reference& reference, CancellationToken token) {
    PlayMusicTask(reference, std::move(token)).Forget();
}

// The reference is taken by value because the caller's may be gone before the load ends:
// PlayMusic() passes elements of a local list.
Task<> AudioManager::PlayMusicTask(Reference reference, CancellationToken token) {
    auto self = shared_from_this();
    AssetPtr asset = co_await self->LoadAudio(reference, token);
    auto controller = self->_controller;
    if (!asset || !controller) co_return;
    co_await controller->PlayMusic(asset, Volume, token);
}

void AudioManager::StopMusic(const Reference& reference, CancellationToken token) {
    // Looks only in the cache, so a stop never starts a load.
    AssetPtr asset = CachedAsset(reference);
    if (!asset || !_controller) return;
    _controller->StopMusic(asset, Volume, std::move(token)).Forget();
}

void AudioManager::PlaySound(const Reference& reference, CancellationToken token) {
    PlaySoundTask(reference, std::move(token)).Forget();
}

// Lasts as long as the sound, because the controller's PlaySound waits for the end and then pools
// the source. A repeat that comes too soon after the last start is dropped there.
Task<> AudioManager::PlaySoundTask(Reference reference, CancellationToken token) {
    auto self = shared_from_this();
    AssetPtr asset = co_await self->LoadAudio(reference, token);
    auto controller = self->_controller;
    if (!asset || !controller) co_return;
    co_await controller->PlaySound(asset, Volume, token);
}

void AudioManager::StopSound(const Reference& reference, CancellationToken) {
    AssetPtr asset = CachedAsset(reference);
    // Stops without a fade, so the token has no use here. The controller's waiting PlaySound then
    // sees the source silent and returns it to the pool.
    if (asset && _controller) _controller->StopSound(asset);
}

}  // namespace Core::Audio
