#pragma once

#include <memory>

#include "Core/UI/Windows/Window.h"
#include "Game/Quit/QuitWindowModel.h"

namespace Core::Analytics {
class QAN;
}

namespace Game::Quit {

// "Yes" leaves the game, "No", the close button, the veil and the back key stay. Its open,
// hide and confirmation are reported with the source.
class QuitWindow final : public Core::UI::Window<QuitWindowModel> {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetAnalytics(std::shared_ptr<Core::Analytics::QAN> analytics) { _analytics = std::move(analytics); }

    void Exit();
    void Stay();

protected:
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideCompletion(Engine::Tasks::CancellationToken token) override;

private:
    void Track(const char* event) const;

    std::shared_ptr<Core::Analytics::QAN> _analytics;
};

}  // namespace Game::Quit
