#pragma once

#include <memory>

#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/UI/Window.h"
#include "Game/Lives/LivesRestoreWindowModel.h"

namespace Core::Items {
class TransactionEvent;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Game::Lives {

class LivesManager;

// The parts of the restore window's template.
struct LivesRestoreViews {
    std::shared_ptr<Engine::UI::Text> currentCount;
    std::shared_ptr<Engine::UI::Text> restoreCount;
    std::shared_ptr<Engine::UI::Text> restorePrice;
    std::shared_ptr<Engine::UI::Text> timer;
    // Coloured by the button mode: positive while lives are missing.
    std::shared_ptr<Engine::UI::Image> buttonFace;
};

// The offer to refill the missing lives: the counts, the price and the time to the next
// life, refreshed on every lives transaction while it is open (each refresh logs
// "lives_restore_display"). Its button pays and closes.
class LivesRestoreWindow final : public Core::UI::Window<LivesRestoreWindowModel>,
                                 public Core::Events::IEventListener,
                                 public Core::Events::HandlesEvents<LivesRestoreWindow> {
public:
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

private:
    std::shared_ptr<LivesManager> _lives;
    LivesRestoreViews _views;
};

}  // namespace Game::Lives
