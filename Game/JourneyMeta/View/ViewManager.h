#pragma once

#include <memory>

#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Engine::Container {
class Container;
}
namespace Engine::Render {
class Camera;
}
namespace Engine::Scene {
class GameObject;
}

namespace Game::JourneyMeta::View {

class BoardView;
class TokenView;
class ViewConfig;

// Builds the journey map's board and token, keeps the board under the play button and runs
// the walk to the next cell.
class ViewManager final : public Engine::Container::IInjectable,
                          public Core::Events::HandlesEvents<ViewManager>,
                          public std::enable_shared_from_this<ViewManager> {
public:
    static constexpr const char* PlayButtonAnchor = "MetaPlayButton";

    void Inject(Engine::Container::Injector& injector) override;
    static void DeclareHandlers(Core::Events::HandlerTable<ViewManager>& table);

    // Ends when the board and token stand; without a board template at once, with no board.
    Engine::Tasks::Task<> Initialize(int currentLevel, bool hasNewProgress);
    // Every frame: moves the board's root under the play button's anchor when it has moved.
    void UpdateBoardPosition();
    // A board exists and was built with a previous cell.
    bool CanAnimateProgress() const;
    // The walk: token hides, the column scrolls one cell, JourneyEvent.LEVEL_CHANGE, token
    // shows, the new cell activates.
    Engine::Tasks::Task<> AnimateProgress(Engine::Tasks::CancellationToken token);
    void OnShowCompletion();

    const std::shared_ptr<BoardView>& Board() const { return _boardView; }
    const std::shared_ptr<TokenView>& Token() const { return _tokenView; }

private:
    std::weak_ptr<Engine::Container::Container> _instantiator;
    std::shared_ptr<ViewConfig> _viewConfig;
    std::shared_ptr<Engine::Render::Camera> _gameplayCamera;
    std::shared_ptr<Engine::Render::Camera> _uiCamera;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<BoardView> _boardView;
    std::shared_ptr<TokenView> _tokenView;
    float _lastAnchorPosY = 0.f;
};

}  // namespace Game::JourneyMeta::View
