#pragma once

#include <memory>
#include <vector>

#include "Core/Common/Scene/BlockerContext.h"
#include "Core/Common/Scene/SceneSingleton.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/Runtime/Signal.h"

namespace Engine::UI {
class EventSystem;
}

namespace Core::Common {

// Counts input blockers and owns the back button. While the count is above zero the UI
// event system is off; every flow that must not be tapped through (a window sliding in, a
// state loading) raises the count before it starts and lowers it when it ends. A back-key
// press, only while nothing blocks, goes to the most recent listener of the back-button
// stack; an inactive top listener swallows it. Main thread only.
//
//     EventSystemContainer::IncreaseBlockerCount(this);
//     co_await Show();
//     EventSystemContainer::DecreaseBlockerCount(this);
class EventSystemContainer final : public SceneSingleton<EventSystemContainer> {
public:
    // Windows, HUDs and full screens that answer the back button.
    class IBackButtonListener {
    public:
        virtual ~IBackButtonListener() = default;
        virtual void OnBackButton() = 0;
    };

    // The instance's UI event system; throws std::logic_error without an instance.
    static Engine::UI::EventSystem& EventSystem();

    // The count operations and SetInputEnabled do nothing without an instance.
    static void IncreaseBlockerCount(const BlockerContext& context) { IncreaseBlockerCount(1, context); }
    static void DecreaseBlockerCount(const BlockerContext& context) { DecreaseBlockerCount(1, context); }
    static void IncreaseBlockerCount(int count, const BlockerContext& context);
    static void DecreaseBlockerCount(int count, const BlockerContext& context);
    // Drops the whole count in one logged change (when above 0), then empties the
    // back-button stack.
    static void ResetBlockers(const BlockerContext& context);
    // Switches the UI event system, then tells the OnCounter subscribers.
    static void SetInputEnabled(bool value);

    int Counter() const { return _counter; }
    // Appended, also when already on the stack; null is ignored.
    void RegisterBackButtonListener(std::shared_ptr<IBackButtonListener> listener);
    // Removes the most recent occurrence; null is ignored.
    void UnregisterBackButtonListener(const std::shared_ptr<IBackButtonListener>& listener);
    const std::vector<std::shared_ptr<IBackButtonListener>>& Listeners() const { return _listeners; }

    // Logs every change of the count at info level.
    bool Logging() const { return _logging; }
    void SetLogging(bool logging) { _logging = logging; }

    // The event system switched by the count; the engine's current one unless set.
    void SetEventSystemTarget(Engine::UI::EventSystem* eventSystem) { _eventSystem = eventSystem; }

    // Called with the input-enabled flag every time the input state is applied.
    Engine::Runtime::Signal<bool> OnCounter;

protected:
    // Applies the input state now and at the end of every frame, and starts listening to
    // the back key.
    void Initialize() override;
    void OnDestroy() override;

private:
    void Change(int count, const BlockerContext& context);
    void ApplyInputState();
    void ProcessBackButton();
    Engine::UI::EventSystem& Target() const;

    Engine::UI::EventSystem* _eventSystem = nullptr;
    bool _logging = false;
    int _counter = 0;
    std::vector<std::shared_ptr<IBackButtonListener>> _listeners;
    Engine::Runtime::Subscription _endOfFrame;
    Engine::Runtime::Subscription _backButton;
};

}  // namespace Core::Common
