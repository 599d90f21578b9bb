/*
 * Keeps flight sources and target positions per item and turns an item's sources into one
 * awaitable task. Adding appends a source but replaces a target; the lookups create no entries.
 */
#include "Core/Items/TransactionContext.h"

#include "Engine/Tasks/WhenAll.h"

namespace Core::Items {

using Core::Interface::Items::ItemReference;

void TransactionContext::AddAnimationSource(const ItemReference& reference, Source source) {
    _sources[reference].push_back(std::move(source));
}

std::vector<Engine::Tasks::Task<>> TransactionContext::GetAnimationSources(
    const ItemReference& reference) const {
    std::vector<Engine::Tasks::Task<>> tasks;
    auto it = _sources.find(reference);
    if (it == _sources.end()) return tasks;
    // A null source may have been stored; skipping it here keeps it out of the combined task.
    for (const auto& source : it->second)
        if (source) tasks.push_back(source->Task());
    return tasks;
}

Engine::Tasks::Task<> TransactionContext::GetAnimationSource(const ItemReference& reference) const {
    // Covers the sources added so far: the returned task does not wait for one added after this
    // call.
    return Engine::Tasks::WhenAll(GetAnimationSources(reference));
}

void TransactionContext::AddTarget(const ItemReference& reference, Engine::Scene::Vec3 position) {
    _targets[reference] = position;
}

bool TransactionContext::TryGetTarget(const ItemReference& reference, Engine::Scene::Vec3& position) const {
    auto it = _targets.find(reference);
    // A miss still overwrites position, with a default Vec3.
    position = it == _targets.end() ? Engine::Scene::Vec3{} : it->second;
    return it != _targets.end();
}

}  // namespace Core::Items
