/*
 * Turns elapsed time into the state of one tween and decides when its callbacks run. Advance adds
 * a frame's delta and calls MoveTo, which works out the loop and the position within it; Render
 * then passes a normalized time to Apply, which the derived types supply. Reaching the end is only
 * reported by MoveTo: Finish is a separate step that ends the tween for good, tells the listeners
 * and releases the callbacks. User code may end the tween at nearly any point, so _finished is
 * checked again after each call out, and a depth counter delays the release until the outermost
 * call has returned.
 */
#include "Engine/Tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Log/Log.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tween/Easing.h"
#include "Engine/Tween/TweenManager.h"

namespace Engine::Tween {

namespace {
// Float deltas summed over many frames land a hair short of round durations; a tween
// that close to its end has ended.
constexpr double EndTolerance = 1e-6;
// Loops passed over in a single step are shown one by one up to this many.
constexpr int MaxRenderedSkippedLoops = 8;
}  // namespace

// Sequences default to a linear timeline; value tweens to the manager's default ease.
Tween::Tween(bool isSequence)
    : _isSequence(isSequence),
      _ease(isSequence ? Ease::Linear : Ease::Default),
      _overshoot(Easing::DefaultOvershoot) {}

std::shared_ptr<Tween> Tween::SetDelay(float seconds) {
    // Negative, infinite and NaN delays all become 0.
    _delay = std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetLoops(int loops, LoopType type) {
    // Any negative count means endless and is stored as -1; 0 is raised to 1.
    _loops = loops < 0 ? -1 : std::max(1, loops);
    _loopType = type;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetEase(Ease ease) {
    _ease = ease;
    // EaseValue prefers the custom function, so a named ease would have no effect if this stayed
    // set.
    _customEase = nullptr;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetEase(Ease ease, float overshoot) {
    _overshoot = overshoot;
    return SetEase(ease);
}

std::shared_ptr<Tween> Tween::SetEase(EaseFunction ease) {
    _customEase = std::move(ease);
    return shared_from_this();
}

// The curve is captured by copy, so the caller's own need not outlive the tween.
std::shared_ptr<Tween> Tween::SetEase(const Animation::AnimationCurve& curve) {
    // The curve is read over normalized time 0..1.
    return SetEase(EaseFunction([curve](float t) { return curve.Evaluate(t); }));
}

std::shared_ptr<Tween> Tween::SetUpdate(bool realtime) {
    _realtime = realtime;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetTarget(const void* target) {
    // Kept as a bare address and not dereferenced here; it doesn't keep the target alive.
    _target = target;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetTimeScale(float scale) {
    // Negative scales become 0, so time can stand still but not run backwards; NaN and infinity
    // become 1.
    _timeScale = std::isfinite(scale) ? std::max(0.f, scale) : 1.f;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetLink(std::function<bool()> alive) {
    _link = std::move(alive);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnStart(Callback callback) {
    // There is one slot for each kind of callback, so a second call replaces the first.
    _onStart = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnUpdate(Callback callback) {
    _onUpdate = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnStepComplete(Callback callback) {
    _onStepComplete = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnComplete(Callback callback) {
    _onComplete = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnKill(Callback callback) {
    _onKill = std::move(callback);
    return shared_from_this();
}

// Without complete, the value stays where it is and OnKill runs but OnComplete doesn't. A nested
// tween is left alone, since its sequence drives it.
void Tween::Kill(bool complete) {
    if (_finished) return;
    if (_parent) {
        Engine::Log::Warning("[Tween] A nested tween is controlled by its sequence; Kill ignored");
        return;
    }
    if (complete) {
        Complete();
        return;
    }
    Finish(false);
}

void Tween::Complete() {
    if (_finished) return;
    if (_parent) {
        Engine::Log::Warning("[Tween] A nested tween is controlled by its sequence; Complete ignored");
        return;
    }
    auto self = shared_from_this();  // callbacks may drop the last outside reference
    // An endless tween has no end to jump to, so it is cut off at the loop under way: with 1 loop
    // done it becomes 2 loops.
    if (_loops < 0) _loops = std::max(1, _completedLoops + 1);
    // Goes through the normal path, so a tween that never played still reads its start and runs
    // OnStart.
    MoveTo(FullDuration());
    // A callback during the move may already have finished it.
    if (!_finished) Finish(true);
}

void Tween::Pause() {
    if (_parent || _finished) return;
    _paused = true;
}

void Tween::Play() {
    if (_parent || _finished) return;
    _paused = false;
    // Puts a tween back in the manager if it isn't held there.
    if (!_registered) TweenManager::Instance().Add(shared_from_this());
}

int Tween::EffectiveLoops() const {
    // Endless loops of no length would never get anywhere, so they count as one.
    if (_loops < 0 && _duration <= 0.0) return 1;
    return _loops;
}

double Tween::FullDuration() const {
    int loops = EffectiveLoops();
    if (loops < 0) return std::numeric_limits<double>::infinity();
    // The delay is waited once, not per loop: 0.5 s of delay and two loops of 1 s make 2.5 s.
    return _delay + _duration * loops;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return static_cast<float>(_duration);
    int loops = EffectiveLoops();
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(_duration * loops);
}

float Tween::Elapsed(bool includeLoops) const {
    double active = std::max(0.0, _elapsed - _delay);
    int loops = EffectiveLoops();
    // The raw elapsed time can run past the last loop, so it is capped at the total.
    if (loops > 0) active = std::min(active, _duration * loops);
    if (includeLoops) return static_cast<float>(active);
    if (!_rendered) return 0.f;
    return static_cast<float>(_position);
}

void Tween::WhenFinished(std::function<void(bool completed)> listener) {
    if (!listener) return;
    if (_finished) {
        // The listener runs inside this call, before WhenFinished returns.
        listener(_complete);
        return;
    }
    _finishListeners.push_back(std::move(listener));
}

Engine::Tasks::Task<> Tween::AwaitCompletion(const Engine::Tasks::CancellationToken& token,
                                             TweenCancelBehaviour onCancel) {
    // Shared by the cancel action and the finish listener, since either may come first and both
    // outlive this call.
    struct Wait {
        Engine::Tasks::CompletionSource<> source;
        Engine::Tasks::CancellationTokenRegistration registration;
        bool canceling = false;
    };
    auto wait = std::make_shared<Wait>();
    auto task = wait->source.Task();
    bool failsWait = onCancel == TweenCancelBehaviour::KillAndCancelAwait ||
                     onCancel == TweenCancelBehaviour::CompleteAndCancelAwait ||
                     onCancel == TweenCancelBehaviour::CancelAwait;
    // A weak handle, so a token that lives long doesn't keep the tween alive.
    std::weak_ptr<Tween> weak = shared_from_this();
    // On cancellation: act on the tween first (its own end must not complete the wait
    // normally when the wait is to fail), then end the wait.
    // (The token is not captured: its own callback list would then keep it alive.)
    auto cancel = [wait, weak, onCancel, failsWait] {
        // Must be set before the tween is touched: Kill and Complete run the finish listener at
        // once, and it would otherwise report a normal result.
        wait->canceling = failsWait;
        if (auto tween = weak.lock(); tween && !tween->IsNested()) {
            if (onCancel == TweenCancelBehaviour::Kill ||
                onCancel == TweenCancelBehaviour::KillAndCancelAwait)
                tween->Kill(false);
            else if (onCancel == TweenCancelBehaviour::Complete ||
                     onCancel == TweenCancelBehaviour::CompleteAndCancelAwait)
                tween->Complete();
        }
        wait->registration.Dispose();
        if (failsWait)
            wait->source.TrySetCanceled();
        else
            wait->source.TrySetResult();
    };
    // The token is already canceled, so act now instead of registering. A finished tween skips
    // this and gets its normal result from the listener below.
    if (token.IsCancellationRequested() && !_finished) {
        cancel();
        return task;
    }
    WhenFinished([wait](bool) {
        wait->registration.Dispose();
        if (!wait->canceling) wait->source.TrySetResult();
    });
    if (!_finished && token.CanBeCanceled()) wait->registration = token.Register(cancel);
    return task;
}

float Tween::EaseValue(float t) const {
    if (_customEase) return _customEase(t);
    // The default is looked up on each evaluation, so a change in the manager also reaches tweens
    // that are already running.
    Ease ease = _ease == Ease::Default ? TweenManager::Instance().DefaultEase() : _ease;
    return Easing::Evaluate(ease, t, _overshoot);
}

void Tween::Fire(const Callback& callback) {
    if (!callback) return;
    CallbackScope scope(*this);
    callback();
}

Tween::CallbackScope::CallbackScope(Tween& tween) : _tween(tween) {
    // A count rather than a flag, because calls nest: an OnUpdate that calls Complete fires
    // further callbacks inside itself.
    ++_tween._callbackDepth;
}

Tween::CallbackScope::~CallbackScope() {
    // A callback may end its own tween; what it captured is released once it returns.
    if (--_tween._callbackDepth == 0 && _tween._finished) _tween.ReleaseCallbacks();
}

bool Tween::LinkAlive() {
    if (!_link) return true;
    CallbackScope scope(*this);
    // The link may itself end the tween; whatever it answers, the tween then counts as not alive.
    return _link() && !_finished;
}

void Tween::ReleaseCallbacks() {
    // This also breaks the cycle when a callback holds a shared pointer to its own tween.
    _onStart = _onUpdate = _onStepComplete = _onComplete = _onKill = nullptr;
    _link = nullptr;
    ReleaseValues();
}

void Tween::Render(int loop, double position, bool restartingLoop) {
    // A tween of no length shows its end at once, which also avoids dividing by zero.
    double t = _duration > 0.0 ? position / _duration : 1.0;
    // Odd loops run backwards: 0.3 s into loop 1 of a 1 s tween gives 0.7.
    if (_loopType == LoopType::Yoyo && (loop % 2) == 1) t = 1.0 - t;
    if (restartingLoop && _loopType == LoopType::Restart) RewindChildren();
    _loop = loop;
    _position = position;
    _rendered = true;
    {
        CallbackScope scope(*this);
        Apply(static_cast<float>(std::clamp(t, 0.0, 1.0)), restartingLoop);
    }
    if (!_finished) Fire(_onUpdate);
}

// Returns true only when the tween stands at its end and is not finished; any callback that ends
// it makes the result false.
bool Tween::MoveTo(double elapsed) {
    if (_finished) return false;
    _elapsed = elapsed;
    double active = elapsed - _delay;
    if (active < 0.0) {
        if (!_started) return false;
        active = 0.0;  // moved back into the delay by a parent: show the start
    }
    if (!_started) {
        _started = true;
        {
            // The getter may end this tween; it is released only once it has returned.
            CallbackScope scope(*this);
            Startup();
        }
        if (_finished) return false;
        Fire(_onStart);
        if (_finished) return false;
    }

    int loops = EffectiveLoops();
    double d = _duration;
    int loop;
    double position;
    bool end;
    if (d <= 0.0) {
        loop = loops > 0 ? loops - 1 : 0;
        position = 0.0;
        end = true;
    } else if (loops > 0 && active >= d * loops - EndTolerance) {
        // With three loops of 0.5 s, 1.5 s is held at position 0.5 of loop 2. The division below
        // would instead give the start of a loop 3 that doesn't exist.
        loop = loops - 1;
        position = d;
        end = true;
    } else {
        double index = std::floor(active / d);
        // Capped before the cast, as a huge index would not fit in an int.
        loop = static_cast<int>(std::min(index, static_cast<double>(std::numeric_limits<int>::max() - 1)));
        position = std::max(0.0, active - index * d);
        end = false;
    }

    // Already resting on its end state, so nothing is applied and no callback runs twice.
    if (end && _complete && _rendered && _loop == loop && _position == position) return true;

    if (_rendered && loop > _loop) {
        // Finish the loop under way and any passed over, then start the current one.
        Render(_loop, d, false);
        if (_finished) return false;
        _completedLoops = _loop + 1;
        Fire(_onStepComplete);
        // Both counts are taken now because Render changes _loop. Going from loop 0 to 3 skips two
        // loops, 1 and 2.
        int skipped = loop - _loop - 1;
        int first = _loop + 1;
        for (int l = first; l < loop && !_finished; ++l) {
            // Beyond the limit the skipped loops are not drawn, but each still counts and fires
            // OnStepComplete.
            if (skipped <= MaxRenderedSkippedLoops) {
                Render(l, 0.0, true);
                if (!_finished) Render(l, d, false);
            }
            _completedLoops = l + 1;
            if (!_finished) Fire(_onStepComplete);
        }
        if (_finished) return false;
        Render(loop, position, true);
    } else if (_rendered && loop < _loop) {
        // A parent moved us back over a loop boundary.
        Render(loop, position, true);
    } else {
        Render(loop, position, false);
    }
    if (_finished) return false;

    _completedLoops = end ? loops : loop;
    if (end) {
        // Fires once on arrival. The last loop's step is reported here because the block above
        // covers only the loops before it.
        if (!_complete) {
            _complete = true;
            Fire(_onStepComplete);
            if (!_finished) Fire(_onComplete);
        }
    } else {
        // A parent that moves the tween back off its end lets it complete again later.
        _complete = false;
    }
    return end;
}

void Tween::RewindToStart() {
    if (!_started || _finished) return;
    _elapsed = 0.0;
    // _started stays set, so the start values are kept and OnStart doesn't run again on the next
    // pass.
    _complete = false;
    _completedLoops = 0;
    if (_isSequence) {
        // Children rewind silently; the next move drives them forward again.
        RewindChildren();
        _loop = 0;
        _position = 0.0;
        // With nothing rendered, the next move draws its loop directly instead of treating it as a
        // jump between loops.
        _rendered = false;
        return;
    }
    // The start state, also for a zero-length tween (whose only rendered state is its end).
    _loop = 0;
    _position = 0.0;
    _rendered = true;
    {
        CallbackScope scope(*this);
        Apply(0.f, true);
    }
    if (!_finished) Fire(_onUpdate);
}

void Tween::Finish(bool completed, bool silent) {
    if (_finished) return;
    // Keeps the tween alive until the end of this method, even if a callback drops the last other
    // reference.
    auto self = shared_from_this();
    // Set before anything is called, so a Kill or Complete from a callback does nothing.
    _finished = true;
    _paused = false;
    OnEnded(completed, silent);
    // Silent skips only OnKill; the listeners below still run, so code waiting on the tween is
    // released.
    if (!silent) Fire(_onKill);
    // Moved out first, so the loop walks a list that the listeners can't change.
    auto listeners = std::move(_finishListeners);
    _finishListeners.clear();
    for (auto& listener : listeners) listener(completed);
    // Nothing calls back into a finished tween: drop its callbacks and what they hold.
    if (_callbackDepth == 0) ReleaseCallbacks();
}

bool Tween::Advance(float scaledDelta, float unscaledDelta) {
    if (_finished || _paused) return false;
    double dt = static_cast<double>(_realtime ? unscaledDelta : scaledDelta) * _timeScale;
    // Written this way round so that NaN becomes 0 too. A zero step still calls MoveTo, so a tween
    // without delay can start.
    if (!(dt > 0.0)) dt = 0.0;
    return MoveTo(_elapsed + dt);
}

}  // namespace Engine::Tween
