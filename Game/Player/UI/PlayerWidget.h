#pragma once

#include <memory>
#include <string>

#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/UI/Hud/Widget.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::Items {
class TransactionEvent;
}
namespace Core::UI {
class UITutorialLocker;
class WindowEvent;
class WindowManager;
}  // namespace Core::UI
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Image;
}

namespace Game::Player {
class AvatarConfig;
class FrameConfig;
class PlayerManager;
}  // namespace Game::Player

namespace Game::Player::UI {

// The home HUD's player button: the avatar in its frame, a dot while some owned avatar or
// frame is new; a tap opens the player window unless the tutorial locks it.
class PlayerWidget final : public Core::UI::Widget,
                           public Core::Events::IEventListener,
                           public Core::Events::HandlesEvents<PlayerWidget> {
public:
    static constexpr const char* Id = "PlayerWidget";

    static void DeclareHandlers(Core::Events::HandlerTable<PlayerWidget>& t);
    void Inject(Engine::Container::Injector& injector) override;
    std::string ID() const override { return Id; }

    // Held weakly: they live in the widget's own tree; each may be missing.
    void SetViews(const std::shared_ptr<Engine::UI::Image>& avatar,
                  const std::shared_ptr<Engine::UI::Image>& frame,
                  const std::shared_ptr<Engine::Scene::GameObject>& notificator);

    void OnPlayerUpdate();
    void OnWindowHide(const Core::UI::WindowEvent& event);
    void OnTransactionComplete(const Core::Items::TransactionEvent& event);
    void OnClick();

    bool IsNotificatorVisible() const;

    bool IsListenerActive() const override;
    bool IsListenerKilled() const override { return !IsListenerActive(); }

protected:
    void OnDestroy() override;

private:
    Engine::Tasks::Task<> Initialize();
    void ShowNew();

    std::shared_ptr<PlayerManager> _player;
    std::shared_ptr<Core::UI::WindowManager> _windows;
    std::shared_ptr<Core::UI::UITutorialLocker> _locker;
    std::shared_ptr<AvatarConfig> _avatars;
    std::shared_ptr<FrameConfig> _frames;
    std::weak_ptr<Engine::UI::Image> _avatar;
    std::weak_ptr<Engine::UI::Image> _frame;
    std::weak_ptr<Engine::Scene::GameObject> _notificator;
    // The running load of the images; a new load or the widget's end cancels it.
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _loading;
};

}  // namespace Game::Player::UI
