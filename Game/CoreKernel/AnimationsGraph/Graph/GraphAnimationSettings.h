#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/CoreKernel/AnimationsGraph/Graph/GraphAnim.h"

namespace Game::CoreKernel::AnimationsGraph {

// A reference or sync object of the graph: any object, compared by identity.
using GraphObject = std::shared_ptr<const void>;

// What a graph node is made from: the objects the animation animates (with their scheduling
// flags), the sync objects it sets and waits on, and the animation.
class GraphAnimationSettings {
public:
    struct Reference {
        bool WaitForAnimationStart = false;
        float Delay = 0.f;
        bool AllowConcurrent = false;
        bool DontBlockInteractivity = false;

        // The flags ANDed, the larger delay.
        Reference Union(bool waitForAnimationStart, float delay, bool allowConcurrent,
                        bool dontBlockInteractivity) const;
    };
    // In the order the objects were named; an object named again is merged by Union.
    using References = std::vector<std::pair<GraphObject, Reference>>;

    // Throws Core::Common::ArgumentNullException naming "animation" without one.
    GraphAnimationSettings(const References& references, std::vector<GraphObject> setSyncObjects,
                           std::vector<GraphObject> waitSyncObjects, std::shared_ptr<GraphAnim> animation);

    const References& GetReferences() const { return _references; }
    // The reference of that object, or null.
    const Reference* Find(const GraphObject& object) const;
    bool Names(const GraphObject& object) const { return Find(object) != nullptr; }
    const std::vector<GraphObject>& SetSyncObjects() const { return _setSyncObjects; }
    const std::vector<GraphObject>& WaitSyncObjects() const { return _waitSyncObjects; }
    const std::shared_ptr<GraphAnim>& Animation() const { return _animation; }

    // "{animation} (refs: {count})".
    std::string ToString() const;

private:
    References _references;
    std::vector<GraphObject> _setSyncObjects;
    std::vector<GraphObject> _waitSyncObjects;
    std::shared_ptr<GraphAnim> _animation;
};

}  // namespace Game::CoreKernel::AnimationsGraph
