#include "Engine/Tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Engine::Tween {

namespace {

constexpr double NotDriven = -std::numeric_limits<double>::infinity();

// A zero-length child that runs its callback when the playhead passes it.
class CallbackTween final : public Tween {
public:
    explicit CallbackTween(Callback callback) : Tween(false), _callback(std::move(callback)) {}

private:
    void Apply(float t, bool) override {
        if (t >= 1.f) Fire(_callback);
    }
    void ReleaseValues() override { _callback = nullptr; }

    Callback _callback;
};

double SafeSeconds(float seconds) {
    return std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
}

}  // namespace

Sequence::Sequence() : TweenChain<Sequence>(true), _lastTime(NotDriven) {}

void Sequence::CheckEditable() const {
    if (IsStarted() || !IsActive())
        throw std::logic_error("[Tween] A sequence cannot be changed once it has started or ended");
}

bool Sequence::Contains(const Tween* tween) const {
    if (tween == this) return true;
    for (auto& child : _children) {
        if (child.tween.get() == tween) return true;
        if (child.tween->IsSequence() && static_cast<const Sequence&>(*child.tween).Contains(tween))
            return true;
    }
    return false;
}

void Sequence::Add(double start, std::shared_ptr<Tween> tween) {
    CheckEditable();
    if (!tween) throw std::invalid_argument("[Tween] A sequence cannot take a null tween");
    if (!tween->IsActive())
        throw std::invalid_argument("[Tween] A sequence cannot take a tween that has ended");
    if (tween->IsStarted())
        throw std::invalid_argument("[Tween] A sequence cannot take a tween that has started");
    if (tween->IsNested()) throw std::invalid_argument("[Tween] The tween is already inside a sequence");
    if (tween->IsSequence() && static_cast<const Sequence&>(*tween).Contains(this))
        throw std::invalid_argument("[Tween] A sequence cannot contain itself");
    if (tween->FullDuration() == std::numeric_limits<double>::infinity())
        throw std::invalid_argument("[Tween] A sequence cannot take an endless tween");
    tween->_parent = this;
    tween->_paused = false;
    _lastAddedStart = start;
    SetLoopDuration(std::max(LoopDuration(), start + tween->FullDuration()));
    _children.push_back({start, std::move(tween)});
}

Sequence::Self Sequence::Append(std::shared_ptr<Tween> tween) {
    Add(LoopDuration(), std::move(tween));
    return Cast(shared_from_this());
}

Sequence::Self Sequence::Join(std::shared_ptr<Tween> tween) {
    Add(_lastAddedStart, std::move(tween));
    return Cast(shared_from_this());
}

Sequence::Self Sequence::Insert(float atTime, std::shared_ptr<Tween> tween) {
    Add(SafeSeconds(atTime), std::move(tween));
    return Cast(shared_from_this());
}

Sequence::Self Sequence::Prepend(std::shared_ptr<Tween> tween) {
    CheckEditable();
    if (!tween) throw std::invalid_argument("[Tween] A sequence cannot take a null tween");
    double length = tween->FullDuration();
    if (std::isfinite(length)) {
        for (auto& child : _children) child.start += length;
        SetLoopDuration(LoopDuration() + length);
    }
    Add(0.0, std::move(tween));
    return Cast(shared_from_this());
}

Sequence::Self Sequence::AppendInterval(float seconds) {
    CheckEditable();
    SetLoopDuration(LoopDuration() + SafeSeconds(seconds));
    return Cast(shared_from_this());
}

Sequence::Self Sequence::PrependInterval(float seconds) {
    CheckEditable();
    double shift = SafeSeconds(seconds);
    for (auto& child : _children) child.start += shift;
    _lastAddedStart += shift;
    SetLoopDuration(LoopDuration() + shift);
    return Cast(shared_from_this());
}

Sequence::Self Sequence::AppendCallback(Callback callback) {
    Add(LoopDuration(), std::make_shared<CallbackTween>(std::move(callback)));
    return Cast(shared_from_this());
}

Sequence::Self Sequence::InsertCallback(float atTime, Callback callback) {
    Add(SafeSeconds(atTime), std::make_shared<CallbackTween>(std::move(callback)));
    return Cast(shared_from_this());
}

void Sequence::Apply(float t, bool) {
    // The sequence's ease remaps its timeline; an overshoot holds the children at their ends.
    double time = static_cast<double>(EaseValue(t)) * LoopDuration();
    Drive(time);
}

void Sequence::Drive(double time) {
    auto self = shared_from_this();
    bool forward = time >= _lastTime;
    _lastTime = time;
    if (forward) {
        for (std::size_t i = 0; i < _children.size() && IsActive(); ++i) {
            auto& child = _children[i];
            double local = time - child.start;
            if (local < 0.0) continue;
            Tween& tween = *child.tween;
            if (tween.IsComplete() && local >= tween.FullDuration()) continue;
            tween.MoveTo(local);
        }
    } else {
        // Backwards in reverse order, so that the earliest child decides a shared value.
        for (std::size_t i = _children.size(); i-- > 0 && IsActive();) {
            auto& child = _children[i];
            double local = time - child.start;
            Tween& tween = *child.tween;
            if (local < 0.0) {
                tween.RewindToStart();
                continue;
            }
            if (tween.IsComplete() && local >= tween.FullDuration()) continue;
            tween.MoveTo(local);
        }
    }
}

void Sequence::RewindChildren() {
    for (std::size_t i = _children.size(); i-- > 0;) _children[i].tween->RewindToStart();
    _lastTime = NotDriven;
}

void Sequence::OnEnded(bool completed, bool silent) {
    for (auto& child : _children) child.tween->Finish(completed && child.tween->IsComplete(), silent);
}

}  // namespace Engine::Tween
