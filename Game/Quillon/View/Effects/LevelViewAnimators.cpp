/*
 * Assembles animator controllers in code from small tables of steps. GoalView, Show and Timer hand
 * their rows to Build, which turns each row into a trigger, a state and two transitions. The
 * visible movement comes from the ScalePunchBehaviour attached to the state, while the clip gives
 * the state its length.
 */
#include "Game/Quillon/View/Effects/LevelViewAnimators.h"

#include <vector>

#include "Core/Common/Scene/AnimationEnterStateEventDispatcher.h"
#include "Core/Common/Scene/AnimationExitStateEventDispatcher.h"
#include "Engine/Animation/AnimatorController.h"
#include "Game/Quillon/View/Effects/ScalePunchBehaviour.h"

namespace Game::Quillon {

namespace {

using Engine::Animation::AnimationClip;
using Engine::Animation::AnimatorCondition;
using Engine::Animation::AnimatorController;
using Engine::Animation::AnimatorLayer;
using Engine::Animation::AnimatorParameterType;
using Engine::Animation::AnimatorState;

// One row of a table: a peak above 1 swells and one below 1 shrinks, and the punch and the clip
// share the length in seconds.
struct Step {
    std::string trigger;
    float length;
    float peak;
    std::string eventName;
    bool reportOnEnter = false;
};

// An idle state and, per step, an any-state transition on its trigger into a state that
// punches and goes back to idle when its clip ends.
std::shared_ptr<const AnimatorController> Build(const std::string& name, const std::vector<Step>& steps) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = name;
    AnimatorLayer layer;
    layer.name = "Base";
    layer.defaultState = "Idle";
    layer.states.push_back({"Idle", std::nullopt, 1.f, {}});
    for (const Step& step : steps) {
        controller->parameters.push_back({step.trigger, AnimatorParameterType::Trigger});
        std::vector<std::shared_ptr<Engine::Animation::StateMachineBehaviour>> behaviours{
            std::make_shared<ScalePunchBehaviour>(step.peak, step.length)};
        // A step reports on enter or on exit, not both. An empty name on the exit path, as in
        // Timer, adds no dispatcher.
        if (step.reportOnEnter) {
            behaviours.push_back(
                std::make_shared<Core::Common::AnimationEnterStateEventDispatcher>(step.eventName));
        } else if (!step.eventName.empty()) {
            behaviours.push_back(
                std::make_shared<Core::Common::AnimationExitStateEventDispatcher>(step.eventName));
        }
        std::optional<AnimationClip> clip;
        // A zero length, as for "Completed", leaves the state without a clip, and its punch only
        // resets the scale.
        if (step.length > 0.f) clip = AnimationClip{name + "." + step.trigger, step.length, false, {}};
        // The trigger's name doubles as the state's name, so triggers must differ within a
        // controller and none may be "Idle".
        layer.states.push_back({step.trigger, clip, 1.f, std::move(behaviours)});
        Engine::Animation::AnimatorTransition enter{
            "", step.trigger, {{step.trigger, AnimatorCondition::Mode::If}}};
        enter.canTransitionToSelf = true;
        layer.transitions.push_back(enter);
        layer.transitions.push_back({step.trigger, "Idle", {}, true, 1.f});
    }
    controller->layers.push_back(std::move(layer));
    return controller;
}

}  // namespace

std::shared_ptr<const AnimatorController> LevelViewAnimators::GoalView() {
    // Built on the first call and shared afterwards. "Win" grows to 1.25 in 0.3 s and returns in
    // 0.3 s.
    static const auto controller = Build("GoalView", {{"Win", 0.6f, 1.25f, "AnimationFinished"},
                                                      {"Lose", 0.6f, 0.85f, "AnimationFinished"},
                                                      {"WinX2", 0.8f, 1.4f, "AnimationFinished"},
                                                      {"Completed", 0.f, 1.f, "AnimationFinished"}});
    return controller;
}

std::shared_ptr<const AnimatorController> LevelViewAnimators::Show(const std::string& trigger,
                                                                   const std::string& eventName, float length,
                                                                   float peak, bool reportOnEnter) {
    // Builds a new controller on each call, unlike the two cached ones.
    return Build("Show." + trigger, {{trigger, length, peak, eventName, reportOnEnter}});
}

std::shared_ptr<const AnimatorController> LevelViewAnimators::Timer() {
    static const auto controller =
        Build("LevelTimer", {{"Warning", 0.6f, 1.2f, ""}, {"Normal", 0.f, 1.f, ""}});
    return controller;
}

}  // namespace Game::Quillon
