/*
 * Gives feature models of extended campaigns what the kind has in common: its tracker, its log
 * prefix and access to the config's reference. Config and record types are template parameters, so
 * a feature can put its own in place of the defaults. The tracker arrives through Inject, after
 * construction.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/ExportedContent/ContentModel.h"
#include "Game/ExtendedContent/ECConfig.h"
#include "Game/ExtendedContent/ECRecord.h"
#include "Game/ExtendedContent/ECTracker.h"

namespace Game::ExtendedContent {

// Lets code read the reference without knowing the model's config and record types.
class IECModel {
public:
    virtual ~IECModel() = default;
    virtual std::string Reference() const = 0;
};

// Base of every feature model that lives on a extended campaign.
template <class TConfig = ECConfig, class TRecord = ECRecord>
class ECModel : public Game::ExportedContent::ContentModelOf<TConfig, TRecord>, public IECModel {
    using Base = Game::ExportedContent::ContentModelOf<TConfig, TRecord>;

public:
    using Base::Base;

    // An override in a feature model has to call this one, or the model has no tracker.
    void Inject(Engine::Container::Injector& injector) override {
        Base::Inject(injector);
        _tracker = injector.TryGet<ECTracker>();
    }
    // Yields an empty string when there is no typed config, so callers need no null check.
    std::string Reference() const override {
        auto config = this->TypedConfig();
        return config ? config->Reference() : std::string();
    }

protected:
    // The model keeps ownership; the pointer is null before Inject or when the container offers no
    // tracker.
    Game::ExportedContent::ContentTracker* Tracker() override { return _tracker.get(); }
    void Log(const std::string& message) const override { Engine::Log::Info("[EC] " + message); }
    void LogWarning(const std::string& message) const override { Engine::Log::Warning("[EC] " + message); }

private:
    std::shared_ptr<ECTracker> _tracker;
};

}  // namespace Game::ExtendedContent
