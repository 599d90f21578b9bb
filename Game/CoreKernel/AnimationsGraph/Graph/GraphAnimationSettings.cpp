/*
 * Folds the named references into one entry per object at construction, in the order of first
 * naming, and finds them again by identity with a linear scan.
 */
#include "Game/CoreKernel/AnimationsGraph/Graph/GraphAnimationSettings.h"

#include <algorithm>

#include <fmt/format.h>

#include "Core/Common/Base/ArgumentNullException.h"

namespace Game::CoreKernel::AnimationsGraph {

// The stricter demand wins: {true, 0.5, true, false} united with (false, 2, true, true) gives
// {false, 2, true, false}. A single reference that waits for the end thus makes the merged one
// wait for the end.
GraphAnimationSettings::Reference GraphAnimationSettings::Reference::Union(
    bool waitForAnimationStart, float delay, bool allowConcurrent, bool dontBlockInteractivity) const {
    return {WaitForAnimationStart && waitForAnimationStart, std::max(Delay, delay),
            AllowConcurrent && allowConcurrent, DontBlockInteractivity && dontBlockInteractivity};
}

GraphAnimationSettings::GraphAnimationSettings(const References& references,
                                               std::vector<GraphObject> setSyncObjects,
                                               std::vector<GraphObject> waitSyncObjects,
                                               std::shared_ptr<GraphAnim> animation)
    : _setSyncObjects(std::move(setSyncObjects)),
      _waitSyncObjects(std::move(waitSyncObjects)),
      _animation(std::move(animation)) {
    // The parameter has been moved from, so the member is tested; ToString relies on it being set.
    if (!_animation) throw Core::Common::ArgumentNullException("animation");
    for (const auto& named : references) {
        const GraphObject& object = named.first;
        const Reference& reference = named.second;
        auto it = std::find_if(_references.begin(), _references.end(),
                               [&](const auto& entry) { return entry.first == object; });
        if (it == _references.end()) {
            _references.emplace_back(object, reference);
        } else {
            it->second = it->second.Union(reference.WaitForAnimationStart, reference.Delay,
                                          reference.AllowConcurrent, reference.DontBlockInteractivity);
        }
    }
}

// The pointer leads into _references, which no method changes after construction, so it stays
// valid as long as the settings do.
const GraphAnimationSettings::Reference* GraphAnimationSettings::Find(const GraphObject& object) const {
    for (const auto& [key, reference] : _references) {
        if (key == object) return &reference;
    }
    return nullptr;
}

std::string GraphAnimationSettings::ToString() const {
    return fmt::format("{0} (refs: {1})", _animation->ToString(), _references.size());
}

}  // namespace Game::CoreKernel::AnimationsGraph
