#pragma once

#include <utility>

#include "Core/UI/Windows/AbstractAlertWindowModel.h"

namespace Core::UI {

// An alert whose confirm button waits for the typed confirmation word.
class ConfirmWindowModel final : public AbstractAlertWindowModel {
public:
    static constexpr const char* Address = "UI/Common/Alerts/ConfirmWindow";

    ConfirmWindowModel(Text title, Text description)
        : AbstractAlertWindowModel(Address, std::move(title), std::move(description)) {}
};

}  // namespace Core::UI
