#pragma once

#include <string>
#include <utility>

#include "Core/UI/Base/UIModel.h"

namespace Game::Advisor {

// Base of every pointer model: only the view's template address.
class AdvisorModel : public Core::UI::UIModel {
protected:
    explicit AdvisorModel(std::string viewAddress) : UIModel(std::move(viewAddress)) {}
};

}  // namespace Game::Advisor
