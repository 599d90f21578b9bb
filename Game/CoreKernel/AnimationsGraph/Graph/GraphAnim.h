#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Game/CoreKernel/AnimationsGraph/Animations/AnimationsHelper.h"
#include "Game/CoreKernel/AnimationsGraph/Animations/Easing.h"
#include "Game/CoreKernel/AnimationsGraph/Routines/StepRoutine.h"
#include "Game/CoreKernel/AnimationsGraph/Spline/SplineKeyframes.h"

namespace Engine::Scene {
class Component;
class GameObject;
class Object;
}  // namespace Engine::Scene

namespace Engine::Animation {
class Animator;
}

namespace Engine::Scene {
class Transform;
}

namespace Core::Common {
class AssetReferenceBase;
}

namespace Game::CoreKernel::AnimationsGraph {

class IGraphViewContext;

// An animation that ran past its time limit.
class AnimationTimeoutException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One animation the graph schedules: started once, stepped frame by frame, stoppable early,
// and aborted when it runs past its time limit. Concrete animations write `Play` from the
// step routines below. Always held by a shared_ptr: listeners of its events may drop its
// last other owner.
class GraphAnim : public std::enable_shared_from_this<GraphAnim> {
public:
    using Vec2 = Engine::Scene::Vec2;
    using Vec3 = Engine::Scene::Vec3;
    using Quaternion = Engine::Scene::Quaternion;
    using EasingFunc = Animations::Easing::EasingFunc;
    using StepRoutinePtr = Routines::StepRoutinePtr;

    static constexpr float DEFAULT_TIME_LIMIT = 10.f;

    using OnStartDelegate = std::function<void(const std::shared_ptr<GraphAnim>& animation)>;
    using OnEndDelegate = std::function<void(const std::shared_ptr<GraphAnim>& animation, bool aborted)>;
    template <class T>
    using OnStartDelegateOf = std::function<void(const std::shared_ptr<T>& animation)>;
    template <class T>
    using OnEndDelegateOf = std::function<void(const std::shared_ptr<T>& animation, bool aborted)>;
    template <class T>
    using OnSimplifiedEndDelegate = std::function<void(const std::shared_ptr<T>& animation)>;
    template <class T>
    using ValueCallback = std::function<void(T value)>;
    using Callback =
        std::function<void(Vec3 position, Quaternion rotation, Vec3 scale, float normalizedTime)>;
    using PositionCallback = std::function<void(Vec3 position)>;
    using RotationCallback = std::function<void(Quaternion rotation)>;
    using ScaleCallback = std::function<void(Vec3 scale)>;
    using TimeCallback = std::function<void(float normalizedTime)>;

    using PositionPoint = Spline::CatmullRomSplinePoint;
    using RotationPoint = Spline::CatmullRomSplineQPoint;
    using PositionSpline = Spline::CatmullRomSpline;
    using RotationSpline = Spline::CatmullRomSplineQ;

    virtual ~GraphAnim() = default;

    // Set by the view injector before the node starts the animation.
    // Held weakly: the view context owns the runner that runs the animation.
    std::weak_ptr<IGraphViewContext> ViewManager;
    // The node name the animation was added under.
    std::string Name;

    Engine::Runtime::Signal<const std::shared_ptr<GraphAnim>&> OnStart;
    Engine::Runtime::Signal<const std::shared_ptr<GraphAnim>&, bool> OnEnd;

    virtual std::string ToString() const { return Name; }
    virtual float TimeLimit() const { return DEFAULT_TIME_LIMIT; }
    virtual bool DisableTimeLimit() const { return false; }
    // The animation's own steps.
    virtual StepRoutinePtr Play() = 0;
    // Brings the animation to its final state at once.
    virtual void CompleteImmediately() = 0;
    // The class name used in messages; the dynamic type's name without its namespaces.
    virtual std::string TypeName() const;

    // 0 not started, 1 running, 2 finished.
    int State() const { return _state; }

    // The routine of the whole run: starts on its first step, then steps `Play` once per own
    // step and passes on what it yields; fails with AnimationTimeoutException once the game
    // time is past the limit. Ends at once when the animation has started before.
    StepRoutinePtr Start();
    // Ends the animation early: completes it and reports an aborted end (also when it never
    // started). Does nothing once finished.
    void Stop();
    // Throws std::logic_error "<TypeName>.ViewManager is null" without a view context.
    void StartAsyncRoutine(const StepRoutinePtr& routine) const;

    // Nothing for a missing or destroyed argument.
    static void SwitchLayer(const std::shared_ptr<Engine::Scene::Component>& component,
                            Animations::AnimationsHelper::Layer layer);
    static void SwitchLayer(const std::shared_ptr<Engine::Scene::GameObject>& object,
                            Animations::AnimationsHelper::Layer layer);
    static void Destroy(const std::shared_ptr<Engine::Scene::GameObject>& object);
    static void Destroy(const std::shared_ptr<Engine::Scene::Component>& component);

    // Step routines. Arguments are checked on the first step. A missing easing is
    // Easing::DEFAULT. Each reports its first value on the step it starts and `to` exactly
    // once at its end (at once, without waiting, when the duration is not above 0).
    static StepRoutinePtr Interpolate(int from, int to, float duration, const ValueCallback<int>& callback,
                                      const EasingFunc& easing = {});
    static StepRoutinePtr Interpolate(float from, float to, float duration,
                                      const ValueCallback<float>& callback, const EasingFunc& easing = {});
    static StepRoutinePtr Interpolate(Vec2 from, Vec2 to, float duration, const ValueCallback<Vec2>& callback,
                                      const EasingFunc& easing = {});
    static StepRoutinePtr Interpolate(Vec3 from, Vec3 to, float duration, const ValueCallback<Vec3>& callback,
                                      const EasingFunc& easing = {});
    static StepRoutinePtr Interpolate(Quaternion from, Quaternion to, float duration,
                                      const ValueCallback<Quaternion>& callback,
                                      const EasingFunc& easing = {});

    // A planar shake through random offsets of `strength` (x and y), back to (0, 0, 0) at its end.
    static StepRoutinePtr SimpleShake(Vec3 strength, float duration, float vibrato,
                                      const ValueCallback<Vec3>& callback, const EasingFunc& easing = {});

    // Motion along splines. Lists may be missing (null); a missing spline reports (0, 0, 0),
    // a missing rotation (0, 0, 0, 0).
    using Vec3List = std::shared_ptr<const std::vector<Vec3>>;
    using QuaternionList = std::shared_ptr<const std::vector<Quaternion>>;
    using PositionKeys = std::shared_ptr<std::vector<PositionPoint>>;
    using RotationKeys = std::shared_ptr<std::vector<RotationPoint>>;

    static StepRoutinePtr Spline(const Vec3List& positionPoints, const QuaternionList& rotationPoints,
                                 const Vec3List& scalePoints, float duration, const Callback& callback,
                                 const EasingFunc& easingFunc = {}, bool linearPositionZ = false);
    static StepRoutinePtr Spline(const PositionKeys& positionPoints, const RotationKeys& rotationPoints,
                                 const PositionKeys& scalePoints, const Callback& callback,
                                 const EasingFunc& easingFunc = {}, bool linearPositionZ = false);
    static StepRoutinePtr Spline(const std::shared_ptr<const PositionSpline>& positionSpline,
                                 const std::shared_ptr<const RotationSpline>& rotationSpline,
                                 const std::shared_ptr<const PositionSpline>& scaleSpline,
                                 const Callback& callback, const EasingFunc& easingFunc = {});

    static StepRoutinePtr SplineP(const Vec3List& positionPoints, float duration,
                                  const PositionCallback& callback, const TimeCallback& timeCallback = {},
                                  const EasingFunc& easingFunc = {}, bool linearZ = false);
    static StepRoutinePtr SplineP(const PositionKeys& positionPoints, const PositionCallback& callback,
                                  const TimeCallback& timeCallback = {}, const EasingFunc& easingFunc = {},
                                  bool linearZ = false);
    static StepRoutinePtr SplineR(const QuaternionList& rotationPoints, float duration,
                                  const RotationCallback& callback, const TimeCallback& timeCallback = {},
                                  const EasingFunc& easingFunc = {});
    static StepRoutinePtr SplineR(const RotationKeys& rotationPoints, const RotationCallback& callback,
                                  const TimeCallback& timeCallback = {}, const EasingFunc& easingFunc = {});
    static StepRoutinePtr SplineS(const Vec3List& scalePoints, float duration, const ScaleCallback& callback,
                                  const TimeCallback& timeCallback = {}, const EasingFunc& easingFunc = {});
    static StepRoutinePtr SplineS(const PositionKeys& scalePoints, const ScaleCallback& callback,
                                  const TimeCallback& timeCallback = {}, const EasingFunc& easingFunc = {});
    static StepRoutinePtr SplinePR(const Vec3List& positionPoints, const QuaternionList& rotationPoints,
                                   float duration, const PositionCallback& positionCallback,
                                   const RotationCallback& rotationCallback,
                                   const TimeCallback& timeCallback = {}, const EasingFunc& easingFunc = {},
                                   bool linearPositionZ = false);
    static StepRoutinePtr SplinePR(const PositionKeys& positionPoints, const RotationKeys& rotationPoints,
                                   const PositionCallback& positionCallback,
                                   const RotationCallback& rotationCallback,
                                   const TimeCallback& timeCallback = {}, const EasingFunc& easingFunc = {},
                                   bool linearPositionZ = false);
    static StepRoutinePtr SplinePS(const Vec3List& positionPoints, const Vec3List& scalePoints,
                                   float duration, const PositionCallback& positionCallback,
                                   const ScaleCallback& scaleCallback, const TimeCallback& timeCallback = {},
                                   const EasingFunc& easingFunc = {}, bool linearPositionZ = false);
    static StepRoutinePtr SplinePS(const PositionKeys& positionPoints, const PositionKeys& scalePoints,
                                   const PositionCallback& positionCallback,
                                   const ScaleCallback& scaleCallback, const TimeCallback& timeCallback = {},
                                   const EasingFunc& easingFunc = {}, bool linearPositionZ = false);

    // Waits by the game clock: ends on the first step at which the game time has reached
    // the end time fixed on the first step.
    static StepRoutinePtr Delay(float delay);
    // Waits exactly `frames` frames.
    static StepRoutinePtr WaitForFrames(int frames);
    // Waits out the unfinished part of the current loop of layer 0's state, ending early
    // when the state changes or the animator goes away.
    static StepRoutinePtr WaitForAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator);
    // Steps the routine until it ends or the limit is reached; nested routines it yields run
    // to their end unchecked.
    static StepRoutinePtr Limit(const StepRoutinePtr& routine, float timeLimit);
    static StepRoutinePtr Limit(const StepRoutinePtr& routine, const std::function<bool()>& stopRequiredFunc);
    // Steps every routine once per frame, each over its own stack of nested routines, until
    // all have ended. Engine waits are not supported inside.
    static StepRoutinePtr Parallel(const std::vector<StepRoutinePtr>& routines);

    // Instantiates the referenced template and hands it to `onLoaded`; ends once the load has
    // finished. A missing or invalid reference, or a failed load, ends it without a call.
    using OnLoaded = std::function<void(const std::shared_ptr<Engine::Scene::GameObject>& instance)>;
    static StepRoutinePtr InstantiateAsync(
        const std::shared_ptr<const Core::Common::AssetReferenceBase>& assetReference,
        const OnLoaded& onLoaded, Vec3 position, Quaternion rotation,
        const std::shared_ptr<Engine::Scene::Transform>& parent);
    static StepRoutinePtr InstantiateAsync(
        const std::shared_ptr<const Core::Common::AssetReferenceBase>& assetReference,
        const OnLoaded& onLoaded, const std::shared_ptr<Engine::Scene::Transform>& parent,
        bool instantiateInWorldSpace);

private:
    int _state = 0;
};

}  // namespace Game::CoreKernel::AnimationsGraph
