/*
 * Runs one animation from start to end and supplies the routines animations are built from:
 * interpolation, shakes, splines, waits, limits, parallel runs and instantiation. The routine from
 * Start fires OnStart, steps Play and fires OnEnd, while Stop ends the animation early. Both go by
 * `_state` (0 new, 1 running, 2 ended), so the end is reported at most once. The routine-making
 * methods wrap a coroutine body with MakeStepRoutine and copy their arguments into it; the holder
 * drives the result through MoveNext and Current. Argument checks sit in the coroutine bodies, not
 * in the public methods.
 */
#include "Game/CoreKernel/AnimationsGraph/Graph/GraphAnim.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "Core/Common/AssetReferences/AssetReferenceBase.h"
#include "Core/Common/Assets/AssetInstantiator.h"
#include "Core/Common/Base/ArgumentException.h"
#include "Core/Common/Base/ArgumentNullException.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Log/Log.h"
#include "Engine/Random/Shapes.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Game/CoreKernel/AnimationsGraph/Routines/StepCoroutine.h"
#include "Tools/Splines/CatmullRom.h"

namespace Game::CoreKernel::AnimationsGraph {

using Animations::Easing;
using Routines::MakeStepRoutine;
using Routines::Next;
using Routines::StepCoroutine;
using Routines::StepValue;
using Vec2 = GraphAnim::Vec2;
using Vec3 = GraphAnim::Vec3;
using Quaternion = GraphAnim::Quaternion;
using EasingFunc = GraphAnim::EasingFunc;

namespace {

double Now() {
    return Engine::Runtime::Time::TimeSinceStart();
}

float FrameDelta() {
    return Engine::Runtime::Time::DeltaTime();
}

const EasingFunc& OrDefault(const EasingFunc& easing) {
    return easing ? easing : Easing::DEFAULT();
}

}  // namespace

std::string GraphAnim::TypeName() const {
    // typeid on a polymorphic object gives its dynamic type, so a derived animation is named by
    // its own class.
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // __cxa_demangle allocates with malloc, so the buffer is freed here, after `name` has copied
    // it. After a failed call the pointer is null, which free accepts.
    std::free(demangled);
    // Keeps what follows the last "::": "Game::Board::Fade" becomes "Fade".
    if (auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

namespace {

// Takes the state from 0 through 1 to 2. A routine that finds another state than 0 ends without
// effect, so an animation plays once, and one stopped before its start does not play.
StepCoroutine StartBody(std::shared_ptr<GraphAnim> self, int* state) {
    // `state` is the animation's own, kept alive by `self`.
    if (*state != 0) co_return;
    *state = 1;
    // A listener may stop the animation here. Play is then still called, but the state check at
    // the top of the loop returns before its routine is stepped.
    self->OnStart.Invoke(self);
    float limit = self->TimeLimit();
    // Written as a negation so that NaN, like zero and negative limits, falls back to the default.
    if (!(limit > 0.f)) limit = GraphAnim::DEFAULT_TIME_LIMIT;
    const double abortTime = Now() + limit;
    Routines::StepRoutinePtr play = self->Play();
    bool first = true;
    while (true) {
        // Stopped meanwhile: its end has been reported already.
        if (*state == 2) co_return;
        // The first step is exempt, so a slow OnStart or Play cannot time the animation out before
        // it has moved. The limit is checked between steps and does not interrupt one that is
        // running.
        if (!first && !self->DisableTimeLimit() && Now() > abortTime) {
            // The state is still 1 here, so a Stop by whoever catches this does its full work and
            // reports an aborted end.
            throw AnimationTimeoutException(fmt::format(
                "Animation timeout! AnimationType: {0}, timeLimit: {1:.2f}sec", self->TypeName(), limit));
        }
        first = false;
        // A null routine from Play counts as one that has already finished.
        if (play && play->MoveNext()) {
            co_yield play->Current();
            continue;
        }
        // The last step may itself have called Stop, which has then reported the end.
        if (*state == 2) co_return;
        *state = 2;
        // The state is 2 before the listeners run, so a Stop called by one of them returns at
        // once.
        self->OnEnd.Invoke(self, false);
        co_return;
    }
}

}  // namespace

Routines::StepRoutinePtr GraphAnim::Start() {
    std::shared_ptr<GraphAnim> self = shared_from_this();
    return MakeStepRoutine([self] { return StartBody(self, &self->_state); });
}

// Ends the animation from outside its routine, also before it was started; a second call does
// nothing.
void GraphAnim::Stop() {
    if (_state == 2) return;
    // Set before anything else runs: a nested Stop returns at once, and a routine still being
    // stepped ends without a second OnEnd.
    _state = 2;
    // A listener may drop the last other owner.
    std::shared_ptr<GraphAnim> self = weak_from_this().lock();
    // Held back so that the listeners hear of the end even when completing fails; the failure is
    // rethrown after them.
    std::exception_ptr failure;
    try {
        CompleteImmediately();
    } catch (...) {
        failure = std::current_exception();
    }
    OnEnd.Invoke(self, true);
    if (failure) std::rethrow_exception(failure);
}

void GraphAnim::StartAsyncRoutine(const Routines::StepRoutinePtr& /*routine*/) const {
    if (ViewManager.expired()) throw std::logic_error(TypeName() + ".ViewManager is null");
}

void GraphAnim::SwitchLayer(const std::shared_ptr<Engine::Scene::Component>& component,
                            Animations::AnimationsHelper::Layer layer) {
    // A component that is no longer alive is skipped without an error; the overload called next
    // tests its object in the same way.
    if (!Engine::Scene::IsAlive(component)) return;
    SwitchLayer(component->GetGameObject(), layer);
}

void GraphAnim::SwitchLayer(const std::shared_ptr<Engine::Scene::GameObject>& object,
                            Animations::AnimationsHelper::Layer layer) {
    if (!Engine::Scene::IsAlive(object)) return;
    Animations::AnimationsHelper::SwitchLayer(*object, layer);
}

void GraphAnim::Destroy(const std::shared_ptr<Engine::Scene::GameObject>& object) {
    if (Engine::Scene::IsAlive(object)) Engine::Scene::Destroy(object);
}

void GraphAnim::Destroy(const std::shared_ptr<Engine::Scene::Component>& component) {
    if (Engine::Scene::IsAlive(component)) Engine::Scene::Destroy(component);
}

// --- Interpolation ---

namespace {

// The cast cuts toward zero, so steps lag behind in both directions: from 0 to 10 at 0.55 gives 5,
// and from 10 to 0 at 0.55 also gives 5. With a factor below 1 the end value is not reached early.
int ValueAt(int from, int to, float e) {
    return from + static_cast<int>(e * static_cast<float>(to - from));
}
// Not clamped, so an easing may overshoot: from 0 to 10 at 1.1 gives 11. The other types follow
// the same rule.
float ValueAt(float from, float to, float e) {
    return from + (to - from) * e;
}
Vec2 ValueAt(Vec2 from, Vec2 to, float e) {
    return {ValueAt(from.x, to.x, e), ValueAt(from.y, to.y, e)};
}
Vec3 ValueAt(Vec3 from, Vec3 to, float e) {
    return {ValueAt(from.x, to.x, e), ValueAt(from.y, to.y, e), ValueAt(from.z, to.z, e)};
}
Quaternion ValueAt(Quaternion from, Quaternion to, float e) {
    return Tools::Splines::detail::SlerpUnclamped(from, to, e);
}

template <class T>
StepCoroutine InterpolateBody(T from, T to, float duration, GraphAnim::ValueCallback<T> callback,
                              EasingFunc easing) {
    if (!callback) throw Core::Common::ArgumentNullException("callback");
    easing = OrDefault(easing);
    // Zero, negative and NaN durations report the end value once and finish without waiting a
    // frame.
    if (!(duration > 0.f)) {
        callback(to);
        co_return;
    }
    float t = 0.f;
    // Reports first, then waits. With a duration of 0.1 and frames of 0.04 the easing is asked at
    // 0, 0.4 and 0.8; the next time, 0.12, leaves the loop.
    while (t < duration) {
        callback(ValueAt(from, to, easing(t / duration)));
        co_yield Next;
        t += FrameDelta();
    }
    // Gives the exact end value, whatever the easing returns near 1 and however far the last frame
    // overshot.
    callback(to);
}

template <class T>
Routines::StepRoutinePtr MakeInterpolate(T from, T to, float duration, GraphAnim::ValueCallback<T> callback,
                                         EasingFunc easing) {
    // Captures copies, because the routine outlives the call and the references its public callers
    // were given.
    return MakeStepRoutine([=] { return InterpolateBody<T>(from, to, duration, callback, easing); });
}

}  // namespace

Routines::StepRoutinePtr GraphAnim::Interpolate(int from, int to, float duration,
                                                const ValueCallback<int>& callback,
                                                const EasingFunc& easing) {
    return MakeInterpolate(from, to, duration, callback, easing);
}
Routines::StepRoutinePtr GraphAnim::Interpolate(float from, float to, float duration,
                                                const ValueCallback<float>& callback,
                                                const EasingFunc& easing) {
    return MakeInterpolate(from, to, duration, callback, easing);
}
Routines::StepRoutinePtr GraphAnim::Interpolate(Vec2 from, Vec2 to, float duration,
                                                const ValueCallback<Vec2>& callback,
                                                const EasingFunc& easing) {
    return MakeInterpolate(from, to, duration, callback, easing);
}
Routines::StepRoutinePtr GraphAnim::Interpolate(Vec3 from, Vec3 to, float duration,
                                                const ValueCallback<Vec3>& callback,
                                                const EasingFunc& easing) {
    return MakeInterpolate(from, to, duration, callback, easing);
}
Routines::StepRoutinePtr GraphAnim::Interpolate(Quaternion from, Quaternion to, float duration,
                                                const ValueCallback<Quaternion>& callback,
                                                const EasingFunc& easing) {
    return MakeInterpolate(from, to, duration, callback, easing);
}

// --- Shake ---

namespace {

// Moves an offset along a path of equally long time segments between random points, starting and
// ending at zero. `vibrato` is the number of segments per second.
StepCoroutine ShakeBody(Vec3 strength, float duration, float vibrato, GraphAnim::ValueCallback<Vec3> callback,
                        EasingFunc easing) {
    // Also rejects NaN. It comes before the callback check, so with both wrong the duration is the
    // one reported.
    if (!(duration > 0.f)) {
        throw Core::Common::ArgumentException("Specified argument was out of the range of valid values.",
                                              "duration");
    }
    if (!callback) throw Core::Common::ArgumentNullException("callback");
    const float product = duration * vibrato;
    // Saturates instead of overflowing on a huge (or NaN) vibrato.
    int n = product >= 1e6f ? 1000000 : (product > 0.f ? static_cast<int>(product) : 0);
    // Two segments are the least that leave a random point between the two ends; with one the
    // offset would stay at zero.
    n = std::max(n, 2);
    // Holds the end time of each segment: a duration of 1 with 4 segments gives 0.25, 0.5, 0.75
    // and 1.
    std::vector<float> bounds(static_cast<std::size_t>(n));
    float bound = 0.f;
    for (float& b : bounds) {
        bound += duration / static_cast<float>(n);
        b = bound;
    }
    // One point more than there are segments, as segment k runs from point k to point k + 1. The
    // first and last points keep their default value.
    std::vector<Vec2> points(static_cast<std::size_t>(n) + 1);
    for (int j = 1; j < n; ++j) {
        Engine::Random::Point3 u = Engine::Random::OnUnitSphere();
        // The depth of the sphere point is dropped, so offsets are flat and vary in length, within
        // plus or minus `strength` on each axis.
        points[static_cast<std::size_t>(j)] = {u.x * strength.x, u.y * strength.y};
    }
    easing = OrDefault(easing);
    float t = 0.f;
    std::size_t k = 0;
    float s = 0.f;
    while (t < duration) {
        // A loop, not a single test, since a long frame may pass several segments. With ends at
        // 0.25, 0.5, 0.75 and 1, a time of 0.6 leads to k = 2 and s = 0.5.
        while (k < bounds.size() && bounds[k] <= t) {
            s = bounds[k];
            ++k;
        }
        // The ends are summed in floats and may stop slightly short of `duration`. Times past the
        // last one have no segment and pass without a callback.
        if (k < bounds.size()) {
            // The divisor is positive, because the segment's end lies after t and its start does
            // not. The clamp keeps an overshooting easing between the two points.
            float e = std::clamp(easing((t - s) / (bounds[k] - s)), 0.f, 1.f);
            Vec2 offset = points[k] + (points[k + 1] - points[k]) * e;
            callback({offset.x, offset.y, 0.f});
        }
        co_yield Next;
        t += FrameDelta();
    }
    // Brings the offset back to rest, as the last frame seldom falls exactly on the end.
    callback({0.f, 0.f, 0.f});
}

}  // namespace

Routines::StepRoutinePtr GraphAnim::SimpleShake(Vec3 strength, float duration, float vibrato,
                                                const ValueCallback<Vec3>& callback,
                                                const EasingFunc& easing) {
    return MakeStepRoutine([=] { return ShakeBody(strength, duration, vibrato, callback, easing); });
}

// --- Splines ---

namespace {

template <class S>
float DurationOf(const std::shared_ptr<const S>& spline) {
    if (!spline) return 0.f;
    float d = spline->Duration();
    // NaN is turned into 0 because it compares false with everything, which would make the
    // std::max over the durations depend on argument order.
    return std::isnan(d) ? 0.f : d;
}

// Common end of the spline overloads: one clock drives up to three channels, and a single callback
// gets their values together.
StepCoroutine SplineCoreBody(std::shared_ptr<const GraphAnim::PositionSpline> position,
                             std::shared_ptr<const GraphAnim::RotationSpline> rotation,
                             std::shared_ptr<const GraphAnim::PositionSpline> scale,
                             GraphAnim::Callback callback, EasingFunc easing) {
    if (!callback) throw Core::Common::ArgumentNullException("callback");
    // The fallback here is Quadratic::Out, unlike the DEFAULT easing that interpolations and
    // shakes fall back to.
    if (!easing) easing = Easing::Quadratic::Out;
    // The longest channel sets the clock. With a position of 2 seconds and a scale of 1, the scale
    // spline is also asked for times between 1 and 2.
    const float total = std::max({DurationOf(position), DurationOf(rotation), DurationOf(scale)});
    // Capturing by reference works here because the lambda and the variables it uses live in the
    // same coroutine frame.
    auto report = [&](float u, float n) {
        Vec3 p = position ? position->Get(u) : Vec3{};
        // A missing rotation is passed as four zeros, which is no valid rotation. A callback given
        // to Spline directly must not apply it when it supplied no rotation channel.
        Quaternion r = rotation ? rotation->Get(u) : Quaternion{0.f, 0.f, 0.f, 0.f};
        Vec3 sc{};
        if (scale) {
            sc = scale->Get(u);
            // A spline can swing past its points, so components below zero are cut to 0 to keep an
            // object from being mirrored.
            sc = {std::max(sc.x, 0.f), std::max(sc.y, 0.f), std::max(sc.z, 0.f)};
        }
        callback(p, r, sc, n);
    };
    float t = 0.f;
    while (t < total) {
        // The easing works on the share of time, and its result is clamped so the splines are
        // asked within 0 and `total`. With a total of 2, an eased 0.25 reads them at 0.5.
        float n = std::clamp(easing(t / total), 0.f, 1.f);
        report(total * n, n);
        co_yield Next;
        t += FrameDelta();
    }
    // Reports the exact end. With a total of 0 the loop is skipped and this is the one report
    // made.
    report(total, 1.f);
}

StepCoroutine SplinePointsBody(GraphAnim::Vec3List positionPoints, GraphAnim::QuaternionList rotationPoints,
                               GraphAnim::Vec3List scalePoints, float duration, GraphAnim::Callback callback,
                               EasingFunc easing, bool linearPositionZ) {
    if (!callback) throw Core::Common::ArgumentNullException("callback");
    // Without a positive duration no callback is made at all, unlike the prebuilt-spline form,
    // which reports once even then.
    if (!(duration > 0.f)) co_return;
    std::shared_ptr<const GraphAnim::PositionSpline> position;
    std::shared_ptr<const GraphAnim::RotationSpline> rotation;
    std::shared_ptr<const GraphAnim::PositionSpline> scale;
    // A list that was not given leaves its spline null, and the core then reports a placeholder
    // for that channel.
    if (positionPoints)
        position = std::make_shared<GraphAnim::PositionSpline>(positionPoints, false, duration, 0.f, true,
                                                               linearPositionZ);
    if (rotationPoints)
        rotation = std::make_shared<GraphAnim::RotationSpline>(rotationPoints, false, duration, 0.f, true);
    if (scalePoints)
        scale = std::make_shared<GraphAnim::PositionSpline>(scalePoints, false, duration, 0.f, true, false);
    // The core yields nothing but Next, so passing on Next instead of its current value loses
    // nothing.
    auto core = GraphAnim::Spline(position, rotation, scale, callback, easing);
    while (core->MoveNext()) co_yield Next;
}

StepCoroutine SplineKeysBody(GraphAnim::PositionKeys positionPoints, GraphAnim::RotationKeys rotationPoints,
                             GraphAnim::PositionKeys scalePoints, GraphAnim::Callback callback,
                             EasingFunc easing, bool linearPositionZ) {
    if (!callback) throw Core::Common::ArgumentNullException("callback");
    std::shared_ptr<const GraphAnim::PositionSpline> position;
    std::shared_ptr<const GraphAnim::RotationSpline> rotation;
    std::shared_ptr<const GraphAnim::PositionSpline> scale;
    if (positionPoints)
        position = std::make_shared<GraphAnim::PositionSpline>(positionPoints, false, linearPositionZ);
    if (rotationPoints) rotation = std::make_shared<GraphAnim::RotationSpline>(rotationPoints, false);
    if (scalePoints) scale = std::make_shared<GraphAnim::PositionSpline>(scalePoints, false, false);
    // Keys bring their own times, so the duration is known just after the splines are built. If
    // the longest is 0 the routine ends without a callback.
    if (!(std::max({DurationOf(position), DurationOf(rotation), DurationOf(scale)}) > 0.f)) co_return;
    auto core = GraphAnim::Spline(position, rotation, scale, callback, easing);
    while (core->MoveNext()) co_yield Next;
}

// A channel wrapper: its own callbacks checked first, then the inner routine's steps passed on.
StepCoroutine Forward(std::vector<std::pair<bool, const char*>> required,
                      std::function<Routines::StepRoutinePtr()> make) {
    // Checked in list order, so the first missing callback is the one named. The vector is taken
    // by value because it has to live in the coroutine frame.
    for (const auto& [given, name] : required) {
        if (!given) throw Core::Common::ArgumentNullException(name);
    }
    // Made after the checks, so a missing callback fails before any spline is built.
    Routines::StepRoutinePtr inner = make();
    while (inner->MoveNext()) co_yield inner->Current();
}

// Folds separate channel callbacks into the single one Spline expects. Empty ones are skipped, and
// the lambda keeps its own copies.
GraphAnim::Callback Channels(const GraphAnim::PositionCallback& position,
                             const GraphAnim::RotationCallback& rotation,
                             const GraphAnim::ScaleCallback& scale, const GraphAnim::TimeCallback& time) {
    return [=](Vec3 p, Quaternion r, Vec3 s, float n) {
        if (position) position(p);
        if (rotation) rotation(r);
        if (scale) scale(s);
        if (time) time(n);
    };
}

}  // namespace

Routines::StepRoutinePtr GraphAnim::Spline(const Vec3List& positionPoints,
                                           const QuaternionList& rotationPoints, const Vec3List& scalePoints,
                                           float duration, const Callback& callback,
                                           const EasingFunc& easingFunc, bool linearPositionZ) {
    return MakeStepRoutine([=] {
        return SplinePointsBody(positionPoints, rotationPoints, scalePoints, duration, callback, easingFunc,
                                linearPositionZ);
    });
}

Routines::StepRoutinePtr GraphAnim::Spline(const PositionKeys& positionPoints,
                                           const RotationKeys& rotationPoints,
                                           const PositionKeys& scalePoints, const Callback& callback,
                                           const EasingFunc& easingFunc, bool linearPositionZ) {
    return MakeStepRoutine([=] {
        return SplineKeysBody(positionPoints, rotationPoints, scalePoints, callback, easingFunc,
                              linearPositionZ);
    });
}

Routines::StepRoutinePtr GraphAnim::Spline(const std::shared_ptr<const PositionSpline>& positionSpline,
                                           const std::shared_ptr<const RotationSpline>& rotationSpline,
                                           const std::shared_ptr<const PositionSpline>& scaleSpline,
                                           const Callback& callback, const EasingFunc& easingFunc) {
    return MakeStepRoutine(
        [=] { return SplineCoreBody(positionSpline, rotationSpline, scaleSpline, callback, easingFunc); });
}

Routines::StepRoutinePtr GraphAnim::SplineP(const Vec3List& positionPoints, float duration,
                                            const PositionCallback& callback,
                                            const TimeCallback& timeCallback, const EasingFunc& easingFunc,
                                            bool linearZ) {
    // The callback is checked in Forward because Channels returns a usable function in any case:
    // without the check a missing callback would be skipped silently and the spline would play to
    // no effect. `timeCallback` may be empty.
    return MakeStepRoutine([=] {
        return Forward({{static_cast<bool>(callback), "callback"}}, [=] {
            return Spline(positionPoints, nullptr, nullptr, duration,
                          Channels(callback, {}, {}, timeCallback), easingFunc, linearZ);
        });
    });
}
Routines::StepRoutinePtr GraphAnim::SplineP(const PositionKeys& positionPoints,
                                            const PositionCallback& callback,
                                            const TimeCallback& timeCallback, const EasingFunc& easingFunc,
                                            bool linearZ) {
    // Takes no duration, as the end comes from the times stored with the keys.
    return MakeStepRoutine([=] {
        return Forward({{static_cast<bool>(callback), "callback"}}, [=] {
            return Spline(positionPoints, nullptr, nullptr, Channels(callback, {}, {}, timeCallback),
                          easingFunc, linearZ);
        });
    });
}
Routines::StepRoutinePtr GraphAnim::SplineR(const QuaternionList& rotationPoints, float duration,
                                            const RotationCallback& callback,
                                            const TimeCallback& timeCallback, const EasingFunc& easingFunc) {
    return MakeStepRoutine([=] {
        return Forward({{static_cast<bool>(callback), "callback"}}, [=] {
            // The null lists leave position and scale without splines; their placeholder values
            // meet empty callbacks in Channels and are dropped.
            return Spline(nullptr, rotationPoints, nullptr, duration,
                          Channels({}, callback, {}, timeCallback), easingFunc, false);
        });
    });
}
Routines::StepRoutinePtr GraphAnim::SplineR(const RotationKeys& rotationPoints,
                                            const RotationCallback& callback,
                                            const TimeCallback& timeCallback, const EasingFunc& easingFunc) {
    return MakeStepRoutine([=] {
        return Forward({{static_cast<bool>(callback), "callback"}}, [=] {
            // Empty key lists stand for the missing channels, as nullptr does in the form with a
            // duration.
            return Spline(PositionKeys{}, rotationPoints, PositionKeys{},
                          Channels({}, callback, {}, timeCallback), easingFunc, false);
        });
    });
}
Routines::StepRoutinePtr GraphAnim::SplineS(const Vec3List& scalePoints, float duration,
                                            const ScaleCallback& callback, const TimeCallback& timeCallback,
                                            const EasingFunc& easingFunc) {
    return MakeStepRoutine([=] {
        return Forward({{static_cast<bool>(callback), "callback"}}, [=] {
            // The scale passes through the core's clamp, so the callback gets no component below
            // zero.
            return Spline(nullptr, nullptr, scalePoints, duration, Channels({}, {}, callback, timeCallback),
                          easingFunc, false);
        });
    });
}
Routines::StepRoutinePtr GraphAnim::SplineS(const PositionKeys& scalePoints, const ScaleCallback& callback,
                                            const TimeCallback& timeCallback, const EasingFunc& easingFunc) {
    return MakeStepRoutine([=] {
        return Forward({{static_cast<bool>(callback), "callback"}}, [=] {
            return Spline(PositionKeys{}, RotationKeys{}, scalePoints,
                          Channels({}, {}, callback, timeCallback), easingFunc, false);
        });
    });
}
Routines::StepRoutinePtr GraphAnim::SplinePR(const Vec3List& positionPoints,
                                             const QuaternionList& rotationPoints, float duration,
                                             const PositionCallback& positionCallback,
                                             const RotationCallback& rotationCallback,
                                             const TimeCallback& timeCallback, const EasingFunc& easingFunc,
                                             bool linearPositionZ) {
    return MakeStepRoutine([=] {
        // Both callbacks are required. With both missing, the position one is named, being first
        // in the list.
        return Forward({{static_cast<bool>(positionCallback), "positionCallback"},
                        {static_cast<bool>(rotationCallback), "rotationCallback"}},
                       [=] {
                           // One routine serves both channels, so within a step both callbacks get
                           // values read at the same eased time, position before rotation.
                           return Spline(positionPoints, rotationPoints, nullptr, duration,
                                         Channels(positionCallback, rotationCallback, {}, timeCallback),
                                         easingFunc, linearPositionZ);
                       });
    });
}
Routines::StepRoutinePtr GraphAnim::SplinePR(const PositionKeys& positionPoints,
                                             const RotationKeys& rotationPoints,
                                             const PositionCallback& positionCallback,
                                             const RotationCallback& rotationCallback,
                                             const TimeCallback& timeCallback, const EasingFunc& easingFunc,
                                             bool linearPositionZ) {
    return MakeStepRoutine([=] {
        return Forward({{static_cast<bool>(positionCallback), "positionCallback"},
                        {static_cast<bool>(rotationCallback), "rotationCallback"}},
                       [=] {
                           // The two key lists may end at different times; the later end decides
                           // how long both channels are reported.
                           return Spline(positionPoints, rotationPoints, PositionKeys{},
                                         Channels(positionCallback, rotationCallback, {}, timeCallback),
                                         easingFunc, linearPositionZ);
                       });
    });
}
Routines::StepRoutinePtr GraphAnim::SplinePS(const Vec3List& positionPoints, const Vec3List& scalePoints,
                                             float duration, const PositionCallback& positionCallback,
                                             const ScaleCallback& scaleCallback,
                                             const TimeCallback& timeCallback, const EasingFunc& easingFunc,
                                             bool linearPositionZ) {
    return MakeStepRoutine([=] {
        return Forward({{static_cast<bool>(positionCallback), "positionCallback"},
                        {static_cast<bool>(scaleCallback), "scaleCallback"}},
                       [=] {
                           // Position and scale share the given duration, since both splines are
                           // built with it.
                           return Spline(positionPoints, nullptr, scalePoints, duration,
                                         Channels(positionCallback, {}, scaleCallback, timeCallback),
                                         easingFunc, linearPositionZ);
                       });
    });
}
Routines::StepRoutinePtr GraphAnim::SplinePS(const PositionKeys& positionPoints,
                                             const PositionKeys& scalePoints,
                                             const PositionCallback& positionCallback,
                                             const ScaleCallback& scaleCallback,
                                             const TimeCallback& timeCallback, const EasingFunc& easingFunc,
                                             bool linearPositionZ) {
    return MakeStepRoutine([=] {
        return Forward({{static_cast<bool>(positionCallback), "positionCallback"},
                        {static_cast<bool>(scaleCallback), "scaleCallback"}},
                       [=] {
                           // If neither key list gives a positive duration, the routine ends
                           // without calling either callback.
                           return Spline(positionPoints, RotationKeys{}, scalePoints,
                                         Channels(positionCallback, {}, scaleCallback, timeCallback),
                                         easingFunc, linearPositionZ);
                       });
    });
}

// --- Waits ---

namespace {

StepCoroutine DelayBody(float delay) {
    // The end is fixed once and compared with the clock on each step, so frame times do not add up
    // errors. The wait lasts until the first step at or after the end; a zero or negative delay
    // does not wait at all.
    const double end = Now() + delay;
    while (Now() < end) co_yield Next;
}

StepCoroutine FramesBody(int frames) {
    // One yield per frame counted; zero or a negative number ends at once.
    for (int k = 0; k < frames; ++k) co_yield Next;
}

// An animator counts as usable while it and its object are alive and the object is active in the
// hierarchy.
bool Usable(const std::shared_ptr<Engine::Animation::Animator>& animator) {
    if (!Engine::Scene::IsAlive(animator)) return false;
    auto object = animator->GetGameObject();
    return Engine::Scene::IsAlive(object) && object->ActiveInHierarchy();
}

// Waits for the rest of the current pass of the state on layer 0, and gives up early once the
// animator leaves that state or stops being usable.
StepCoroutine AnimatorBody(std::shared_ptr<Engine::Animation::Animator> animator) {
    if (!Usable(animator)) co_return;
    // Must come before the state is read below, so that an animator not yet initialized has a
    // state to report.
    if (!animator->IsInitialized()) animator->Rebind();
    animator->Update(0.f);
    const Engine::Animation::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    const float loop = state.normalizedTime - std::floor(state.normalizedTime);
    // The whole part of the normalized time counts finished loops, so just the fraction matters. A
    // time of 2.25 in a state of 4 seconds gives a fraction of 0.25 and a wait of 3 seconds.
    Routines::StepRoutinePtr delay = GraphAnim::Delay(state.length * (1.f - std::clamp(loop, 0.f, 1.f)));
    bool first = true;
    while (true) {
        // Skipped on the first pass, as the animator was tested and its state read just above.
        // Later a different name hash means another state has taken over, whose length the delay
        // does not describe.
        if (!first && (!Usable(animator) ||
                       animator->GetCurrentAnimatorStateInfo(0).shortNameHash != state.shortNameHash)) {
            co_return;
        }
        first = false;
        if (!delay->MoveNext() || !Usable(animator)) co_return;
        co_yield delay->Current();
    }
}

// Asks the predicate before each step, the first included, so a condition already met runs
// nothing. The inner routine is then no longer stepped; it gets no call telling it so. While a
// driver runs a nested routine yielded from here, as Parallel does, the predicate is not asked.
StepCoroutine LimitBody(Routines::StepRoutinePtr routine, std::function<bool()> stopRequired) {
    if (!routine) co_return;
    if (!stopRequired) {
        // Without a predicate the routine is handed over as a value, and the driver runs it as a
        // nested one.
        co_yield routine;
        co_return;
    }
    while (!stopRequired() && routine->MoveNext()) co_yield routine->Current();
}

StepCoroutine TimeLimitBody(Routines::StepRoutinePtr routine, float timeLimit) {
    const double deadline = Now() + timeLimit;
    // The deadline counts from the moment this body runs. The comparison includes equality, so a
    // limit of 0 or less runs no step.
    Routines::StepRoutinePtr limited = GraphAnim::Limit(routine, [deadline] { return Now() >= deadline; });
    while (limited->MoveNext()) co_yield limited->Current();
}

std::string Describe(const Engine::Tasks::WaitInstruction& wait) {
    using Kind = Engine::Tasks::WaitInstruction::WaitKind;
    switch (wait.Kind()) {
        case Kind::NextFrame:
            return "WaitInstruction.NextFrame";
        case Kind::EndOfFrame:
            return "WaitInstruction.EndOfFrame";
        case Kind::Frames:
            return "WaitInstruction.Frames";
        case Kind::Seconds:
            return "WaitInstruction.Seconds";
        case Kind::RealtimeSeconds:
            return "WaitInstruction.RealtimeSeconds";
        case Kind::Until:
            return "WaitInstruction.Until";
        case Kind::ForTask:
            return "WaitInstruction.ForTask";
    }
    return "WaitInstruction";
}

// Call it from inside a catch block: the bare `throw` picks up the exception being handled, and
// without one the program would terminate.
void LogFailure(const char* context) {
    try {
        throw;
    } catch (const std::exception& e) {
        Engine::Log::Exception(context, e);
    } catch (...) {
        Engine::Log::Error(std::string(context) + ": unknown error");
    }
}

// Steps several routines side by side, each with its own stack of nested routines whose top is the
// one running. In one round every stack gets a single step, then the body waits a frame. It
// interprets the yielded values itself instead of passing them to its driver.
StepCoroutine ParallelBody(std::vector<Routines::StepRoutinePtr> routines) {
    std::vector<std::vector<Routines::StepRoutinePtr>> stacks;
    for (auto& routine : routines) {
        // Null routines are left out, so a list holding nothing else ends at once.
        if (routine) stacks.push_back({std::move(routine)});
    }
    while (!stacks.empty()) {
        for (std::size_t i = 0; i < stacks.size();) {
            std::vector<Routines::StepRoutinePtr>& stack = stacks[i];
            if (!stack.empty()) {
                // The copy keeps the routine alive past the pop_back and while its current value
                // is read.
                Routines::StepRoutinePtr top = stack.back();
                bool goesOn = false;
                try {
                    goesOn = top->MoveNext();
                } catch (...) {
                    // `goesOn` stays false, so the failed routine is popped like a finished one.
                    // The routine that yielded it goes on, and the other stacks are not touched.
                    LogFailure("[AnimationsGraph] GraphAnim.Parallel");
                }
                if (!goesOn) {
                    stack.pop_back();
                } else {
                    const StepValue& value = top->Current();
                    if (auto* nested = std::get_if<Routines::StepRoutinePtr>(&value)) {
                        // The nested routine gets its first step in the next round. If it waits
                        // one frame, it is pushed in round 1, yields in round 2, ends in round 3,
                        // and its parent resumes in round 4.
                        if (*nested) stack.push_back(*nested);
                    } else if (auto* source =
                                   std::get_if<std::shared_ptr<Routines::IStepRoutineSource>>(&value)) {
                        // Making the routine may throw. That is logged, and the branch goes on
                        // with its next step as if nothing had been yielded.
                        try {
                            if (*source) {
                                if (auto made = (*source)->GetRoutine()) stack.push_back(std::move(made));
                            }
                        } catch (...) {
                            LogFailure("[AnimationsGraph] GraphAnim.Parallel");
                        }
                    } else if (auto* wait = std::get_if<Engine::Tasks::WaitInstruction>(&value)) {
                        // The wait is not carried out: after the log entry the branch is stepped
                        // again in the next round, as after a plain frame wait.
                        Engine::Log::Error(fmt::format("{0} isn't supported for {1}.{2}", Describe(*wait),
                                                       "GraphAnim", "Parallel"));
                    }
                }
            }
            if (stacks[i].empty()) {
                // The next stack moves into this index, so `i` stays as it is and no branch misses
                // its step.
                stacks.erase(stacks.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        // Ends in the round that finished the last branch instead of costing one more frame.
        if (stacks.empty()) co_return;
        co_yield Next;
    }
}

}  // namespace

Routines::StepRoutinePtr GraphAnim::Delay(float delay) {
    return MakeStepRoutine([=] { return DelayBody(delay); });
}

Routines::StepRoutinePtr GraphAnim::WaitForFrames(int frames) {
    return MakeStepRoutine([=] { return FramesBody(frames); });
}

Routines::StepRoutinePtr GraphAnim::WaitForAnimator(
    const std::shared_ptr<Engine::Animation::Animator>& animator) {
    return MakeStepRoutine([=] { return AnimatorBody(animator); });
}

Routines::StepRoutinePtr GraphAnim::Limit(const StepRoutinePtr& routine, float timeLimit) {
    return MakeStepRoutine([=] { return TimeLimitBody(routine, timeLimit); });
}

Routines::StepRoutinePtr GraphAnim::Limit(const StepRoutinePtr& routine,
                                          const std::function<bool()>& stopRequiredFunc) {
    return MakeStepRoutine([=] { return LimitBody(routine, stopRequiredFunc); });
}

Routines::StepRoutinePtr GraphAnim::Parallel(const std::vector<StepRoutinePtr>& routines) {
    // The body gets its own copy of the list and moves the routines out of that, leaving the
    // captured one intact.
    return MakeStepRoutine([=] { return ParallelBody(routines); });
}

// --- Instantiation ---

namespace {

using Instance = std::shared_ptr<Engine::Scene::GameObject>;

bool Instantiable(const std::shared_ptr<const Core::Common::AssetReferenceBase>& reference) {
    return reference && reference->RuntimeKeyIsValid();
}

StepCoroutine AwaitInstance(Engine::Tasks::Task<Instance> load, GraphAnim::OnLoaded onLoaded) {
    while (!load.IsCompleted()) co_yield Next;
    // The callback runs for a successful load with a non-null instance. It is called from this
    // routine, so once the routine is no longer stepped, a load that finishes later is not
    // reported.
    if (load.IsCompletedSuccessfully() && load.Result() && onLoaded) onLoaded(load.Result());
    // A failed load just ends the wait (observed, so it is not reported as unobserved).
    if (load.IsFaulted()) static_cast<void>(load.Exception());
}

StepCoroutine PlacedBody(std::shared_ptr<const Core::Common::AssetReferenceBase> reference,
                         GraphAnim::OnLoaded onLoaded, Vec3 position, Quaternion rotation,
                         std::shared_ptr<Engine::Scene::Transform> parent) {
    // A missing or invalid reference ends the routine quietly, without a callback or a log entry.
    if (!Instantiable(reference)) co_return;
    auto load = Core::Common::AssetInstantiator::Shared()->InstantiateAsync(
        Core::Common::AssetKey(*reference), parent, position, rotation);
    // The nested wait yields just frames, so it is stepped here and replaced by Next, and this
    // routine ends in the step in which the load is seen to be complete.
    auto wait = MakeStepRoutine([=] { return AwaitInstance(load, onLoaded); });
    while (wait->MoveNext()) co_yield Next;
}

// Does its work synchronously but returns a task, so that AwaitInstance can serve both
// instantiation paths. Resolving the address lies inside the try block, so its failure also
// becomes a faulted task rather than an exception.
Engine::Tasks::Task<Instance> InstantiateUnder(const Core::Common::AssetReferenceBase& reference,
                                               const std::shared_ptr<Engine::Scene::Transform>& parent,
                                               bool worldSpace) {
    try {
        std::string address =
            Core::Common::AssetInstantiator::ResolveAddress(Core::Common::AssetKey(reference));
        auto& templates = Engine::Scene::TemplateRegistry::Instance();
        Instance instance;
        if (worldSpace && parent) {
            // The template's own placement is a world one: made at the root, then parented.
            instance = templates.Instantiate(address);
            instance->GetTransform()->SetParent(parent, true);
        } else {
            // Also taken for a world-space request without a parent, as there is then nothing to
            // attach to afterwards.
            instance = templates.Instantiate(address, parent ? parent->GetGameObject() : nullptr);
        }
        return Engine::Tasks::FromResult(std::move(instance));
    } catch (...) {
        return Engine::Tasks::FromException<Instance>(std::current_exception());
    }
}

StepCoroutine ParentedBody(std::shared_ptr<const Core::Common::AssetReferenceBase> reference,
                           GraphAnim::OnLoaded onLoaded, std::shared_ptr<Engine::Scene::Transform> parent,
                           bool worldSpace) {
    if (!Instantiable(reference)) co_return;
    auto load = InstantiateUnder(*reference, parent, worldSpace);
    // The task is complete when it gets here, so the wait needs no frame and the callback runs in
    // the same step as the instantiation.
    auto wait = MakeStepRoutine([=] { return AwaitInstance(load, onLoaded); });
    while (wait->MoveNext()) co_yield Next;
}

}  // namespace

Routines::StepRoutinePtr GraphAnim::InstantiateAsync(
    const std::shared_ptr<const Core::Common::AssetReferenceBase>& assetReference, const OnLoaded& onLoaded,
    Vec3 position, Quaternion rotation, const std::shared_ptr<Engine::Scene::Transform>& parent) {
    return MakeStepRoutine([=] { return PlacedBody(assetReference, onLoaded, position, rotation, parent); });
}

Routines::StepRoutinePtr GraphAnim::InstantiateAsync(
    const std::shared_ptr<const Core::Common::AssetReferenceBase>& assetReference, const OnLoaded& onLoaded,
    const std::shared_ptr<Engine::Scene::Transform>& parent, bool instantiateInWorldSpace) {
    return MakeStepRoutine(
        [=] { return ParentedBody(assetReference, onLoaded, parent, instantiateInWorldSpace); });
}

}  // namespace Game::CoreKernel::AnimationsGraph
