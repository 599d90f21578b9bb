/*
 * Builds tweens that drive one property of a shared object through a getter and setter pair. Every
 * shortcut ends in Property, which wraps the accessors around a weak pointer, then sets the target
 * and the link; the named functions only choose the value type and the two lambdas. Nothing is
 * stored here, and the returned tweener can be configured further by the caller.
 */
#pragma once

#include <memory>
#include <type_traits>

#include "Engine/Scene/Math.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweener.h"
#include "Engine/Tween/Tweens.h"

namespace Engine::Tween {

// Tweens of common object properties. Each targets the object (Tweens::Kill(object)
// stops it), holds it weakly and dies without completing once the object is destroyed.
// The property tweens take any type with the named getter and setter, so UI images,
// canvas groups, sprites, scroll views and layout elements all fit:
//
//   TweenShortcuts::Fade(canvasGroup, 0.f, 0.25f);          // Alpha() / SetAlpha(float)
//   TweenShortcuts::Scale(window->GetTransform(), 1.f, 0.25f)->From({0.9f, 0.9f, 0.9f});
class TweenShortcuts {
public:
    // V appears in no deducible parameter, so callers name T and V and let Get and Set be deduced.
    // The type_identity_t lets `to` convert to V, so an int 1 becomes 1.0f for a float property.
    // Earlier tweens of the object are not stopped: two on the same property both play and both
    // write it.
    template <class T, class V, class Get, class Set>
    static std::shared_ptr<Tweener<V>> Property(const std::shared_ptr<T>& object, Get get, Set set,
                                                std::type_identity_t<V> to, float duration) {
        // The closures outlive this call, so capturing the shared pointer would keep the object
        // alive for as long as the tween holds them.
        std::weak_ptr<T> weak = object;
        // A value must be returned even when the object is gone, hence V{}, which is 0 for a
        // float. The setter below drops its write in that case.
        auto getter = [weak, get]() -> V {
            auto locked = weak.lock();
            return locked ? get(*locked) : V{};
        };
        // A successful lock only proves that someone still holds the pointer, so IsAlive is asked
        // as well. `locked` also keeps the object in memory until set returns.
        auto setter = [weak, set](const V& value) {
            if (auto locked = weak.lock(); locked && Engine::Scene::IsAlive(locked.get()))
                set(*locked, value);
        };
        auto tween = Tweens::To(std::move(getter), std::move(setter), std::move(to), duration);
        // TweensOf compares targets by address, so lookups must derive the pointer in the same way
        // as here.
        tween->SetTarget(Tweens::TargetOf(object.get()));
        // The manager asks this before each step and finishes the tween as not completed on false,
        // so OnComplete does not run. The temporary from lock() lives until IsAlive returns, which
        // keeps the raw pointer valid.
        tween->SetLink([weak] { return Engine::Scene::IsAlive(weak.lock().get()); });
        return tween;
    }

    // ---- Transforms ----------------------------------------------------------------
    static std::shared_ptr<Tweener<Engine::Scene::Vec3>> Move(
        const std::shared_ptr<Engine::Scene::Transform>& t, Engine::Scene::Vec3 to, float duration) {
        // `to` is an end position, not an offset. By TweenValue, going from x = 2 to x = 10 shows
        // x = 4 at an eased fraction of 0.25.
        return Property<Engine::Scene::Transform, Engine::Scene::Vec3>(
            t, [](auto& x) { return x.Position(); }, [](auto& x, const auto& v) { x.SetPosition(v); }, to,
            duration);
    }
    static std::shared_ptr<Tweener<Engine::Scene::Vec3>> LocalMove(
        const std::shared_ptr<Engine::Scene::Transform>& t, Engine::Scene::Vec3 to, float duration) {
        // Shares its target with Move on the same transform, so killing by that target ends both.
        return Property<Engine::Scene::Transform, Engine::Scene::Vec3>(
            t, [](auto& x) { return x.LocalPosition(); },
            [](auto& x, const auto& v) { x.SetLocalPosition(v); }, to, duration);
    }
    static std::shared_ptr<Tweener<Engine::Scene::Vec3>> Scale(
        const std::shared_ptr<Engine::Scene::Transform>& t, Engine::Scene::Vec3 to, float duration) {
        return Property<Engine::Scene::Transform, Engine::Scene::Vec3>(
            t, [](auto& x) { return x.LocalScale(); }, [](auto& x, const auto& v) { x.SetLocalScale(v); }, to,
            duration);
    }
    static std::shared_ptr<Tweener<Engine::Scene::Vec3>> Scale(
        const std::shared_ptr<Engine::Scene::Transform>& t, float to, float duration) {
        // Each axis starts from its own current scale: {1, 2, 1} going to 1 passes {1, 1.5, 1}
        // halfway and ends uniform.
        return Scale(t, Engine::Scene::Vec3{to, to, to}, duration);
    }
    // Local Euler angles in degrees, interpolated per axis (so 0 to 360 turns once).
    static std::shared_ptr<Tweener<Engine::Scene::Vec3>> LocalRotate(
        const std::shared_ptr<Engine::Scene::Transform>& t, Engine::Scene::Vec3 toDegrees, float duration) {
        // Plain interpolation does not wrap: from 350 to 10 an axis passes 180 halfway and turns
        // back through 340 degrees instead of forward through 20.
        return Property<Engine::Scene::Transform, Engine::Scene::Vec3>(
            t, [](auto& x) { return x.LocalEulerAngles(); },
            [](auto& x, const auto& v) { x.SetLocalEulerAngles(v); }, toDegrees, duration);
    }
    // Local rotation along the shortest arc.
    static std::shared_ptr<Tweener<Engine::Scene::Quaternion>> LocalRotateQuaternion(
        const std::shared_ptr<Engine::Scene::Transform>& t, Engine::Scene::Quaternion to, float duration) {
        // The Quaternion form of TweenValue uses Slerp, so 350 to 10 degrees about one axis takes
        // the 20 degree way. A full turn cannot be expressed, because its end orientation equals
        // its start.
        return Property<Engine::Scene::Transform, Engine::Scene::Quaternion>(
            t, [](auto& x) { return x.LocalRotation(); },
            [](auto& x, const auto& v) { x.SetLocalRotation(v); }, to, duration);
    }

    // ---- Duck-typed properties -----------------------------------------------------
    // Alpha() / SetAlpha(float): canvas groups, graphics.
    template <class T>
    static std::shared_ptr<Tweener<float>> Fade(const std::shared_ptr<T>& object, float to, float duration) {
        // T is deduced from the pointer, and a type without these two members fails to compile
        // only where Fade is used with it. The value is handed to SetAlpha without clamping here.
        return Property<T, float>(
            object, [](auto& x) { return x.Alpha(); }, [](auto& x, float v) { x.SetAlpha(v); }, to, duration);
    }
    // GetColor() / SetColor(Color): images, labels, sprites.
    template <class T>
    static std::shared_ptr<Tweener<Engine::Scene::Color>> Color(const std::shared_ptr<T>& object,
                                                                Engine::Scene::Color to, float duration) {
        // Inside this class the plain name Color means this function, so the value type has to
        // stay fully qualified. The default TweenValue applies, which needs +, - and
        // multiplication by a float on the type.
        return Property<T, Engine::Scene::Color>(
            object, [](auto& x) { return x.GetColor(); }, [](auto& x, const auto& v) { x.SetColor(v); }, to,
            duration);
    }
    // FillAmount() / SetFillAmount(float): images.
    template <class T>
    static std::shared_ptr<Tweener<float>> FillAmount(const std::shared_ptr<T>& object, float to,
                                                      float duration) {
        // `to` is passed on unclamped, so any limit on the range is up to SetFillAmount.
        return Property<T, float>(
            object, [](auto& x) { return x.FillAmount(); }, [](auto& x, float v) { x.SetFillAmount(v); }, to,
            duration);
    }
    // PreferredHeight() / SetPreferredHeight(float): layout elements.
    template <class T>
    static std::shared_ptr<Tweener<float>> PreferredHeight(const std::shared_ptr<T>& object, float to,
                                                           float duration) {
        // The setter is called again as the tween progresses, so whatever work SetPreferredHeight
        // does is repeated over the whole duration.
        return Property<T, float>(
            object, [](auto& x) { return x.PreferredHeight(); },
            [](auto& x, float v) { x.SetPreferredHeight(v); }, to, duration);
    }
    // VerticalNormalizedPosition() / SetVerticalNormalizedPosition(float): scroll views.
    template <class T>
    static std::shared_ptr<Tweener<float>> VerticalNormalizedPosition(const std::shared_ptr<T>& object,
                                                                      float to, float duration) {
        // `to` is in the normalized units of the getter, not a distance: from 0.8 to 0 the halfway
        // value is 0.4.
        return Property<T, float>(
            object, [](auto& x) { return x.VerticalNormalizedPosition(); },
            [](auto& x, float v) { x.SetVerticalNormalizedPosition(v); }, to, duration);
    }
    // Needs HorizontalNormalizedPosition() and SetHorizontalNormalizedPosition(float). It is a
    // separate tween from the vertical one, so both axes can move at once with their own
    // durations, while a kill by target ends both.
    template <class T>
    static std::shared_ptr<Tweener<float>> HorizontalNormalizedPosition(const std::shared_ptr<T>& object,
                                                                        float to, float duration) {
        return Property<T, float>(
            object, [](auto& x) { return x.HorizontalNormalizedPosition(); },
            [](auto& x, float v) { x.SetHorizontalNormalizedPosition(v); }, to, duration);
    }
};

}  // namespace Engine::Tween
