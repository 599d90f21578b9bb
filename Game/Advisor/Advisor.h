#pragma once

#include <type_traits>

#include "Core/UI/Base/UIComponent.h"
#include "Game/Advisor/AdvisorModel.h"

namespace Game::Advisor {

// Base of the pointer views.
template <class TModel>
class Advisor : public Core::UI::UIComponent<TModel> {
    static_assert(std::is_base_of_v<AdvisorModel, TModel>, "an advisor shows advisor models");
};

}  // namespace Game::Advisor
