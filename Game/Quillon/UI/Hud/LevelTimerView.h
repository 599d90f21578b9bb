#pragma once

#include <memory>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Component.h"

namespace Core::UI {
class NoticeController;
class StateViewContainer;
}  // namespace Core::UI
namespace Engine::Animation {
class Animator;
}
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Text;
}
namespace Game::Interface::Quillon {
class IQuillonTimeManager;
}

namespace Game::Quillon {

class QuillonGameContext;

// The level's time left as "m:ss", hidden in a level without a timer. At the first tick with
// 0:10 or less on it (10.99 s) it turns to "Warning" and shows the "core.timer.finish" notice;
// a revive ("CoreGameplayEvent.REVIVE") turns it back to "Normal". It follows the clock's tick
// while it is enabled, through one subscription however often it is enabled, so a disabled or
// destroyed view is never ticked.
class LevelTimerView final : public Engine::Scene::Component,
                             public Engine::Container::IInjectable,
                             public Core::Events::HandlesEvents<LevelTimerView> {
public:
    static constexpr float TIME_TO_HIGHLIGHT = 10.f;
    static constexpr const char* FinishKey = "core.timer.finish";
    static int WARNING();
    static int NORMAL();

    static void DeclareHandlers(Core::Events::HandlerTable<LevelTimerView>& t);
    void Inject(Engine::Container::Injector& injector) override;

    struct Views {
        std::shared_ptr<Engine::UI::Text> timeLeft;
        std::shared_ptr<Core::UI::StateViewContainer> stateViewContainer;
        std::shared_ptr<Engine::Animation::Animator> animator;
        std::shared_ptr<Engine::Scene::GameObject> root;
    };
    // Held weakly: they live in the timer's tree.
    void SetViews(const Views& views);

    void UpdateTimer(float tickLength);
    void UpdateVisibility();
    void OnRevive();

    bool IsWarning() const { return _isWarning; }
    bool IsSubscribed() const { return _tick.Connected(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    int LevelTime() const;

    std::shared_ptr<QuillonGameContext> _context;
    std::shared_ptr<Game::Interface::Quillon::IQuillonTimeManager> _timeManager;
    std::shared_ptr<Core::UI::NoticeController> _noticeController;
    std::weak_ptr<Engine::UI::Text> _timeLeft;
    std::weak_ptr<Core::UI::StateViewContainer> _stateViewContainer;
    std::weak_ptr<Engine::Animation::Animator> _animator;
    std::weak_ptr<Engine::Scene::GameObject> _root;
    Engine::Runtime::Connection _tick;
    bool _injected = false;
    bool _isWarning = false;
};

}  // namespace Game::Quillon
