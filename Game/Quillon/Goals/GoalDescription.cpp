/*
 * Words a goal for the player from its config's description key and the controller's target. Of
 * picks the number by testing the controller's class, and Show hands the result to a label.
 */
#include "Game/Quillon/Goals/GoalDescription.h"

#include <cmath>
#include <string>

#include "Core/Localization/LocalizationModule.h"
#include "Game/Quillon/Goals/FillGoalController.h"
#include "Game/Quillon/Goals/GoalController.h"
#include "Game/Quillon/Goals/ICountableGoalController.h"

namespace Game::Quillon {

std::optional<Core::Interface::Localization::LocalizationText> GoalDescription::Of(
    const GoalController& controller) {
    const auto& config = controller.Config();
    if (!config || config->Description().empty()) return std::nullopt;
    std::string key = config->Description();
    if (const auto* fill = dynamic_cast<const FillGoalController*>(&controller)) {
        // Rounds to the nearest whole percent: a target of 0.5 gives 50, and a product just under
        // a whole number is not cut to the one below.
        const auto percent = static_cast<long>(std::lround(fill->Target() * 100.f));
        return Core::Interface::Localization::LocalizationText(std::move(key), {percent});
    }
    if (const auto* countable = dynamic_cast<const ICountableGoalController*>(&controller)) {
        const int target = countable->Target();
        // The number is still passed with the singular key, so its text may use it or not.
        if (target == 1) key += ".one";
        return Core::Interface::Localization::LocalizationText(std::move(key), {target});
    }
    return Core::Interface::Localization::LocalizationText(std::move(key));
}

void GoalDescription::Show(Core::Localization::LocalizationModule& label, const GoalController* controller) {
    // A null controller takes the same path as a goal without a description, so the label is
    // cleared and keeps no earlier goal's text.
    const auto words = controller ? Of(*controller) : std::nullopt;
    if (words)
        label.UpdateKey(*words);
    else
        label.UpdateText({});
}

}  // namespace Game::Quillon
