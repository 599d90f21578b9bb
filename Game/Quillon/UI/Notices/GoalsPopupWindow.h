#pragma once

#include <memory>

#include "Core/Common/Assets/TemplateReference.h"
#include "Core/UI/Windows/Window.h"
#include "Game/Quillon/UI/Notices/GoalsPopupModel.h"
#include "Game/Quillon/UI/Notices/LevelIntros.h"

namespace Core::Localization {
class LocalizationModule;
}
namespace Core::UI {
class ListView;
class StateViewContainer;
class WindowManager;
}  // namespace Core::UI
namespace Engine::UI {
class Text;
}
namespace Game::Interface::Progression {
class IProgressionManager;
}

namespace Game::Quillon {

class GoalController;
class GoalsManager;

// The popup that opens every level: the level's number as the player counts it, its
// difficulty, its time limit when it has one and one item per goal. It hides by itself
// QuillonGameContext::TimeToShowGoal seconds of game time after its goals have spawned; the
// close control, the veil and the back key hide it earlier.
class GoalsPopupWindow : public Core::UI::Window<GoalsPopupModel> {
public:
    struct Views {
        std::shared_ptr<Core::UI::StateViewContainer> difficulty;
        std::shared_ptr<Core::UI::ListView> goals;
        std::shared_ptr<Core::Localization::LocalizationModule> level;
        std::shared_ptr<Engine::UI::Text> timer;
        std::shared_ptr<Engine::Scene::GameObject> timerBlock;
        // The line that names what the level brings new; hidden on a level without one.
        std::shared_ptr<Core::Localization::LocalizationModule> intro;
    };

    // Shows the popup for the level through the window queue; completes once it has hidden
    // (at once when no window manager is given).
    static Engine::Tasks::Task<> Open(std::shared_ptr<Core::UI::WindowManager> windows, int levelTime,
                                      Game::Interface::Levels::Difficulty difficulty);

    void Inject(Engine::Container::Injector& injector) override;

    // Held weakly: they live in the window's tree.
    void SetViews(const Views& views);
    // The item templates of the fill goal and of every other goal.
    void SetGoalItemTemplates(Core::Common::TemplateReference fillItem,
                              Core::Common::TemplateReference item) {
        _goalFillItemView = std::move(fillItem);
        _goalItemView = std::move(item);
    }

    void SetIntros(LevelIntros intros) { _intros = std::move(intros); }

    // The fill goal's template for a fill goal, the common one for any other or none.
    Core::Common::TemplateReference GetAssetReference(
        const std::shared_ptr<GoalController>& controller) const;

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;

private:
    Engine::Tasks::Task<> AutoHide();

    std::shared_ptr<Game::Interface::Progression::IProgressionManager> _progression;
    std::shared_ptr<GoalsManager> _goalsManager;
    std::weak_ptr<Core::UI::StateViewContainer> _stateViewContainer;
    std::weak_ptr<Core::UI::ListView> _goals;
    std::weak_ptr<Core::Localization::LocalizationModule> _levelText;
    std::weak_ptr<Engine::UI::Text> _timerText;
    std::weak_ptr<Engine::Scene::GameObject> _timerBlock;
    std::weak_ptr<Core::Localization::LocalizationModule> _introText;
    LevelIntros _intros;
    Core::Common::TemplateReference _goalFillItemView;
    Core::Common::TemplateReference _goalItemView;
};

}  // namespace Game::Quillon
