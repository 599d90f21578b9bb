#pragma once

#include "Core/Common/Assets/TemplateReference.h"

namespace Game::Quillon {

// The goals popup, built in code in the look of the game.
class GoalsPopupTemplates {
public:
    GoalsPopupTemplates() = delete;

    // Registers the popup under GoalsPopupModel::Address (again after a registry reset); its
    // goal list makes the fill goal's item from `fillItem` and every other goal's from `item`
    // (invalid references: the list stays empty).
    static void Register(Core::Common::TemplateReference fillItem = {},
                         Core::Common::TemplateReference item = {});
};

}  // namespace Game::Quillon
