#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IInjectable.h"

namespace Core::UI {
class WindowModel;
}

namespace Game::Advisor {

class TutorialCoverFade;

// Whether something stands over a tutorial pointer or hint of the level: a window opened after
// the view began to show, from the request of the window's view until its hide has completed,
// or a cover added by the game (a playing full-screen ad, over everything). A pointer shown on
// a window (the lose screen's revive hint) is therefore covered only by the windows opened over
// it. One per level scene; the views ask it every frame and draw nothing while covered, so they
// keep their place and animation and show again when the last cover goes. Main thread only.
class TutorialCover final : public Core::Events::HandlesEvents<TutorialCover>,
                            public Engine::Container::IInjectable {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<TutorialCover>& t);
    void Inject(Engine::Container::Injector&) override {}

    // A cover of the game's own, over every view, asked on every query.
    void AddCover(std::function<bool()> covers);
    // A view to apply the cover to when a window opens or closes (its frame updates may be
    // stopped then); kept weakly.
    void AddView(const std::shared_ptr<TutorialCoverFade>& view);
    // The number of windows opened so far: a view takes it when it begins to show.
    std::uint64_t Now() const { return _opened; }
    // A window opened after `since` is still open, or a cover of the game's is on.
    bool IsCovered(std::uint64_t since);

    void OnWindowOpening(const std::shared_ptr<Core::UI::WindowModel>& model);
    void OnWindowClosed(const std::shared_ptr<Core::UI::WindowModel>& model);

private:
    void ApplyToViews();

    std::vector<std::weak_ptr<TutorialCoverFade>> _views;
    struct Window {
        // Weak: the window manager owns its models; a model it dropped covers nothing.
        std::weak_ptr<Core::UI::WindowModel> model;
        std::uint64_t opened = 0;
    };
    std::vector<Window> _windows;
    std::uint64_t _opened = 0;
    std::vector<std::function<bool()>> _covers;
};

}  // namespace Game::Advisor
