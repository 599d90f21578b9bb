#pragma once

#include <memory>
#include <vector>

#include "Engine/Runtime/MainLoop.h"
#include "Engine/Tween/Ease.h"

namespace Engine::Tween {

class Tween;

// Plays every registered top-level tween from the main loop's Tick phase. It subscribes
// on the first registration and again after a loop reset. A reset loop is a fresh world
// (test loops reset it): the tweens of the old one are dropped then, without callbacks.
class TweenManager {
public:
    // Tick order: after ordinary tick handlers, so values set this frame are the tweens'.
    static constexpr int TickOrder = 1000;
    static constexpr int DefaultTweenCapacity = 200;
    static constexpr int DefaultSequenceCapacity = 50;

    static TweenManager& Instance();

    // Registers a tween. It gets its first update in the next frame: one made during a
    // frame (also during the tween update) starts counting from the frame after, as the
    // tasks' Delay does.
    void Add(std::shared_ptr<Tween> tween);

    // One step of every running tween: scaled tweens by scaledDelta, realtime ones by
    // unscaledDelta. The loop calls it with the frame's deltas.
    void Update(float scaledDelta, float unscaledDelta);

    // Kill (or complete) the top-level tweens of a target; returns how many ended.
    int Kill(const void* target, bool complete = false);
    int Complete(const void* target);
    int KillAll(bool complete = false);
    int Pause(const void* target);
    int Play(const void* target);
    bool IsTweening(const void* target) const;
    std::vector<std::shared_ptr<Tween>> TweensOf(const void* target) const;

    // Ends every tween without callbacks (awaiters are still released), and resets the
    // capacity. Run on every game-state exit.
    void Clear();

    // Running tweens, sequences counted as one.
    int ActiveCount() const;

    // A sizing hint only: storage is reserved for this many; more still work.
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const { return _tweenCapacity; }
    int SequenceCapacity() const { return _sequenceCapacity; }

    // On (the default): a tween whose callback, getter or setter throws is killed and the
    // failure logged as a warning. Off: it is killed and the failure propagates out of
    // Update after the other tweens have played.
    void SetSafeMode(bool on) { _safeMode = on; }
    bool SafeMode() const { return _safeMode; }

    // What Ease::Default stands for (OutQuad).
    Ease DefaultEase() const { return _defaultEase; }
    void SetDefaultEase(Ease ease) { _defaultEase = ease == Ease::Default ? Ease::OutQuad : ease; }

private:
    struct ResetSentinel;

    TweenManager() = default;
    ~TweenManager() = delete;
    void EnsureSubscribed();
    void OnLoopReset();
    void Compact();

    std::vector<std::shared_ptr<Tween>> _tweens;
    std::vector<std::shared_ptr<Tween>> _pending;
    bool _updating = false;
    Engine::Runtime::Subscription _subscription;
    int _tweenCapacity = DefaultTweenCapacity;
    int _sequenceCapacity = DefaultSequenceCapacity;
    bool _safeMode = true;
    Ease _defaultEase = Ease::OutQuad;
};

}  // namespace Engine::Tween
