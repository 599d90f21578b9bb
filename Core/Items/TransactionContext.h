#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Core/Interface/Items/ItemReference.h"
#include "Engine/Scene/Math.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::Items {

// Presentation hints of a transaction: where its goods fly and which flights carry them.
// Flows that present a transaction and flows that wait for that presentation meet through
// AnimationSource. Subclasses say where the flights start.
class TransactionContext {
public:
    using Source = std::shared_ptr<Engine::Tasks::CompletionSource<>>;

    TransactionContext() = default;
    explicit TransactionContext(Source animationSource) : _animationSource(std::move(animationSource)) {}
    virtual ~TransactionContext() = default;

    const Source& AnimationSource() const { return _animationSource; }

    void AddAnimationSource(const Core::Interface::Items::ItemReference& reference, Source source);
    // The tasks of the item's flights; empty when it has none.
    std::vector<Engine::Tasks::Task<>> GetAnimationSources(
        const Core::Interface::Items::ItemReference& reference) const;
    // Completes when every flight of the item has; at once when there are none.
    Engine::Tasks::Task<> GetAnimationSource(const Core::Interface::Items::ItemReference& reference) const;

    void AddTarget(const Core::Interface::Items::ItemReference& reference, Engine::Scene::Vec3 position);
    bool TryGetTarget(const Core::Interface::Items::ItemReference& reference,
                      Engine::Scene::Vec3& position) const;

private:
    Source _animationSource;
    std::unordered_map<Core::Interface::Items::ItemReference, std::vector<Source>> _sources;
    std::unordered_map<Core::Interface::Items::ItemReference, Engine::Scene::Vec3> _targets;
};

}  // namespace Core::Items
