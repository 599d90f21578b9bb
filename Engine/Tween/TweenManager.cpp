/*
 * Keeps the process-wide list of top-level tweens and steps it once in each Tick of the main loop.
 * Add puts a tween in _tweens, or in _pending while Update is iterating; kills only mark a tween,
 * and Compact later erases the ended ones and merges _pending. The operations on a target work on
 * a snapshot from Select, so callbacks may add or end tweens meanwhile. A sentinel owned by the
 * loop's handler reports a loop reset, and the next Add subscribes again.
 */
#include "Engine/Tween/TweenManager.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <string>

#include <fmt/format.h>

#include "Engine/Log/Log.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tween/Tween.h"

namespace Engine::Tween {

namespace {
// Set by an atexit handler, so a sentinel destroyed during static destruction does not call back
// into the manager.
std::atomic<bool> s_exiting{false};
}

// Lives in the loop's handler: the loop drops it when it is reset.
struct TweenManager::ResetSentinel {
    ~ResetSentinel() {
        if (!s_exiting.load()) TweenManager::Instance().OnLoopReset();
    }
};

TweenManager& TweenManager::Instance() {
    // Never destroyed: nothing of a tween runs during static destruction.
    static TweenManager* manager = new TweenManager();
    return *manager;
}

void TweenManager::EnsureSubscribed() {
    if (_subscription.Active()) return;
    auto& loop = Engine::Runtime::MainLoop::Instance();
    // A static initialiser runs once, so subscribing again after a loop reset does not register a
    // second exit handler.
    static bool exitHook = [] { return std::atexit([] { s_exiting.store(true); }) == 0; }();
    (void)exitHook;
    // Copies of the handler share this one sentinel, so its destructor runs once, when the last
    // copy is dropped.
    auto sentinel = std::make_shared<ResetSentinel>();
    _subscription = loop.Subscribe(
        Engine::Runtime::Phase::Tick,
        [this, sentinel] {
            Update(Engine::Runtime::Time::DeltaTime(), Engine::Runtime::Time::UnscaledDeltaTime());
        },
        TickOrder);
}

void TweenManager::OnLoopReset() {
    // What the old world left running belongs to no one now.
    auto tweens = std::move(_tweens);
    auto pending = std::move(_pending);
    _tweens.clear();
    _pending.clear();
    // Add refuses registered tweens; clearing the flag lets one that is still held elsewhere be
    // added again.
    for (auto* list : {&tweens, &pending})
        for (auto& tween : *list) tween->_registered = false;
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    // A second entry would step the tween twice per frame, and a nested one is already moved by
    // its parent.
    if (!tween || tween->_registered || tween->_parent || tween->_finished) return;
    EnsureSubscribed();
    tween->_registered = true;
    // Made during a frame: it starts counting from the next one, as the tasks' waits do.
    tween->_addedFrame =
        Engine::Runtime::MainLoop::Instance().InFrame() ? Engine::Runtime::Time::FrameCount() : -1;
    if (_updating)
        _pending.push_back(std::move(tween));
    else
        _tweens.push_back(std::move(tween));
}

void TweenManager::Compact() {
    // While the tweens play, the list must stay as it is; Update compacts at its end.
    if (_updating) return;
    // Also matches tweens that were nested after being registered. The predicate has a side
    // effect: an ended top-level tween loses _registered, a nested one keeps it.
    auto ended = [](const std::shared_ptr<Tween>& tween) {
        if (!tween->_finished && !tween->_parent) return false;
        tween->_registered = tween->_parent != nullptr;
        return true;
    };
    std::erase_if(_tweens, ended);
    std::erase_if(_pending, ended);
    // Appended only after the erase, so ended additions never reach _tweens and the order of
    // registration is kept.
    if (!_pending.empty()) {
        _tweens.insert(_tweens.end(), _pending.begin(), _pending.end());
        _pending.clear();
    }
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    // A callback that calls Update from inside a step returns here, so no tween advances twice.
    if (_updating) return;
    _updating = true;
    std::exception_ptr failure;
    const auto frame = Engine::Runtime::Time::FrameCount();
    // Additions go to _pending and kills only mark, so the list is stable while it plays.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        Tween* tween = _tweens[i].get();
        if (tween->_finished || tween->_parent || tween->_paused) continue;
        // A tween added in frame 7 is skipped while frame is 7 and first stepped in frame 8. The
        // value -1, stored outside a frame, never skips.
        if (tween->_addedFrame >= 0 && tween->_addedFrame == frame) continue;
        try {
            if (!tween->LinkAlive()) {
                tween->Finish(false);
                continue;
            }
            // Callbacks run inside Advance and may end the tween, so _finished is read again
            // before completing it.
            if (tween->Advance(scaledDelta, unscaledDelta) && !tween->_finished) tween->Finish(true);
        } catch (const std::exception& error) {
            if (_safeMode)
                Engine::Log::Warning(fmt::format("[Tween] A tween failed and was killed: {}", error.what()));
            else if (!failure)
                failure = std::current_exception();
            // A silent finish skips OnKill. Whatever it throws is swallowed, so the remaining
            // tweens still get their step.
            try {
                tween->Finish(false, true);
            } catch (...) {
            }
        } catch (...) {
            if (_safeMode)
                Engine::Log::Warning("[Tween] A tween failed and was killed");
            else if (!failure)
                failure = std::current_exception();
            try {
                tween->Finish(false, true);
            } catch (...) {
            }
        }
    }
    // Must be cleared before Compact, which does nothing while it is set. Rethrowing comes last,
    // so the lists are already tidy when the exception leaves; only the first failure is kept.
    _updating = false;
    Compact();
    if (failure) std::rethrow_exception(failure);
}

namespace {
// Copies the shared pointers, which keeps the tweens alive while the caller runs their callbacks.
// Ended entries awaiting Compact are filtered out.
template <class Pred>
std::vector<std::shared_ptr<Tween>> Select(const std::vector<std::shared_ptr<Tween>>& a,
                                           const std::vector<std::shared_ptr<Tween>>& b, Pred pred) {
    std::vector<std::shared_ptr<Tween>> result;
    for (auto* list : {&a, &b})
        for (auto& tween : *list)
            if (tween->IsActive() && !tween->IsNested() && pred(*tween)) result.push_back(tween);
    return result;
}
}  // namespace

std::vector<std::shared_ptr<Tween>> TweenManager::TweensOf(const void* target) const {
    // A null target matches the active tweens that have no target set.
    return Select(_tweens, _pending, [&](const Tween& t) { return t.Target() == target; });
}

bool TweenManager::IsTweening(const void* target) const {
    return !TweensOf(target).empty();
}

int TweenManager::Kill(const void* target, bool complete) {
    auto selected = TweensOf(target);
    for (auto& tween : selected) tween->Kill(complete);
    Compact();
    // Counts the tweens selected beforehand, including one that an earlier tween's callback ended
    // during the loop.
    return static_cast<int>(selected.size());
}

int TweenManager::Complete(const void* target) {
    return Kill(target, true);
}

int TweenManager::KillAll(bool complete) {
    auto selected = Select(_tweens, _pending, [](const Tween&) { return true; });
    for (auto& tween : selected) tween->Kill(complete);
    Compact();
    return static_cast<int>(selected.size());
}

int TweenManager::Pause(const void* target) {
    auto selected = TweensOf(target);
    for (auto& tween : selected) tween->Pause();
    // Selection ignores the paused state, so tweens that were already paused are counted too.
    return static_cast<int>(selected.size());
}

int TweenManager::Play(const void* target) {
    auto selected = TweensOf(target);
    for (auto& tween : selected) tween->Play();
    return static_cast<int>(selected.size());
}

void TweenManager::Clear() {
    auto selected = Select(_tweens, _pending, [](const Tween&) { return true; });
    for (auto& tween : selected) tween->Finish(false, true);
    Compact();
    // Only the reported numbers go back to the defaults; storage already reserved in _tweens
    // stays.
    _tweenCapacity = DefaultTweenCapacity;
    _sequenceCapacity = DefaultSequenceCapacity;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(Select(_tweens, _pending, [](const Tween&) { return true; }).size());
}

void TweenManager::SetCapacity(int tweens, int sequences) {
    _tweenCapacity = std::max(0, tweens);
    _sequenceCapacity = std::max(0, sequences);
    // Both are widened before the sum, so it cannot overflow int. 200 tweens and 50 sequences
    // reserve 250 entries; a smaller request never shrinks the vector.
    _tweens.reserve(static_cast<std::size_t>(_tweenCapacity) + static_cast<std::size_t>(_sequenceCapacity));
}

}  // namespace Engine::Tween
