#pragma once

#include <string>
#include <vector>

#include "Core/Interface/Requirements/RequirementList.h"
#include "Core/Interface/Triggers/TriggerData.h"
#include "Core/RemoteConfig/RemoteConfig.h"
#include "Core/RemoteConfig/RemoteConfigSettings.h"

namespace Game::RateUs {

// The rate-us prompt's remote configuration: triggers and requirements, which nothing reads
// yet (what opens the window by itself is still open).
class RateUsConfig final : public Core::RemoteConfig::RemoteConfig<RateUsConfig> {
public:
    const std::vector<Core::Interface::Triggers::TriggerData>& Triggers() const { return _triggers; }
    const Core::Interface::Requirements::RequirementList& Requirements() const { return _requirements; }

    template <class V>
    void Describe(V& v) {
        HashObject::Describe(v);
        v("Triggers", _triggers);
        v("Requirements", _requirements, Core::Interface::Requirements::JsonConverterRequirementList());
    }

private:
    std::vector<Core::Interface::Triggers::TriggerData> _triggers;
    Core::Interface::Requirements::RequirementList _requirements;
};

// The rate-us asset: its configuration (remote key "RateUsConfig:RateUsConfig"), the level
// range and the two windows' templates; an empty tech-support template skips that window.
class RateUsSettings final : public Core::RemoteConfig::RemoteConfigSettings<RateUsConfig> {
public:
    static constexpr const char* DefaultRateUsWindow = "RateUs/Screens/RateUsWindow";
    static constexpr const char* DefaultTechSupportWindow = "RateUs/Screens/TechSupportWindow";

    std::string Key() const override { return RemoteConfigSettings::Key() + ":RateUsConfig"; }
    int LevelRange() const { return _levelRange; }
    const std::string& RateUsWindow() const { return _rateUsWindow; }
    const std::string& TechSupportWindow() const { return _techSupportWindow; }
    void SetTechSupportWindow(std::string address) { _techSupportWindow = std::move(address); }

    template <class V>
    void Describe(V& v) {
        RemoteConfigSettings::Describe(v);
        v("LevelRange", _levelRange);
        v("RateUsWindow", _rateUsWindow);
        v("TechSupportWindow", _techSupportWindow);
    }

private:
    int _levelRange = 20;
    std::string _rateUsWindow = DefaultRateUsWindow;
    std::string _techSupportWindow = DefaultTechSupportWindow;
};

}  // namespace Game::RateUs
