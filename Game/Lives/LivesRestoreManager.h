#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/Interface/UI/IUILifecycle.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/Task.h"
#include "Game/Interface/Lives/ILivesRestoreManager.h"
#include "Game/Lives/LivesRestoreWindowModel.h"

namespace Core::UI {
class NoticeController;
class NoticeModel;
class WindowManager;
}  // namespace Core::UI
namespace Game::Interface::Bank {
class IBankManager;
}

namespace Game::Lives {

class LivesManager;

// The offer to refill missing lives: a notice when lives are unlimited or full, else the
// restore window, with the shop when the payment fails, until the player restores or
// cancels. After a restore the flow waits for the restored lives (the reward screen's
// closing) before it looks again, so it never offers or charges twice. A restore window that
// cannot show (refused by the window queue, or without a view) is logged and answers as a
// cancel, so the flows that wait on it go on. Main thread only.
class LivesRestoreManager final : public Game::Interface::Lives::ILivesRestoreManager,
                                  public Engine::Container::IInjectable,
                                  public std::enable_shared_from_this<LivesRestoreManager> {
public:
    static constexpr const char* InfiniteLivesNotice = "main.hud.alert.infinite.lives";
    static constexpr const char* FullLivesNotice = "main.hud.alert.full.lives";

    using WindowPresenter = std::function<void(const std::shared_ptr<LivesRestoreWindowModel>&)>;
    using NoticePresenter = std::function<void(const std::shared_ptr<Core::UI::NoticeModel>&)>;

    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<LivesManager> lives, std::shared_ptr<Game::Interface::Bank::IBankManager> bank,
             std::shared_ptr<Core::UI::WindowManager> windows = nullptr,
             std::shared_ptr<Core::UI::NoticeController> notices = nullptr);
    // Where windows and notices show; by default the window manager and notice controller.
    void SetPresenters(WindowPresenter windows, NoticePresenter notices) {
        _windowPresenter = std::move(windows);
        _noticePresenter = std::move(notices);
    }

    Engine::Tasks::Task<> TryRestoreLivesAsync(std::string placement, std::string source) override;
    Engine::Tasks::Task<Game::Interface::Lives::LivesRestoreResult> ShowRestoreWindowAsync(
        std::string source, bool silent) override;

private:
    void ShowWindow(const std::shared_ptr<LivesRestoreWindowModel>& model);
    void ShowNotice(const std::shared_ptr<Core::UI::NoticeModel>& model);

    std::shared_ptr<LivesManager> _lives;
    std::shared_ptr<Game::Interface::Bank::IBankManager> _bank;
    std::shared_ptr<Core::UI::WindowManager> _windows;
    std::shared_ptr<Core::UI::NoticeController> _notices;
    WindowPresenter _windowPresenter;
    NoticePresenter _noticePresenter;
};

}  // namespace Game::Lives
