/*
 * Keeps the UI event system's enabled flag in step with a blocker count and routes back presses to
 * a stack of listeners. The static count operations find the live instance and go through Change,
 * which logs, clamps and then applies the state. Two main-loop subscriptions do the rest: one
 * re-applies the state at the end of the frame, the other checks the back key during Tick.
 */
#include "Core/Common/Scene/EventSystemContainer.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>

#include "Engine/Input/Input.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/EventSystem.h"

namespace Core::Common {

namespace {

// Back-button handling runs after the components' Update, as a per-frame routine does.
constexpr int BackButtonOrder = 100;

int Clamped(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

Engine::UI::EventSystem& EventSystemContainer::EventSystem() {
    auto instance = Instance();
    if (!instance) throw std::logic_error("There is no EventSystemContainer instance.");
    return instance->Target();
}

void EventSystemContainer::IncreaseBlockerCount(int count, const BlockerContext& context) {
    if (auto instance = Instance()) instance->Change(count, context);
}

void EventSystemContainer::DecreaseBlockerCount(int count, const BlockerContext& context) {
    // Negated in 64 bits because -INT_MIN does not fit an int: it becomes 2147483648 and is
    // clamped to 2147483647.
    if (auto instance = Instance()) instance->Change(Clamped(-static_cast<std::int64_t>(count)), context);
}

void EventSystemContainer::ResetBlockers(const BlockerContext& context) {
    auto instance = Instance();
    if (!instance) return;
    if (instance->_counter > 0) instance->Change(-instance->_counter, context);
    instance->_listeners.clear();
}

void EventSystemContainer::SetInputEnabled(bool value) {
    auto instance = Instance();
    if (!instance) return;
    // The counter stays as it was, so this value holds only until ApplyInputState next runs and
    // derives the flag from the counter again.
    instance->Target().SetEnabled(value);
    instance->OnCounter.Invoke(value);
}

void EventSystemContainer::RegisterBackButtonListener(std::shared_ptr<IBackButtonListener> listener) {
    if (listener) _listeners.push_back(std::move(listener));
}

void EventSystemContainer::UnregisterBackButtonListener(
    const std::shared_ptr<IBackButtonListener>& listener) {
    if (!listener) return;
    for (auto it = _listeners.rbegin(); it != _listeners.rend(); ++it) {
        if (it->get() == listener.get()) {
            // base() of a reverse iterator points one past its element, hence the step forward
            // first: for a match at index 2, std::next(it).base() points at index 2.
            _listeners.erase(std::next(it).base());
            return;
        }
    }
}

void EventSystemContainer::Initialize() {
    auto& loop = Engine::Runtime::MainLoop::Instance();
    ApplyInputState();
    _endOfFrame = loop.Subscribe(Engine::Runtime::Phase::EndOfFrame, [this] { ApplyInputState(); });
    _backButton = loop.Subscribe(
        Engine::Runtime::Phase::Tick, [this] { ProcessBackButton(); }, BackButtonOrder);
}

void EventSystemContainer::OnDestroy() {
    // Both callbacks capture this, so the subscriptions must end with the component.
    _endOfFrame.Reset();
    _backButton.Reset();
}

void EventSystemContainer::Change(int count, const BlockerContext& context) {
    const std::int64_t changed = static_cast<std::int64_t>(_counter) + count;
    if (_logging) {
        Engine::Log::Info(fmt::format("[EventSystem] Blocker count changed {} -> {} | {}", _counter, changed,
                                      context.Text()));
    }
    _counter = Clamped(changed);
    // A surplus decrease is not carried over: -3 at a count of 0 warns with -3 and stores 0, so
    // one later increase blocks again.
    if (_counter < 0) {
        Engine::Log::Warning(fmt::format("[EventSystem] Blocker count < 0! ({})", _counter));
        _counter = 0;
    }
    ApplyInputState();
}

void EventSystemContainer::ApplyInputState() {
    Target().SetEnabled(_counter == 0);
    OnCounter.Invoke(_counter == 0);
}

void EventSystemContainer::ProcessBackButton() {
    if (_counter > 0 || !Engine::Input::Input::Instance().BackPressed()) return;
    while (!_listeners.empty()) {
        // The copied pointer keeps the listener alive during OnBackButton, even if it unregisters
        // itself there.
        auto listener = _listeners.back();
        if (!Engine::Scene::IsAlive(listener.get())) {
            // Destroyed without unregistering.
            _listeners.pop_back();
            continue;
        }
        // Listeners that are not components give null here and skip the active check.
        if (auto* component = dynamic_cast<Engine::Scene::Component*>(listener.get());
            component && !component->IsActiveAndEnabled()) {
            return;  // swallowed: no older listener gets it
        }
        listener->OnBackButton();
        return;
    }
}

Engine::UI::EventSystem& EventSystemContainer::Target() const {
    return _eventSystem ? *_eventSystem : Engine::UI::EventSystem::Current();
}

}  // namespace Core::Common
