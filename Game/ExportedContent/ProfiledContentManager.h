/*
 * Supplies the storage and service side of a content manager, so that a derived kind has little
 * more to add than its campaigns. Services come from the container through Inject or directly
 * through SetServices. Records are reached in two steps: the profile manager yields the TProfile,
 * and that yields the record list for a profile type. A missing profile manager, profile, list or
 * tracker turns the operation into a null result, false or nothing.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Quorrel/QuorrelManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/ExportedContent/ContentManager.h"

namespace Game::ExportedContent {

// A content manager whose records live in one profile record of the player profile, with
// its kind's settings, loader and tracker. The kinds differ in which campaigns they run and
// the tag of their log lines.
template <class TProfile, class TRecord, class TSettings, class TLoader, class TTracker>
class ProfiledContentManager : public ContentManager {
public:
    void Inject(Engine::Container::Injector& injector) override {
        ContentManager::Inject(injector);
        _profiles = injector.TryGet<Core::Interface::Profile::IProfileManager>();
        _quorrel = injector.TryGet<Core::Quorrel::QuorrelManager>();
        // Replaced only by a non-null object, here and in SetServices, because Settings()
        // dereferences the pointer without a check. The default instance from the member
        // initializer stays otherwise.
        if (auto settings = injector.TryGet<TSettings>()) _settings = settings;
        _loader = injector.Get<TLoader>();
        _tracker = injector.TryGet<TTracker>();
    }
    void SetQuorrel(std::shared_ptr<Core::Quorrel::QuorrelManager> quorrel) { _quorrel = std::move(quorrel); }
    // Sets all five services at once without a container. Apart from the settings, a null argument
    // overwrites what was held before.
    void SetServices(std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles,
                     std::shared_ptr<Core::Quorrel::QuorrelManager> quorrel,
                     std::shared_ptr<TSettings> settings, std::shared_ptr<TLoader> loader,
                     std::shared_ptr<TTracker> tracker) {
        _profiles = std::move(profiles);
        _quorrel = std::move(quorrel);
        if (settings) _settings = std::move(settings);
        _loader = std::move(loader);
        _tracker = std::move(tracker);
    }

protected:
    explicit ProfiledContentManager(std::string logTag) : _logTag(std::move(logTag)) {}

    const ContentSettings& Settings() const override { return *_settings; }
    std::shared_ptr<ContentLoader> Loader() const override { return _loader; }
    void TrackStep(const std::string& step, const Core::Quorrel::Campaign& campaign) override {
        if (_tracker) _tracker->Track(step, campaign);
    }
    void Log(const std::string& message) const override { Engine::Log::Info(_logTag + " " + message); }
    void LogWarning(const std::string& message) const override {
        Engine::Log::Warning(_logTag + " " + message);
    }
    // An unknown profile type and an unknown id look the same to the caller: both give null.
    std::shared_ptr<ContentRecord> FindRecord(const std::string& profileType,
                                              const std::string& id) override {
        auto profile = Profile();
        auto list = profile ? profile->Get(profileType) : nullptr;
        return list ? list->Get(id) : nullptr;
    }
    // Uses Fetch where FindRecord uses Get. The record must be a TRecord: for another record class
    // the cast gives null and the result is false, as it is when the list itself refuses the
    // record, for example for an id it already holds.
    bool AddRecord(const std::string& profileType, std::shared_ptr<ContentRecord> record) override {
        auto profile = Profile();
        auto list = profile ? profile->Fetch(profileType) : nullptr;
        auto typed = std::dynamic_pointer_cast<TRecord>(record);
        return list && typed && list->Add(std::move(typed));
    }
    void CleanProfile() override {
        if (auto profile = Profile()) profile->Clean();
    }

    // The campaign service, null until one is given.
    const Core::Quorrel::QuorrelManager* Quorrel() const { return _quorrel.get(); }

private:
    // Asked for anew on each call, so no pointer to the profile is kept between calls and a caller
    // works with whatever profile the manager has at that time.
    std::shared_ptr<TProfile> Profile() const { return _profiles ? _profiles->Get<TProfile>() : nullptr; }

    std::string _logTag;
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profiles;
    std::shared_ptr<Core::Quorrel::QuorrelManager> _quorrel;
    std::shared_ptr<TSettings> _settings = std::make_shared<TSettings>();
    std::shared_ptr<TLoader> _loader;
    std::shared_ptr<TTracker> _tracker;
};

}  // namespace Game::ExportedContent
