#pragma once

#include <cstdint>

namespace Engine::Scene {

// One rising counter for the caches of derived state (layout, drawing, hits): a cache
// records the stamp it was built at and is stale once a newer stamp reaches what it reads.
class ChangeStamp {
public:
    static std::uint64_t Next() { return ++_last; }
    static std::uint64_t Last() { return _last; }
    // A change of the hierarchy anywhere: parents, sibling order, activity, components,
    // destruction, sorting. Caches over the whole scene compare against this.
    static std::uint64_t Structure() { return _structure; }
    static void StructureChanged() { _structure = Next(); }
    // Which objects and components a scene walk would find, or their order: objects
    // joining, leaving, moving, switching on or off, destroyed; components added or
    // removed; scenes loaded or unloaded. The lists of renderers and of components to
    // tick compare against this.
    static std::uint64_t Hierarchy() { return _hierarchy; }
    static void HierarchyChanged() { _hierarchy = Next(); }

private:
    static inline std::uint64_t _last = 0;
    static inline std::uint64_t _structure = 0;
    static inline std::uint64_t _hierarchy = 0;
};

}  // namespace Engine::Scene
