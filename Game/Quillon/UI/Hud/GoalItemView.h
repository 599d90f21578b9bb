#pragma once

#include <memory>

#include "Core/UI/Lists/ListViewComponent.h"
#include "Game/Quillon/Goals/GoalController.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Core::Localization {
class LocalizationModule;
}

namespace Game::Quillon {

// A goal in the goals popup: its icon, its line in words and, for a countable goal, what is
// left to do.
class GoalItemView final : public Core::UI::ListViewComponent<std::shared_ptr<GoalController>> {
public:
    // Held weakly: they live in the view's tree.
    void SetViews(const std::shared_ptr<Engine::UI::Image>& icon,
                  const std::shared_ptr<Engine::UI::Text>& amount) {
        _icon = icon;
        _amount = amount;
    }

    // The goal's line in words ("Clean 80% of the floor"); held weakly as well.
    void SetDescription(const std::shared_ptr<Core::Localization::LocalizationModule>& description) {
        _description = description;
    }

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Core::Localization::LocalizationModule> _description;
    std::weak_ptr<Engine::UI::Image> _icon;
    std::weak_ptr<Engine::UI::Text> _amount;
};

}  // namespace Game::Quillon
