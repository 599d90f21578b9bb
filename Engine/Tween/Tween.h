#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/TweenCancelBehaviour.h"

namespace Engine::Tween {

enum class LoopType {
    Restart,  // every loop plays from the start
    Yoyo,     // odd loops play backwards
};

// A custom easing: normalized time in, eased fraction out.
using EaseFunction = std::function<float(float)>;

class Sequence;
class TweenManager;

// Something that plays over time on the main loop: a value tween (Tweener<T>) or a
// Sequence of them. Made through Tweens (which registers it with the TweenManager); it
// gets its first update in the next frame and, once it has completed or been killed, is
// dropped by the manager. Holders keep it through std::shared_ptr; a finished tween stays a safe,
// inactive object.
//
// Callbacks: OnStart when it first plays (after its delay), OnUpdate after every step,
// OnStepComplete after every loop, OnComplete once it reaches its end, OnKill whenever
// it ends (after OnComplete when it completed). Setting one again replaces it.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings. Delay, loops and ease are read as the tween plays, so set them before it
    // starts (a Sequence refuses changes to its timeline once it started).
    std::shared_ptr<Tween> SetDelay(float seconds);
    // loops: number of plays; -1 plays forever. Values of 0 count as 1.
    std::shared_ptr<Tween> SetLoops(int loops, LoopType type = LoopType::Restart);
    std::shared_ptr<Tween> SetEase(Ease ease);
    std::shared_ptr<Tween> SetEase(Ease ease, float overshoot);
    std::shared_ptr<Tween> SetEase(EaseFunction ease);
    std::shared_ptr<Tween> SetEase(const Animation::AnimationCurve& curve);
    // Real (unscaled) time instead of scaled time; a nested tween follows its sequence.
    std::shared_ptr<Tween> SetUpdate(bool realtime);
    // The object the tween animates, for Tweens::Kill(target) and friends.
    std::shared_ptr<Tween> SetTarget(const void* target);
    // A tween's own speed factor on top of the frame's delta.
    std::shared_ptr<Tween> SetTimeScale(float scale);
    // Asked before every update; once it answers false the tween is killed without
    // completing (the animated object is gone).
    std::shared_ptr<Tween> SetLink(std::function<bool()> alive);
    std::shared_ptr<Tween> OnStart(Callback callback);
    std::shared_ptr<Tween> OnUpdate(Callback callback);
    std::shared_ptr<Tween> OnStepComplete(Callback callback);
    std::shared_ptr<Tween> OnComplete(Callback callback);
    std::shared_ptr<Tween> OnKill(Callback callback);

    // Ends the tween. complete = false leaves the values where they are and skips
    // OnComplete; true is Complete(). A nested tween is controlled by its sequence only.
    void Kill(bool complete = false);
    // Jumps to the end (an endless tween to the end of its current loop), runs
    // OnComplete, then ends the tween.
    void Complete();
    void Pause();
    void Play();

    // Not yet completed or killed.
    bool IsActive() const { return !_finished; }
    bool IsPlaying() const { return !_finished && !_paused; }
    bool IsPaused() const { return _paused; }
    bool IsComplete() const { return _complete; }
    bool IsStarted() const { return _started; }
    bool IsNested() const { return _parent != nullptr; }
    bool IsSequence() const { return _isSequence; }

    float Delay() const { return static_cast<float>(_delay); }
    int Loops() const { return _loops; }
    LoopType GetLoopType() const { return _loopType; }
    Ease GetEase() const { return _ease; }
    bool HasCustomEase() const { return static_cast<bool>(_customEase); }
    bool IsRealtime() const { return _realtime; }
    const void* Target() const { return _target; }
    float TimeScale() const { return _timeScale; }
    int CompletedLoops() const { return _completedLoops; }

    // One loop, or all loops (infinity for an endless tween); the delay is not counted.
    float Duration(bool includeLoops = true) const;
    // Time played after the delay: within the current loop, or over all loops.
    float Elapsed(bool includeLoops = true) const;

    // Runs once when the tween ends: completed = true after it completed, false when it
    // was killed. Runs at once when it has already ended.
    void WhenFinished(std::function<void(bool completed)> listener);

    // A task that ends when the tween ends, completed or killed (also by Clear). Cancelling
    // the token acts as `onCancel` says; by default it kills the tween without completing
    // it and the task fails with OperationCanceledException. A token cancelled already
    // does so at once. Awaiting a nested tween follows its sequence; cancelling never
    // touches a nested tween, only the wait.
    Engine::Tasks::Task<> AwaitCompletion(
        const Engine::Tasks::CancellationToken& token = {},
        TweenCancelBehaviour onCancel = TweenCancelBehaviour::KillAndCancelAwait);

protected:
    explicit Tween(bool isSequence);

    // The span of one loop; sequences derive it from their children.
    double LoopDuration() const { return _duration; }
    void SetLoopDuration(double seconds) { _duration = seconds; }
    // Seconds from the tween's start to its end, delay and loops included (infinite when
    // endless).
    double FullDuration() const;

    // The eased fraction for a normalized time, by this tween's ease.
    float EaseValue(float t) const;

    // First play: capture start values.
    virtual void Startup() {}
    // Show the state at normalized time t of a loop (already mirrored for yoyo loops).
    virtual void Apply(float t, bool restartingLoop) = 0;
    // Rewind to the state before the first play (a sequence restarting or going back).
    virtual void RewindChildren() {}
    virtual void OnEnded(bool completed, bool silent) {
        (void)completed;
        (void)silent;
    }
    // Drop getters, setters and other captures once the tween has ended.
    virtual void ReleaseValues() {}
    // Invokes a callback; a callback that ends the tween is safe.
    void Fire(const Callback& callback);

private:
    friend class Sequence;
    friend class TweenManager;

    // Marks user code running on this tween, so that ending it from inside is safe.
    class CallbackScope {
    public:
        explicit CallbackScope(Tween& tween);
        ~CallbackScope();
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;

    private:
        Tween& _tween;
    };

    // Moves the playhead to `elapsed` seconds since start (delay included) and shows it.
    // Returns true when the end has been reached.
    bool MoveTo(double elapsed);
    void Render(int loop, double position, bool restartingLoop);
    // Back to the start state without callbacks (the parent rewinds); no-op if unstarted.
    void RewindToStart();
    // Marks the tween ended: OnKill (unless silent), then the finish listeners. Nested
    // children end with it.
    void Finish(bool completed, bool silent = false);
    // Update from the manager with the frame's deltas.
    bool Advance(float scaledDelta, float unscaledDelta);
    void ReleaseCallbacks();
    // Asks the link, if any; it may end the tween while it runs.
    bool LinkAlive();
    int EffectiveLoops() const;

    bool _isSequence;
    double _delay = 0.0;
    double _duration = 0.0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::Default;
    float _overshoot;
    EaseFunction _customEase;
    bool _realtime = false;
    float _timeScale = 1.f;
    const void* _target = nullptr;
    std::function<bool()> _link;

    Callback _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;
    std::vector<std::function<void(bool)>> _finishListeners;

    Sequence* _parent = nullptr;
    bool _registered = false;
    std::int64_t _addedFrame = -1;
    double _elapsed = 0.0;
    int _loop = 0;
    double _position = 0.0;
    bool _rendered = false;
    bool _started = false;
    bool _complete = false;
    bool _finished = false;
    bool _paused = false;
    int _completedLoops = 0;
    int _callbackDepth = 0;
};

// Fluent setters that keep the derived type, so chains on a Sequence stay a Sequence.
template <class Derived>
class TweenChain : public Tween {
public:
    using Tween::Tween;
    using Self = std::shared_ptr<Derived>;

    Self SetDelay(float seconds) { return Cast(Tween::SetDelay(seconds)); }
    Self SetLoops(int loops, LoopType type = LoopType::Restart) { return Cast(Tween::SetLoops(loops, type)); }
    Self SetEase(Ease ease) { return Cast(Tween::SetEase(ease)); }
    Self SetEase(Ease ease, float overshoot) { return Cast(Tween::SetEase(ease, overshoot)); }
    Self SetEase(EaseFunction ease) { return Cast(Tween::SetEase(std::move(ease))); }
    Self SetEase(const Animation::AnimationCurve& curve) { return Cast(Tween::SetEase(curve)); }
    Self SetUpdate(bool realtime) { return Cast(Tween::SetUpdate(realtime)); }
    Self SetTarget(const void* target) { return Cast(Tween::SetTarget(target)); }
    Self SetTimeScale(float scale) { return Cast(Tween::SetTimeScale(scale)); }
    Self SetLink(std::function<bool()> alive) { return Cast(Tween::SetLink(std::move(alive))); }
    Self OnStart(Callback callback) { return Cast(Tween::OnStart(std::move(callback))); }
    Self OnUpdate(Callback callback) { return Cast(Tween::OnUpdate(std::move(callback))); }
    Self OnStepComplete(Callback callback) { return Cast(Tween::OnStepComplete(std::move(callback))); }
    Self OnComplete(Callback callback) { return Cast(Tween::OnComplete(std::move(callback))); }
    Self OnKill(Callback callback) { return Cast(Tween::OnKill(std::move(callback))); }

protected:
    static Self Cast(const std::shared_ptr<Tween>& tween) { return std::static_pointer_cast<Derived>(tween); }
};

}  // namespace Engine::Tween
