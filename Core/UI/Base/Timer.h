#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Component.h"

namespace Engine::UI {
class Text;
}
namespace Core::Localization {
class LocalizationModule;
}

namespace Core::UI {

// A label that counts down to a deadline. The remaining time is read in every late tick and
// whenever the application gains or loses focus; completion fires once per arrival at zero.
// Set the callbacks before Countdown: a countdown already at zero completes inside the call.
class Timer : public Engine::Scene::Component {
public:
    using Formatter = std::function<std::string(std::int64_t seconds)>;
    using RemainingSeconds = std::function<std::int64_t()>;

    // Where the time is written; unset, the label on the same object. The label and the locale
    // are held weakly: they live in the timer's own tree, which a strong hold would keep alive
    // when the timer's object never became active (and so is never told it is destroyed).
    void SetTarget(const std::shared_ptr<Engine::UI::Text>& target) { _target = target; }
    std::shared_ptr<Engine::UI::Text> Target() const { return _target.lock(); }
    // Shown instead of the time once the remaining time is zero (when it has a key).
    void SetLocale(const std::shared_ptr<Core::Localization::LocalizationModule>& locale) {
        _locale = locale;
    }

    // Counts down to the game clock's now (with the time-lapse) plus `seconds`.
    Timer& Countdown(std::int64_t seconds, Formatter formatter);
    // Counts down with the caller's remaining seconds (for deadlines that can move).
    Timer& Countdown(RemainingSeconds countdown, Formatter formatter);
    // Counts down what `source` reports as its `Countdown()`, in the short form; 0 once it is gone.
    template <class T>
    Timer& CountdownOf(const std::shared_ptr<T>& source) {
        const std::weak_ptr<T> weak = source;
        return Countdown(
            [weak]() -> std::int64_t {
                auto held = weak.lock();
                return held ? held->Countdown() : 0;
            },
            &Timer::ShortFormat);
    }
    // The short form countdowns show ("1 d 2 h"), the literals of the current language.
    static std::string ShortFormat(std::int64_t seconds);
    Timer& OnUpdate(std::function<void()> callback);
    Timer& OnComplete(std::function<void()> callback);
    // Drops both callbacks after a completion.
    Timer& Cleanup(bool cleanup);
    // Forgets the countdown; the label keeps its last text.
    void Reset();

    // The remaining seconds last shown, never below 0.
    std::int64_t Seconds() const { return _seconds; }
    bool IsCounting() const { return static_cast<bool>(_countdown); }
    // Reads the remaining time now (the late tick does this every frame).
    void UpdateTimer();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateLabel();

    std::weak_ptr<Engine::UI::Text> _target;
    std::weak_ptr<Core::Localization::LocalizationModule> _locale;
    RemainingSeconds _countdown;
    std::int64_t _seconds = 0;
    Formatter _formatter;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
    bool _cleanup = false;
    bool _completed = false;
    Engine::Runtime::Signal<>::Handle _focus{};
    Engine::Runtime::Signal<>::Handle _unfocus{};
};

}  // namespace Core::UI
