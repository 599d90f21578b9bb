/*
 * Plays a box's damage as a chain of skeleton clips, run by one coroutine that rereads the model
 * after each clip. While _updating is set no second walk starts, so a hit taken during a clip
 * lengthens the running walk instead.
 */
#include "Game/Quillon/View/Mechanics/BoxMechanicView.h"

#include <fmt/format.h>

#include "Engine/Tasks/Awaitables.h"

namespace Game::Quillon {

void BoxMechanicView::OnModelSet() {
    _currentDurability = Model()->Durability();
    _connection = Model()->OnDamaged().Connect([this] { PlayDamageAnimation(); });
    // The shown durability was just set to the model's, so this goes straight to the idle loop.
    PlayDamageAnimation();
}

void BoxMechanicView::PlayDamageAnimation() {
    // A walk already running catches up with the model by itself.
    if (_updating) return;
    UpdateState(SharedFromThis<BoxMechanicView>()).Forget();
}

Engine::Tasks::Task<> BoxMechanicView::UpdateState(std::weak_ptr<BoxMechanicView> weak) {
    for (;;) {
        auto self = weak.lock();
        if (!self || !self->Model()) co_return;
        auto skeleton = self->_skeleton.lock();
        const int durability = self->Model()->Durability();
        // With 3 shown and 1 in the model, the walk plays Unboxing3, then Unboxing2, then loops
        // Idle1.
        if (!skeleton || durability >= self->_currentDurability) {
            if (skeleton) skeleton->SetAnimation(0, fmt::format("Idle{}", durability), true);
            self->_updating = false;
            co_return;
        }
        const std::string clip = fmt::format("Unboxing{}", self->_currentDurability);
        skeleton->SetAnimation(0, clip, false);
        --self->_currentDurability;
        self->_updating = true;
        const float duration = skeleton->AnimationDuration(clip);
        // Both strong references are dropped before the wait, or the coroutine would keep the view
        // and its skeleton alive through the clip.
        self.reset();
        skeleton.reset();
        co_await Engine::Tasks::Delay(duration);
    }
}

Engine::Tasks::Task<> BoxMechanicView::DestroyViewAsync() {
    // Unlike the walk above, this holds the view until the clip has ended.
    const auto self = SharedFromThis<BoxMechanicView>();
    auto skeleton = _skeleton.lock();
    if (!skeleton) co_return;
    skeleton->SetAnimation(0, "Unboxing1", false);
    co_await Engine::Tasks::Delay(skeleton->AnimationDuration("Unboxing1"));
}

}  // namespace Game::Quillon
