/*
 * Runs a content model from construction to disposal. Initialize registers the atlases,
 * localization and audio under the record's ID, lets the subclass prepare, activates a record that
 * is not yet activated and starts Observe, which completes the model with Timeout once its
 * campaign's end has passed. Validate takes in a later campaign and may complete, cancel or mark
 * the model archaic. Cancelling the shared token ends the initiation and completion waits that are
 * still open, and Dispose undoes the registrations once the mutex is back at zero.
 */
#include "Game/ExportedContent/ContentModel.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <vector>

#include <fmt/format.h>

#include "Core/Common/Assets/AssetSystemToolkit.h"
#include "Core/Common/Assets/AtlasProvider.h"
#include "Core/Common/Assets/SpriteAtlasProvider.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Localization/LocalizationProvider.h"
#include "Core/Quorrel/Campaign.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Container/Injector.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/ExportedContent/ContentTracker.h"

namespace Game::ExportedContent {

using Core::Common::AssetSystemPlayMode;
using Core::Common::AssetSystemToolkit;
using Core::Quorrel::QuorrelStatus;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

ContentModel::ContentModel(std::shared_ptr<Core::Quorrel::Campaign> campaign,
                           std::shared_ptr<ContentConfig> config, std::shared_ptr<ContentRecord> record)
    : _config(std::move(config)),
      _record(record ? std::move(record) : std::make_shared<ContentRecord>()),
      _initiation(std::make_shared<Engine::Tasks::CompletionSource<>>()),
      _completion(std::make_shared<Engine::Tasks::CompletionSource<>>()),
      _cancellation(std::make_shared<Engine::Tasks::CancellationTokenSource>()) {
    // A missing campaign becomes a default one, as a missing record does above, so the accessors
    // can dereference both without a null test.
    SetCampaign(campaign ? std::move(campaign) : std::make_shared<Core::Quorrel::Campaign>());
    // The sources, not the model: the callback may run while the model is going away.
    std::weak_ptr<Engine::Tasks::CompletionSource<>> initiation = _initiation;
    std::weak_ptr<Engine::Tasks::CompletionSource<>> completion = _completion;
    _cancellation->Token().Register([initiation, completion] {
        if (auto held = initiation.lock()) held->TrySetCanceled();
        if (auto held = completion.lock()) held->TrySetCanceled();
    });
}

// Dispose moves the source out, so it is still set here only for a model that never got that far.
ContentModel::~ContentModel() {
    if (_cancellation) _cancellation->Dispose();
}

// Either service may be absent; each use tests its pointer and skips that registration.
void ContentModel::Inject(Engine::Container::Injector& injector) {
    _localization = injector.TryGet<Core::Interface::Localization::ILocalizationManager>();
    _audio = injector.TryGet<Core::Interface::Audio::IAudioManager>();
}

void ContentModel::SetServices(
    std::shared_ptr<Core::Interface::Localization::ILocalizationManager> localization,
    std::shared_ptr<Core::Interface::Audio::IAudioManager> audio) {
    _localization = std::move(localization);
    _audio = std::move(audio);
}

// Type and content are copied out because their accessors return references to strings; they must
// change together with the campaign.
void ContentModel::SetCampaign(std::shared_ptr<Core::Quorrel::Campaign> campaign) {
    _campaign = std::move(campaign);
    _type = _campaign->Type().value_or("");
    _content = _campaign->Content().value_or("");
}

std::int32_t ContentModel::Generation() const {
    return _campaign->Generation();
}
std::int32_t ContentModel::Version() const {
    return _campaign->Version();
}

// The pointer leads into the held campaign, so don't keep it across Validate, which may replace
// that campaign.
const Core::Quorrel::Distribution* ContentModel::Distribution() const {
    return _campaign->Distribution() ? &*_campaign->Distribution() : nullptr;
}

// Seconds left, never negative: with an end of 1000, a clock of 940 gives 60 and a clock of 1005
// gives 0. Without a distribution the end counts as 0, which also gives 0.
std::int64_t ContentModel::Countdown() const {
    const auto* distribution = Distribution();
    const std::int64_t till = distribution ? distribution->MainTill() : 0;
    return std::max<std::int64_t>(0, till - ContentRecord::Now());
}

// The end second itself still counts as running: with an end of 1000, a clock of 1000 gives false
// although Countdown is already 0, and 1001 gives true. Without a distribution the end is 0, so
// the model counts as expired.
bool ContentModel::IsExpired() const {
    const auto* distribution = Distribution();
    const std::int64_t till = distribution ? distribution->MainTill() : 0;
    return till < ContentRecord::Now();
}

Task<bool> ContentModel::OnInitialize() {
    co_return true;
}

Task<bool> ContentModel::Initialize() {
    // Keeps the model alive across the awaits below; the model must already be owned by a
    // shared_ptr.
    auto self = shared_from_this();
    try {
        if (auto located = AssetSystemToolkit::Locate(self->Content(),
                                                      std::string(Core::Common::AtlasProvider::AtlasType))) {
            std::vector<std::string> ids;
            for (const auto& location : *located) ids.push_back(location.internalId);
            auto atlases = Core::Common::SpriteAtlasProvider::Instance();
            if (!ids.empty() && atlases)
                atlases->Register(std::make_shared<Core::Common::AtlasProvider>(self->ID(), ids));
        }
        if (self->_config && self->_config->LocalizationConfig() && self->_localization) {
            auto provider = std::make_shared<Core::Localization::LocalizationProvider>(
                self->ID(), std::make_shared<const Core::Localization::LocalizationConfig>(
                                *self->_config->LocalizationConfig()));
            co_await self->_localization->Register(provider);
        }
        if (self->_config && self->_config->AudioConfig() && self->_audio) {
            auto audio = std::make_shared<Core::Audio::AudioConfig>(*self->_config->AudioConfig());
            co_await self->_audio->Register(self->ID(), audio, {});
        }
        // The subclass hook comes after the registrations, so it can build on the atlases, texts
        // and audio.
        const bool ready = co_await self->OnInitialize();
        if (!ready) {
            self->LogWarning(
                fmt::format("{0} (v{1}) - Initialization failure!", self->ID(), self->Version()));
            // Nothing else will dispose a model that never initialised: undo what it
            // registered and end its initiation, so no waiter is left behind.
            self->Unregister();
            self->_initiation->TrySetCanceled();
            self->ReleaseConfig();
            co_return false;
        }
    } catch (...) {
        // A throw may come after only some of the registrations; Unregister goes through all three
        // services, so the point of failure needs no tracking.
        self->Unregister();
        self->_initiation->TrySetCanceled();
        self->ReleaseConfig();
        throw;
    }
    self->Log(fmt::format("{0} (v{1}) - Initialization success!", self->ID(), self->Version()));
    // A record restored as already activated keeps its timestamp and status, and neither the hook
    // nor the tracking runs a second time.
    if (!self->_record->IsActivated()) {
        self->_record->Activate(ContentStatus::Initial);
        self->OnActivate();
        if (auto* tracker = self->Tracker()) tracker->Track("activate", *self);
    }
    // Resolved only after activation, so whoever awaits the initiation finds the record activated.
    self->_initiation->TrySetResult();
    if (self->_cancellation) self->Observe(self->_cancellation->Token()).Forget();
    co_return true;
}

// Expiry is tested before the first delay, so a model already past its end completes at once. The
// loop holds the model alive until the record completes or the wait is cancelled.
Task<> ContentModel::Observe(CancellationToken token) {
    auto self = shared_from_this();
    while (!self->_record->IsCompleted()) {
        if (self->IsExpired()) {
            self->Complete(ContentStatus::Timeout);
            break;
        }
        co_await Engine::Tasks::Delay(1.0, token);
    }
}

bool ContentModel::Validate(std::shared_ptr<Core::Quorrel::Campaign> campaign) {
    if (!campaign) return false;
    if (campaign->Status() == QuorrelStatus::DEACTIVATED) {
        Complete(ContentStatus::Failure);
        return false;
    }
    if (campaign->Status() == QuorrelStatus::HIDDEN) {
        Destroy();
        return false;
    }
    // Compared before SetCampaign replaces the held campaign, otherwise the two versions would
    // always be equal.
    const bool newer = _campaign->Version() < campaign->Version();
    // Outside Fast mode a newer version is not adopted: holding 3 and receiving 4 keeps 3, sets
    // the archaic flag and returns true. In Fast mode 4 is taken over and true is returned as
    // well. Receiving 3 again swaps in the new campaign object and returns false.
    if (newer && AssetSystemToolkit::PlayMode() != AssetSystemPlayMode::Fast) {
        _archaic = true;
    } else {
        SetCampaign(std::move(campaign));
    }
    OnValidate();
    return newer;
}

// The first completion wins; a later call changes neither status nor timestamp. The record is
// stamped before the hook and the tracker run, so both see a completed model, and waiters are
// released last.
void ContentModel::Complete(ContentStatus status) {
    if (_record->IsCompleted()) return;
    _record->Complete(status);
    OnComplete(status);
    if (auto* tracker = Tracker()) tracker->Track("complete", *this);
    _completion->TrySetResult();
}

// Only signals cancellation; registrations and config stay in place until Dispose. After Dispose
// the source is gone and this does nothing.
void ContentModel::Destroy() {
    if (_cancellation) _cancellation->Cancel();
}

void ContentModel::Unregister() {
    if (auto atlases = Core::Common::SpriteAtlasProvider::Instance()) atlases->Unregister(ID());
    if (_localization) _localization->Unregister(ID());
    if (_audio) _audio->Unregister(ID());
}

void ContentModel::ReleaseConfig() {
    Engine::Assets::AssetSystem::Instance().ReleaseSafe(_configHandle);
    // Cleared so that a later call, such as Dispose after a failed Initialize, doesn't release the
    // same handle twice.
    _configHandle = {};
}

Task<> ContentModel::Dispose() {
    auto self = shared_from_this();
    if (self->_disposed) co_return;
    if (self->_mutex > 0) {
        std::weak_ptr<ContentModel> weak = self;
        std::function<bool()> released = [weak] {
            auto held = weak.lock();
            return !held || held->_mutex == 0;
        };
        co_await Engine::Tasks::WaitUntil(released);
    }
    // Tested again because another Dispose call may have finished while this one waited for the
    // mutex.
    if (self->_disposed) co_return;
    self->Unregister();
    self->OnDispose();
    if (self->_cancellation) {
        // Moved out first, so code that runs during the cancellation and calls Destroy finds no
        // source to cancel again.
        auto cancellation = std::move(self->_cancellation);
        cancellation->Cancel();
        cancellation->Dispose();
    }
    self->ReleaseConfig();
    self->_disposed = true;
    self->Log(fmt::format("{0} (v{1}) - Disposed!", self->ID(), self->Version()));
}

}  // namespace Game::ExportedContent
