/*
 * Stops a carousel's automatic advance while window events call for it: the handler table maps the
 * show event to a lock and the hide event to an unlock. Both handlers look the carousel up afresh
 * and do nothing without one.
 */
#include "Core/UI/Windows/CarouselWindowLock.h"

#include "Core/Events/HandlerTable.h"
#include "Core/UI/Lists/InfiniteScroll.h"
#include "Engine/Scene/GameObject.h"

namespace Core::UI {

void CarouselWindowLock::DeclareHandlers(Core::Events::HandlerTable<CarouselWindowLock>& t) {
    t.On(WindowShowInitiation, &CarouselWindowLock::OnWindowShow)
        .On(WindowHideCompletion, &CarouselWindowLock::OnWindowHidden);
}

// A carousel set explicitly wins over the one on this object. The test of this object comes first,
// because GetComponent must not run on a destroyed one.
std::shared_ptr<InfiniteScroll> CarouselWindowLock::Scroll() const {
    if (!Engine::Scene::IsAlive(this)) return nullptr;
    auto scroll = _scroll.lock();
    if (!scroll) scroll = GetComponent<InfiniteScroll>();
    return scroll && Engine::Scene::IsAlive(scroll.get()) ? scroll : nullptr;
}

void CarouselWindowLock::OnWindowShow() {
    if (auto scroll = Scroll()) scroll->LockAutoScroll();
}

void CarouselWindowLock::OnWindowHidden() {
    if (auto scroll = Scroll()) scroll->UnlockAutoScroll();
}

}  // namespace Core::UI
