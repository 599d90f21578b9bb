#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"

namespace Engine::Animation {

class StateMachineBehaviour;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    // Starting value: the float and int kinds read `value`, bools read value != 0.
    float value = 0.f;
};

// A named event at a clip time (seconds), raised as the clip plays past it.
struct AnimationEvent {
    float time = 0.f;
    std::string name;
};

// What a track drives on its object: the transform's local values, or the colour of the
// object's graphic.
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalScaleX,
    LocalScaleY,
    LocalRotationZ,  // degrees
    Alpha,
    ColorR,
    ColorG,
    ColorB,
};

// A curve over clip time (seconds) bound to one property of an object found by a "/"
// separated path of child names from the animator's object (empty: that object).
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalScaleX;
    AnimationCurve curve;
};

struct AnimationClip {
    std::string name;
    float length = 0.f;
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<AnimationTrack> tracks = {};
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0.f;
};

// A move from one state (or from any state, when `from` is empty) to another. It is taken
// when every condition holds and, with an exit time, once the state's normalized time
// reached it. Triggers used by its conditions are consumed when it is taken. Transitions
// are instant (no cross-fade).
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;
    // For any-state transitions: whether it may re-enter the state already playing.
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    // No clip: the state has no length and completes at once.
    std::optional<AnimationClip> clip;
    float speed = 1.f;
    // Told when the state is entered, updated and left.
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    // Empty: the first state.
    std::string defaultState;
    std::vector<AnimatorTransition> transitions;
    float weight = 1.f;
};

// The description an Animator plays: parameters and layers of states with transitions.
// Shared between animators; never changed while one plays it.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
};

}  // namespace Engine::Animation
