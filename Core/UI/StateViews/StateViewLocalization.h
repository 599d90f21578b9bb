#pragma once

#include <string>
#include "Core/UI/StateViews/StateView.h"

#include "Core/Localization/LocalizationModule.h"

namespace Core::UI {

class StateViewLocalizationData : public StateViewData {
public:
    std::string Key;
};

// Sets a localized label's key and re-localizes it without parameters.
class StateViewLocalization final
    : public StateView<Core::Localization::LocalizationModule, StateViewLocalizationData> {
protected:
    void Apply(Core::Localization::LocalizationModule& target,
               const StateViewLocalizationData& data) override;
};

}  // namespace Core::UI
