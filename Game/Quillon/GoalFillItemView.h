#pragma once

#include <memory>

#include "Core/UI/ListViewComponent.h"
#include "Game/Quillon/GoalController.h"

namespace Core::UI {
class ProgressBar;
}
namespace Engine::UI {
class Text;
}

namespace Game::Quillon {

// The fill goal in the goals popup: the target as "{0}%" and a bar standing at it.
class GoalFillItemView final : public Core::UI::ListViewComponent<std::shared_ptr<GoalController>> {
public:
    // Held weakly: they live in the view's tree.
    void SetViews(const std::shared_ptr<Engine::UI::Text>& amount,
                  const std::shared_ptr<Core::UI::ProgressBar>& bar) {
        _amount = amount;
        _progressBar = bar;
    }

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Engine::UI::Text> _amount;
    std::weak_ptr<Core::UI::ProgressBar> _progressBar;
};

}  // namespace Game::Quillon
