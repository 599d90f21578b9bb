#pragma once

#include <string>

#include "Core/HardSoftUpdate/HardSoftUpdateConfig.h"
#include "Core/Interface/Requirements/RequirementList.h"
#include "Core/RemoteConfig/RemoteConfigSettings.h"

namespace Core::HardSoftUpdate {

// The update prompt's asset: its default configuration (remote key "HardSoftUpdateConfig"),
// the requirements the prompt waits for and the window template's address.
class HardSoftUpdateSettings final : public Core::RemoteConfig::RemoteConfigSettings<HardSoftUpdateConfig> {
public:
    static constexpr const char* DefaultWindow = "HardSoftUpdate/Screens/UpdateWindow";

    const Core::Interface::Requirements::RequirementList& Requirements() const { return _requirements; }
    const std::string& WindowAsset() const { return _windowAsset; }
    void SetWindowAsset(std::string address) { _windowAsset = std::move(address); }

    template <class V>
    void Describe(V& v) {
        RemoteConfigSettings::Describe(v);
        v("_requirements", _requirements, Core::Interface::Requirements::JsonConverterRequirementList());
        v("_windowAsset", _windowAsset);
    }

private:
    Core::Interface::Requirements::RequirementList _requirements;
    std::string _windowAsset = DefaultWindow;
};

}  // namespace Core::HardSoftUpdate
