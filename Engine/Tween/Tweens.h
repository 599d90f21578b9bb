#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Tween/Tweener.h"

namespace Engine::Tween {

// Entry point of the tween library: makes tweens (registered with the manager, so they
// play from the next frame) and controls them by target.
//
//   Tweens::To([&] { return x; }, [&](float v) { x = v; }, 10.f, 0.5f)->SetEase(Ease::OutBack);
//   auto s = Tweens::NewSequence();
//   s->Append(moveTween)->Join(fadeTween)->AppendInterval(0.2f)->AppendCallback(done);
class Tweens {
public:
    // From the getter's value at start to endValue. The value type is the getter's.
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
    static std::shared_ptr<Tweener<T>> To(Getter&& getter, Setter&& setter, std::type_identity_t<T> endValue,
                                          float duration) {
        auto tween = std::make_shared<Tweener<T>>(typename Tweener<T>::Getter(std::forward<Getter>(getter)),
                                                  typename Tweener<T>::Setter(std::forward<Setter>(setter)),
                                                  std::move(endValue), duration);
        TweenManager::Instance().Add(tween);
        return tween;
    }

    // From `from` to `to`, written through the setter (a value tween without a getter).
    template <class T, class Setter>
    static std::shared_ptr<Tweener<T>> FromTo(Setter&& setter, T from, std::type_identity_t<T> to,
                                              float duration) {
        auto tween = std::make_shared<Tweener<T>>(
            nullptr, typename Tweener<T>::Setter(std::forward<Setter>(setter)), std::move(to), duration);
        tween->From(std::move(from));
        TweenManager::Instance().Add(tween);
        return tween;
    }

    static std::shared_ptr<Sequence> NewSequence();
    // Runs the callback after `delay` seconds (scaled unless realtime).
    static std::shared_ptr<Sequence> DelayedCall(float delay, Tween::Callback callback,
                                                 bool realtime = false);

    static int Kill(const void* target, bool complete = false) { return Manager().Kill(target, complete); }
    // By object: the whole object's address, whichever base type the pointer has.
    template <class T>
    static int Kill(const std::shared_ptr<T>& target, bool complete = false) {
        static_assert(!std::is_base_of_v<Tween, T>,
                      "kill a tween through tween->Kill(); this kills by target");
        return Kill(TargetOf(target.get()), complete);
    }
    template <class T>
    static bool IsTweening(const std::shared_ptr<T>& target) {
        return IsTweening(TargetOf(target.get()));
    }
    static int Complete(const void* target) { return Manager().Complete(target); }
    static int KillAll(bool complete = false) { return Manager().KillAll(complete); }
    static bool IsTweening(const void* target) { return Manager().IsTweening(target); }
    static void Clear() { Manager().Clear(); }
    static void SetCapacity(int tweens, int sequences) { Manager().SetCapacity(tweens, sequences); }
    static void SetSafeMode(bool on) { Manager().SetSafeMode(on); }
    static Ease DefaultEase() { return Manager().DefaultEase(); }
    static void SetDefaultEase(Ease ease) { Manager().SetDefaultEase(ease); }

    static TweenManager& Manager() { return TweenManager::Instance(); }

    // The address a target object is known by: the whole object's, whichever base points at it.
    template <class T>
    static const void* TargetOf(const T* object) {
        if constexpr (std::is_polymorphic_v<T>)
            return object ? dynamic_cast<const void*>(object) : nullptr;
        else
            return object;
    }
};

}  // namespace Engine::Tween
