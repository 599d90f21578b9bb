#pragma once

#include <string>
#include <string_view>

namespace Engine::Animation {

// What a layer plays now.
struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    // "<layer name>.<state name>" hashed.
    int fullPathHash = 0;
    // Seconds of the state's clip (0 without one).
    float length = 0.f;
    // Played time over the length; its whole part counts the loops of a looping state.
    float normalizedTime = 0.f;
    float speed = 1.f;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
    // "<name> (hash <shortNameHash>, <normalizedTime> of <length> s)".
    std::string ToString() const;
};

struct AnimatorClipInfo {
    std::string clipName;
    float length = 0.f;
    float weight = 1.f;
};

// An animation event as it is raised.
struct AnimationEventInfo {
    std::string name;
    int layer = 0;
    std::string stateName;
    // The event's time in the clip, seconds.
    float time = 0.f;
};

}  // namespace Engine::Animation
