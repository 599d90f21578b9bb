#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Interface/GameState/IGameStateContainer.h"

namespace Engine::Scene {
class Transform;
}

namespace Core::UI {

// The one registry of named screen points (a counter, a button, a goal) that item flights,
// tutorial pointers and advisors aim at. The first registration of an id wins. Entries are
// visited in registration order, except that a new entry takes the place of the most recently
// removed one. Lookups match ids by prefix. The bound instance empties the registry when a
// game state is left. Main thread only.
class AnchorManager final : public Core::Interface::GameState::IGameStateContainer {
public:
    static constexpr const char* DEFAULT = "default";

    using TransformPtr = std::shared_ptr<Engine::Scene::Transform>;

    // Ignored for an empty id or one already registered.
    static void Register(const std::string& id, const TransformPtr& transform);
    // Ignored for an empty id; removes the entry whoever registered it.
    static void Unregister(const std::string& id);
    // Removes the entry only when it holds that transform.
    static void Unregister(const std::string& id, const TransformPtr& transform);
    // The id to register an anchor of that id under: the id itself while free, else
    // "{id}_{n + 1}" for the n registered ids that start with it (the next free number when
    // that one is taken); none for an empty id.
    static std::optional<std::string> VerifyId(const std::string& id);
    // No index: the last candidate; 1: the id itself, else the first candidate; n: "{id}_{n}",
    // else the last candidate. No candidate (or an empty id): the "default" anchor, or null.
    static TransformPtr GetAnchor(const std::string& id, std::optional<int> index = std::nullopt);
    static bool TryGetAnchor(const std::string& id, TransformPtr& transform);
    static bool Contains(const std::string& id);
    static std::vector<std::string> Ids();

    void Clear() override;
    static void ClearAll();

private:
    struct Entry {
        std::string id;
        // Weak: the registry is static and would otherwise keep left scenes alive, and
        // outlive the scene system at exit.
        std::weak_ptr<Engine::Scene::Transform> transform;
        bool used = false;
        TransformPtr Live() const;
    };
    struct Registry {
        std::vector<Entry> entries;
        // Freed slots, the most recently freed last.
        std::vector<std::size_t> free;
    };
    static Registry& Anchors();
    static Entry* Find(const std::string& id);
    static void Prune();
};

}  // namespace Core::UI
