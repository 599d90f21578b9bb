#pragma once

#include <string>
#include <utility>

#include "Core/UI/Windows/AbstractAlertWindowModel.h"

namespace Core::UI {

// The alert in the prompt's template (the quit question and its kind).
class PromptWindowModel final : public AbstractAlertWindowModel {
public:
    static constexpr const char* Address = "UI/Common/Alerts/PromptWindow";

    PromptWindowModel(Text title, Text description)
        : AbstractAlertWindowModel(Address, std::move(title), std::move(description)) {}

    // What asked for the prompt (the quit prompt carries the class that took the back key).
    std::string Source;
};

}  // namespace Core::UI
