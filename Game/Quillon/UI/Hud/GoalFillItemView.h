#pragma once

#include <memory>

#include "Core/UI/Lists/ListViewComponent.h"
#include "Game/Quillon/Goals/GoalController.h"

namespace Core::UI {
class ProgressBar;
}
namespace Engine::UI {
class Text;
}

namespace Core::Localization {
class LocalizationModule;
}

namespace Game::Quillon {

// The fill goal in the goals popup: its line in words, the target as "{0}%" and a bar standing
// at it.
class GoalFillItemView final : public Core::UI::ListViewComponent<std::shared_ptr<GoalController>> {
public:
    // Held weakly: they live in the view's tree.
    void SetViews(const std::shared_ptr<Engine::UI::Text>& amount,
                  const std::shared_ptr<Core::UI::ProgressBar>& bar) {
        _amount = amount;
        _progressBar = bar;
    }

    // The goal's line in words ("Clean 80% of the floor"); held weakly as well.
    void SetDescription(const std::shared_ptr<Core::Localization::LocalizationModule>& description) {
        _description = description;
    }

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Core::Localization::LocalizationModule> _description;
    std::weak_ptr<Engine::UI::Text> _amount;
    std::weak_ptr<Core::UI::ProgressBar> _progressBar;
};

}  // namespace Game::Quillon
