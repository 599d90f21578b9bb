#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenValue.h"

namespace Engine::Tween {

// A tween of one value of type T between a start and an end value, written through a
// setter at every step. The start is read through the getter when the tween first plays
// (after its delay) unless From gives it; it is kept for every later loop.
template <class T>
class Tweener final : public TweenChain<Tweener<T>> {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Self = std::shared_ptr<Tweener>;

    // Use Tweens::To / Tweens::FromTo, which register it with the manager.
    Tweener(Getter getter, Setter setter, T endValue, float duration)
        : TweenChain<Tweener<T>>(false),
          _getter(std::move(getter)),
          _setter(std::move(setter)),
          _end(std::move(endValue)),
          _from(_end),
          _value(_end) {
        this->SetLoopDuration(duration > 0.f && duration < 1e30f ? duration : 0.0);
    }

    // Starts from `value` instead of the getter's value.
    Self From(T value) {
        _start = std::move(value);
        return this->Cast(this->shared_from_this());
    }
    // The end value is an offset from the start value.
    Self SetRelative(bool relative = true) {
        _relative = relative;
        return this->Cast(this->shared_from_this());
    }
    // Changes the length of one loop; only before the tween starts.
    Self SetDuration(float duration) {
        if (!this->IsStarted()) this->SetLoopDuration(duration > 0.f && duration < 1e30f ? duration : 0.0);
        return this->Cast(this->shared_from_this());
    }

    // The start value (known once the tween has started), the end value and the last value written.
    const T& StartValue() const { return _from; }
    const T& EndValue() const { return _relative && this->IsStarted() ? _absoluteEnd : _end; }
    const T& Value() const { return _value; }

private:
    void Startup() override {
        if (_start)
            _from = *_start;
        else if (_getter)
            _from = _getter();
        _absoluteEnd = _end;
        if constexpr (requires(const T& a, const T& b) { static_cast<T>(a + b); }) {
            if (_relative) _absoluteEnd = static_cast<T>(_from + _end);
        }
    }

    void Apply(float t, bool) override {
        float eased = this->EaseValue(t);
        if (t >= 1.f && eased == 1.f)
            _value = _absoluteEnd;
        else if (t <= 0.f && eased == 0.f)
            _value = _from;
        else
            _value = TweenValue<T>::Lerp(_from, _absoluteEnd, eased);
        if (_setter) _setter(_value);
    }

    void ReleaseValues() override {
        _getter = nullptr;
        _setter = nullptr;
    }

    Getter _getter;
    Setter _setter;
    T _end;
    T _from;
    T _absoluteEnd = _end;
    T _value;
    std::optional<T> _start;
    bool _relative = false;
};

}  // namespace Engine::Tween
