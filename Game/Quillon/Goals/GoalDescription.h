#pragma once

#include <memory>
#include <optional>

#include "Core/Interface/Localization/LocalizationText.h"

namespace Core::Localization {
class LocalizationModule;
}

namespace Game::Quillon {

class GoalController;

// A goal's line in words: its kind's description key with what there is to reach (the fill
// goal's share in whole percent, a countable goal's target). A target of exactly 1 takes the
// key's ".one" form, so each language words its singular itself. None when the kind's
// config has no description.
class GoalDescription {
public:
    static std::optional<Core::Interface::Localization::LocalizationText> Of(
        const GoalController& controller);
    // Puts the line on a label's module; a goal without one leaves the label empty.
    static void Show(Core::Localization::LocalizationModule& label, const GoalController* controller);
};

}  // namespace Game::Quillon
