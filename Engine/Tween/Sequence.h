#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Tween/Tween.h"

namespace Engine::Tween {

// A timeline of tweens, callbacks and intervals that plays as one tween. Tweens put into
// a sequence leave the manager and are driven by it; their own delays, loops and eases
// still apply inside it, and they can only be controlled through it. The timeline can
// only be built before the sequence starts (its first update). Its own ease remaps the
// whole timeline (Linear by default).
class Sequence final : public TweenChain<Sequence> {
public:
    // Use Tweens::NewSequence(), which registers it with the manager.
    Sequence();

    // Adds at the end of the timeline.
    Self Append(std::shared_ptr<Tween> tween);
    // Adds at the start time of the last tween or callback added (0 when none).
    Self Join(std::shared_ptr<Tween> tween);
    // Adds at the given time; the timeline grows when the tween ends after its end.
    Self Insert(float atTime, std::shared_ptr<Tween> tween);
    // Adds at time 0, moving everything else later by the tween's length.
    Self Prepend(std::shared_ptr<Tween> tween);
    Self AppendInterval(float seconds);
    // Moves everything later by `seconds`.
    Self PrependInterval(float seconds);
    Self AppendCallback(Callback callback);
    Self InsertCallback(float atTime, Callback callback);

    int ChildCount() const { return static_cast<int>(_children.size()); }
    // Start time of the child at index within the timeline.
    float ChildStart(int index) const {
        return static_cast<float>(_children.at(static_cast<std::size_t>(index)).start);
    }

    // Whether `tween` is this sequence or lies anywhere inside it.
    bool Contains(const Tween* tween) const;

private:
    struct Child {
        double start;
        std::shared_ptr<Tween> tween;
    };

    void Add(double start, std::shared_ptr<Tween> tween);
    void CheckEditable() const;
    void Drive(double time);

    void Apply(float t, bool restartingLoop) override;
    void RewindChildren() override;
    void OnEnded(bool completed, bool silent) override;

    std::vector<Child> _children;
    double _lastAddedStart = 0.0;
    double _lastTime;
};

}  // namespace Engine::Tween
