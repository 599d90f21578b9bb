/*
 * Fills a popup row once when it is initialised, with no subscription, so later progress does not
 * change it. Each part is set on its own, and a missing widget skips only that part.
 */
#include "Game/Quillon/UI/Hud/GoalItemView.h"

#include <string>

#include "Core/Localization/LocalizationModule.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Quillon/Goals/GoalDescription.h"
#include "Game/Quillon/Goals/ICountableGoalController.h"

namespace Game::Quillon {

Engine::Tasks::Task<> GoalItemView::OnInitialize(Engine::Tasks::CancellationToken) {
    const auto& controller = Model();
    if (auto icon = _icon.lock(); Engine::Scene::IsAlive(icon)) {
        auto sprite = controller ? controller->GoalIcon() : nullptr;
        icon->SetSprite(sprite);
        icon->SetEnabled(sprite != nullptr);
    }
    if (auto description = _description.lock(); Engine::Scene::IsAlive(description))
        GoalDescription::Show(*description, controller.get());
    if (auto amount = _amount.lock(); Engine::Scene::IsAlive(amount)) {
        // Casting a null controller gives null too, so it takes the same path as a goal that does
        // not count: the label is cleared. Target 10 with counter 3 shows "7".
        const auto* countable = dynamic_cast<const ICountableGoalController*>(controller.get());
        amount->SetText(countable ? std::to_string(countable->Target() - countable->Counter())
                                  : std::string());
    }
    return Engine::Tasks::CompletedTask();
}

}  // namespace Game::Quillon
