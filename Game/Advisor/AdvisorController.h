#pragma once

#include "Core/UI/Base/UIController.h"
#include "Game/Advisor/AdvisorModel.h"

namespace Game::Advisor {

// Shows and hides the pointers; a pointer stays until it is hidden or the views are cleared.
class AdvisorController final : public Core::UI::UIController<AdvisorModel> {};

}  // namespace Game::Advisor
