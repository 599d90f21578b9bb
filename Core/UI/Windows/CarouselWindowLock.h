#pragma once

#include <memory>

#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"

namespace Core::Events {
template <class T>
class HandlerTable;
}

namespace Core::UI {

class InfiniteScroll;

// Beside a carousel that a screen hosts (the shop's bundles, the offer teasers): its
// automatic advance stops when any window begins to show and may resume once a window has
// hidden. Listens from its injection on; the carousel is the one on its own object unless set.
class CarouselWindowLock final : public Engine::Scene::Component,
                                 public Engine::Container::IInjectable,
                                 public Core::Events::HandlesEvents<CarouselWindowLock> {
public:
    static constexpr const char* WindowShowInitiation = "WindowEvent.SHOW_INITIATION";
    static constexpr const char* WindowHideCompletion = "WindowEvent.HIDE_COMPLETION";

    void Inject(Engine::Container::Injector&) override {}
    static void DeclareHandlers(Core::Events::HandlerTable<CarouselWindowLock>& t);

    void SetScroll(const std::shared_ptr<InfiniteScroll>& scroll) { _scroll = scroll; }

    void OnWindowShow();
    void OnWindowHidden();

private:
    std::shared_ptr<InfiniteScroll> Scroll() const;

    // In the host's tree.
    std::weak_ptr<InfiniteScroll> _scroll;
};

}  // namespace Core::UI
