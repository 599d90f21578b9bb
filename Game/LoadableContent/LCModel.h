/*
 * Gives feature models on loadable campaigns their common ground: typed access to config and
 * record, the campaign's reference, optional tracking and a log prefix. Injection runs the base
 * first and then looks up the tracker, which the base reaches through Tracker().
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/UI/IInjectionProvider.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/ExportedContent/ContentModel.h"
#include "Game/LoadableContent/LCConfig.h"
#include "Game/LoadableContent/LCRecord.h"
#include "Game/LoadableContent/LCTracker.h"

namespace Game::LoadableContent {

// Free of template parameters, so code can ask a model for its reference without knowing its
// config and record types.
class ILCModel {
public:
    virtual ~ILCModel() = default;
    virtual std::string Reference() const = 0;
};

// Base of every feature model that lives on a loadable campaign.
template <class TConfig = LCConfig, class TRecord = LCRecord>
class LCModel : public Game::ExportedContent::ContentModelOf<TConfig, TRecord>,
                public ILCModel,
                public Core::Interface::UI::IInjectionProvider {
    using Base = Game::ExportedContent::ContentModelOf<TConfig, TRecord>;

public:
    using Base::Base;

    void Inject(Engine::Container::Injector& injector) override {
        Base::Inject(injector);
        _tracker = injector.TryGet<LCTracker>();
    }
    std::string Reference() const override {
        auto config = this->TypedConfig();
        // A model without a config of the expected type answers with an empty reference.
        return config ? config->Reference() : std::string();
    }
    // Offers nothing by default; a feature with UI modules overrides this.
    std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> GetInjections(
        const std::string&) override {
        return {};
    }

protected:
    // Null when no tracker is bound; the model keeps ownership.
    Game::ExportedContent::ContentTracker* Tracker() override { return _tracker.get(); }
    void Log(const std::string& message) const override { Engine::Log::Info("[LC] " + message); }
    void LogWarning(const std::string& message) const override { Engine::Log::Warning("[LC] " + message); }

private:
    std::shared_ptr<LCTracker> _tracker;
};

}  // namespace Game::LoadableContent
