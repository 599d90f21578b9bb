/*
 * Declares the base that concrete content kinds derive from, and a typed wrapper over its config
 * and record. The persisted record decides identity, status, activation and completion, while the
 * campaign supplies type, version and end time. Subclasses supply tracking and logging and may
 * override the On hooks, which the base calls at fixed points of Initialize, Complete, Validate
 * and Dispose.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Core/Events/IEventListener.h"
#include "Core/Interface/Content/IContentModel.h"
#include "Engine/Assets/AssetHandle.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Game/ExportedContent/ContentConfig.h"
#include "Game/ExportedContent/ContentRecord.h"

namespace Core::Interface::Localization {
class ILocalizationManager;
}
namespace Core::Interface::Audio {
class IAudioManager;
}

namespace Game::ExportedContent {

class ContentTracker;

// One campaign's content: the campaign as last accepted, its config asset and its record.
// Created by the content factory, initialised, followed and disposed by the content manager.
// Its event handlers run only between the record's activation and its completion.
class ContentModel : public Core::Interface::Content::IContentModel,
                     public Core::Events::IEventListener,
                     public Engine::Container::IInjectable,
                     public std::enable_shared_from_this<ContentModel> {
public:
    using ContentStatus = Core::Interface::Content::ContentStatus;

    ContentModel(std::shared_ptr<Core::Quorrel::Campaign> campaign, std::shared_ptr<ContentConfig> config,
                 std::shared_ptr<ContentRecord> record);
    ~ContentModel() override;

    void Inject(Engine::Container::Injector& injector) override;
    void SetServices(std::shared_ptr<Core::Interface::Localization::ILocalizationManager> localization,
                     std::shared_ptr<Core::Interface::Audio::IAudioManager> audio);

    // Also the key under which atlases, localization and audio are registered and unregistered, so
    // it must stay the same for the model's lifetime.
    const std::string& ID() const override { return _record->ID(); }
    const std::string& Type() const override { return _type; }
    const std::string& Content() const override { return _content; }
    std::int32_t Generation() const override;
    std::int32_t Version() const override;
    ContentStatus Status() const override { return _record->Status(); }
    const std::shared_ptr<Core::Quorrel::Campaign>& Campaign() const override { return _campaign; }
    const Core::Quorrel::Distribution* Distribution() const override;
    std::int64_t Countdown() const override;
    bool IsExpired() const override;
    bool IsEternal() const override { return _config && _config->Eternal(); }
    // Set by Validate when a newer version arrives that the running model can't adopt; it is not
    // reset afterwards.
    bool IsArchaic() const override { return _archaic; }
    bool IsDispose() const override { return _disposed; }
    int Mutex() const override { return _mutex; }
    // A plain setter without counting: holders must raise and lower the value themselves, and
    // Dispose waits until it is exactly zero.
    void SetMutex(int mutex) override { _mutex = mutex; }
    bool IsActivated() const override { return _record->IsActivated(); }
    bool IsCompleted() const override { return _record->IsCompleted(); }
    // Ends as cancelled when Initialize fails or the model is cancelled first, so awaiting code
    // must expect that outcome too.
    Engine::Tasks::Task<> Initiation() const override { return _initiation->Task(); }
    Engine::Tasks::Task<> Completion() const override { return _completion->Task(); }
    Engine::Tasks::Task<bool> Initialize() override;
    bool Validate(std::shared_ptr<Core::Quorrel::Campaign> campaign) override;
    void Complete(ContentStatus status) override;
    void Destroy() override;
    Engine::Tasks::Task<> Dispose() override;

    bool IsListenerActive() const override { return IsActivated() && !IsListenerKilled(); }
    // Disposal silences the listener even if the record was never completed.
    bool IsListenerKilled() const override { return IsCompleted() || _disposed; }

    const std::shared_ptr<ContentConfig>& Config() const { return _config; }
    const std::shared_ptr<ContentRecord>& Record() const { return _record; }
    // The load of the config asset, released with the model.
    void SetConfigHandle(Engine::Assets::AssetHandle handle) { _configHandle = std::move(handle); }

protected:
    // May return null; activation and completion then go untracked.
    virtual ContentTracker* Tracker() = 0;
    // Returning false makes Initialize undo its registrations, release the config and return false
    // itself.
    virtual Engine::Tasks::Task<bool> OnInitialize();
    // Skipped when the record was activated in an earlier run, so setup needed on each run belongs
    // in OnInitialize.
    virtual void OnActivate() {}
    // Runs with the record already completed but before the Completion task resolves.
    virtual void OnComplete(ContentStatus /*status*/) {}
    // Runs also when a newer version was refused, so check IsArchaic before relying on new
    // campaign data. A deactivated or hidden campaign doesn't reach it.
    virtual void OnValidate() {}
    // Runs before the token is cancelled and the config released, so the config can still be used
    // here; the service registrations are already gone.
    virtual void OnDispose() {}
    virtual void Log(const std::string& message) const = 0;
    virtual void LogWarning(const std::string& message) const = 0;

private:
    // Started without being awaited by Initialize; it ends through completion, expiry or the
    // token.
    Engine::Tasks::Task<> Observe(Engine::Tasks::CancellationToken token);
    void Unregister();
    void ReleaseConfig();
    void SetCampaign(std::shared_ptr<Core::Quorrel::Campaign> campaign);

    // Never null: the constructor substitutes a default and Validate rejects null.
    std::shared_ptr<Core::Quorrel::Campaign> _campaign;
    std::shared_ptr<ContentConfig> _config;
    std::shared_ptr<ContentRecord> _record;
    std::string _type;
    std::string _content;
    std::shared_ptr<Core::Interface::Localization::ILocalizationManager> _localization;
    std::shared_ptr<Core::Interface::Audio::IAudioManager> _audio;
    Engine::Assets::AssetHandle _configHandle;
    std::shared_ptr<Engine::Tasks::CompletionSource<>> _initiation;
    std::shared_ptr<Engine::Tasks::CompletionSource<>> _completion;
    // Null once Dispose has run, hence the tests before each use.
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _cancellation;
    bool _archaic = false;
    bool _disposed = false;
    int _mutex = 0;
};

// The typed view of a model for features built on one config and record class.
template <class TConfig, class TRecord>
class ContentModelOf : public ContentModel {
public:
    ContentModelOf(std::shared_ptr<Core::Quorrel::Campaign> campaign, std::shared_ptr<ContentConfig> config,
                   std::shared_ptr<ContentRecord> record)
        : ContentModel(std::move(campaign), std::move(config), std::move(record)) {}

    // Null when the config is missing or of another class; the same holds for the record's class
    // below.
    std::shared_ptr<TConfig> TypedConfig() const { return std::dynamic_pointer_cast<TConfig>(Config()); }
    std::shared_ptr<TRecord> TypedRecord() const { return std::dynamic_pointer_cast<TRecord>(Record()); }
};

}  // namespace Game::ExportedContent
