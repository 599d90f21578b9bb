/*
 * Runs the tab switch as one pass: collect the hides, show the target, activate it, then set the
 * sorting layer. Switch works on locked copies of the weakly held buttons, while Activate updates
 * the tabs, the container state and _index, and starts the highlight only when the index changes.
 * The highlight moves in a coroutine of its own, and a cancellation source in _highlightRoutine
 * makes sure a new move ends the one before.
 */
#include "Core/UI/Base/SwitchMenu.h"

#include <algorithm>
#include <string>

#include "Core/UI/Base/AbstractSwitchButton.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/UI/Canvas.h"

namespace Core::UI {

using Engine::Tasks::Task;

const int SwitchMenu::START = Engine::Animation::Animator::StringToHash("Start");
const int SwitchMenu::STOP = Engine::Animation::Animator::StringToHash("Stop");

void SwitchMenu::SetButtons(const std::vector<std::shared_ptr<AbstractSwitchButton>>& buttons,
                            const std::shared_ptr<AbstractSwitchButton>& defaultButton) {
    _buttons.assign(buttons.begin(), buttons.end());
    _default = defaultButton;
    auto self = SharedFromThis<SwitchMenu>();
    for (auto& button : buttons)
        if (button) button->Initialize(self);
    if (defaultButton) defaultButton->Initialize(self);
}

void SwitchMenu::SetViews(const std::shared_ptr<StateViewContainer>& container,
                          const std::shared_ptr<Engine::Scene::RectTransform>& highlight,
                          const std::shared_ptr<Engine::Animation::Animator>& highlightAnimator) {
    _container = container;
    _highlight = highlight;
    _highlightAnimator = highlightAnimator;
}

std::vector<std::shared_ptr<AbstractSwitchButton>> SwitchMenu::Buttons() const {
    std::vector<std::shared_ptr<AbstractSwitchButton>> buttons;
    // A button that is gone stays in the list as null, so the indexes of those after it do not
    // shift. Callers must check each entry.
    for (auto& entry : _buttons) buttons.push_back(entry.lock());
    return buttons;
}

void SwitchMenu::OnEnable() {
    auto fallback = _default.lock();
    if (!fallback) return;
    // Activates the default directly, without Switch: no tab is asked to hide, and neither the
    // container state nor _index is written. With _index still -1, a later Activate of the default
    // counts as a change.
    fallback->SetActive(true);
    HighlightTarget(fallback);
}

void SwitchMenu::OnDestroy() {
    StopHighlight();
}

Task<> SwitchMenu::Switch(std::shared_ptr<AbstractSwitchButton> target) {
    auto self = SharedFromThis<SwitchMenu>();
    std::vector<Task<>> hides;
    bool refused = false;
    // A tab's answer may destroy its neighbours: every button is held for the whole pass.
    auto buttons = self->Buttons();
    for (auto& button : buttons) {
        Task<> task = Engine::Tasks::CompletedTask();
        // A refusal does not end the loop: the remaining tabs are still asked to hide. The target
        // itself and dead buttons are skipped and leave a completed task.
        if (button && button != target && Engine::Scene::IsAlive(button) && !button->Hide(task))
            refused = true;
        hides.push_back(std::move(task));
    }
    if (refused) co_return;
    auto fallback = self->_default.lock();
    // An unlisted target skips Show but is still passed to Activate, which then finds index -1 and
    // deactivates the listed tabs.
    if (target && std::find(buttons.begin(), buttons.end(), target) != buttons.end()) {
        Task<> shown;
        // The task of an accepted Show is not awaited. After a refusal the fallback is activated
        // without a Show, although it may just have been asked to hide.
        if (!target->Show(shown)) target = fallback;
    }
    self->Activate(target);
    if (target != fallback) {
        self->SetSortingLayer(target);
        co_return;
    }
    co_await Engine::Tasks::WhenAll(std::move(hides));
    // The menu may have been destroyed during the wait; self keeps only its memory valid.
    if (Engine::Scene::IsAlive(self)) self->SetSortingLayer(fallback);
}

Task<> SwitchMenu::Return() {
    return Switch(_default.lock());
}

void SwitchMenu::Activate(const std::shared_ptr<AbstractSwitchButton>& target) {
    auto buttons = Buttons();
    for (auto& button : buttons)
        if (button && Engine::Scene::IsAlive(button)) button->SetActive(button == target);
    // With three buttons, the second as target gives "1"; a null or unlisted target gives "-1".
    auto found = std::find(buttons.begin(), buttons.end(), target);
    const int index =
        target && found != buttons.end() ? static_cast<int>(std::distance(buttons.begin(), found)) : -1;
    if (auto container = _container.lock(); container && Engine::Scene::IsAlive(container))
        container->SetState(std::to_string(index));
    // The same index leaves a running highlight move undisturbed, while the looks and the
    // container state above have been written again.
    if (index == _index) return;
    _index = index;
    HighlightTarget(target);
}

void SwitchMenu::SetSortingLayer(const std::shared_ptr<AbstractSwitchButton>& button) {
    if (!button) return;
    if (auto canvas = Canvas(); canvas && Engine::Scene::IsAlive(canvas))
        canvas->SetSortingLayerName(button->SortingLayer());
}

void SwitchMenu::StopHighlight() {
    // Moving the source out empties the member before Cancel runs, so a repeated call finds
    // nothing to stop.
    if (auto routine = std::move(_highlightRoutine)) {
        routine->Cancel();
        routine->Dispose();
    }
}

void SwitchMenu::HighlightTarget(const std::shared_ptr<AbstractSwitchButton>& target) {
    StopHighlight();
    // The old move is already stopped here, even if no new one starts. MoveHighlight uses the
    // highlight without a null check and relies on this test.
    if (!target || !_highlight.lock()) return;
    _highlightRoutine = std::make_shared<Engine::Tasks::CancellationTokenSource>();
    MoveHighlight(target, _highlightRoutine->Token()).Forget();
}

Task<> SwitchMenu::MoveHighlight(std::shared_ptr<AbstractSwitchButton> target,
                                 Engine::Tasks::CancellationToken token) {
    std::weak_ptr<SwitchMenu> weak = SharedFromThis<SwitchMenu>();
    std::weak_ptr<AbstractSwitchButton> weakTarget = target;
    // The coroutine frame outlives this call, so it keeps weak references only; a strong one would
    // hold the tab in memory until the move ends.
    target.reset();
    auto highlight = _highlight.lock();
    const float transition = _highlightTransition;
    const Engine::Scene::Vec3 start = highlight->Position();
    auto animator = _highlightAnimator.lock();
    if (animator) animator->SetTrigger(START);
    animator.reset();
    highlight.reset();
    float left = transition;
    bool placed = false;
    try {
        while (left > 0.f) {
            // Time is taken off before the first step, so the highlight moves within the starting
            // call. With a transition of 0.2 and a frame of 0.05, left becomes 0.15 and t is 0.25.
            left -= Engine::Runtime::Time::DeltaTime();
            auto menu = weak.lock();
            auto aim = weakTarget.lock();
            auto moved = menu ? menu->_highlight.lock() : nullptr;
            if (!menu || !aim || !moved || !Engine::Scene::IsAlive(aim) || !Engine::Scene::IsAlive(moved))
                co_return;
            const float t = std::clamp(1.f - left / transition, 0.f, 1.f);
            // The end point is read again each frame, so the highlight follows a tab that moves
            // meanwhile; the start point stays fixed.
            const auto end = aim->GetTransform()->Position();
            moved->SetPosition(start + (end - start) * t);
            placed = t >= 1.f;
            // Released before the wait, since locals live on in the suspended frame.
            menu.reset();
            aim.reset();
            moved.reset();
            co_await Engine::Tasks::NextFrame(token);
        }
    } catch (const Engine::Tasks::OperationCanceledException&) {
        // A cancelled move ends without firing STOP.
        co_return;
    }
    auto menu = weak.lock();
    auto aim = weakTarget.lock();
    if (!menu || !aim || !Engine::Scene::IsAlive(menu) || !Engine::Scene::IsAlive(aim)) co_return;
    // A transition of zero or less skips the loop, and with it the division, so the highlight is
    // placed here.
    if (auto moved = menu->_highlight.lock(); moved && !placed)
        moved->SetPosition(aim->GetTransform()->Position());
    if (auto ending = menu->_highlightAnimator.lock()) ending->SetTrigger(STOP);
}

}  // namespace Core::UI
