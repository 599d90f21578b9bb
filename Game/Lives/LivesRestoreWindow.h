#pragma once

#include <memory>

#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/UI/Windows/Window.h"
#include "Game/Lives/LivesRestoreWindowModel.h"

namespace Core::Items {
class TransactionEvent;
}
namespace Core::Localization {
class LocalizationModule;
}
namespace Core::UI {
class StateViewContainer;
class Timer;
class WidgetController;
}  // namespace Core::UI
namespace Engine::UI {
class Text;
}

namespace Game::Lives {

class LivesManager;

// The parts of the restore window's template.
struct LivesRestoreViews {
    // The title, worded after the lives held.
    std::shared_ptr<Core::Localization::LocalizationModule> title;
    std::shared_ptr<Engine::UI::Text> currentCount;
    std::shared_ptr<Engine::UI::Text> restoreCount;
    std::shared_ptr<Engine::UI::Text> restorePrice;
    // The countdown to the next life.
    std::shared_ptr<Core::UI::Timer> timer;
    // The restore button's looks by button mode: "Positive" while lives are missing, else
    // "Negative".
    std::shared_ptr<Core::UI::StateViewContainer> button;
    // Disabled in the template: the window's HUD widget settings hold while it is enabled.
    // Weak: it sits on the window's own object, which a strong handle would keep alive.
    std::weak_ptr<Core::UI::WidgetController> controller;
};

// The offer to refill the missing lives: the counts, the price and the time to the next
// life, under a title that asks "out of lives?" only when none is held; refreshed on every
// lives transaction while it is open (each refresh logs "lives_restore_display"). Its button
// pays and closes. While it shows, the HUD's lives counter comes to the front, and stays
// there when the payment failed (the shop opens next).
class LivesRestoreWindow final : public Core::UI::Window<LivesRestoreWindowModel>,
                                 public Core::Events::IEventListener,
                                 public Core::Events::HandlesEvents<LivesRestoreWindow> {
public:
    // The title with no life held, and with some held.
    static constexpr const char* TitleOutOfLives = "livesRestore.title";
    static constexpr const char* TitleRefill = "livesRestore.title.refill";

    void Inject(Engine::Container::Injector& injector) override;
    void SetLives(std::shared_ptr<LivesManager> lives) { _lives = std::move(lives); }
    void SetViews(LivesRestoreViews views) { _views = std::move(views); }
    const LivesRestoreViews& Views() const { return _views; }

    // The restore button.
    void RestoreLives();
    void Refresh();
    void OnTransactionComplete(const Core::Items::TransactionEvent& event);
    static void DeclareHandlers(Core::Events::HandlerTable<LivesRestoreWindow>& t);

    bool IsListenerActive() const override { return Model() != nullptr; }
    bool IsListenerKilled() const override;

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;

private:
    void StartTimer();

    std::shared_ptr<LivesManager> _lives;
    LivesRestoreViews _views;
};

}  // namespace Game::Lives
