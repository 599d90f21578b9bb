#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Fly/IProjectile.h"
#include "Core/Fly/ProjectileGroup.h"

namespace Core::Fly {
class FlyAnimations;
}

namespace Core::Fly {

// Which projectile flies for an item on a UI layer.
class ProjectileConfig {
public:
    ProjectileConfig() = default;
    explicit ProjectileConfig(std::vector<ProjectileGroup> groups) : _groups(std::move(groups)) {}

    // The first group whose mask holds the layer (modulo 32) decides: its first entry that
    // serves the GUID, else its fallback. False, with no item, when no group holds the layer
    // or the deciding group has no fallback.
    bool TryGetItem(const std::string& guid, int layer, std::shared_ptr<IProjectile>& item) const;

    const std::vector<ProjectileGroup>& Groups() const { return _groups; }

    // A document {"Groups": [{"Layer": mask, "Fallback": {...}, "Items": [{...}]}]}; throws on
    // one it cannot read. Entries of an unknown kind are left out.
    static ProjectileConfig FromJson(std::string_view text);
    // Gives each entry the chain of its animation's name; a name the animations lack is logged
    // and kept, so its flight fails by name as any unknown animation does.
    void ResolveAnimations(const FlyAnimations& animations);

    template <class V>
    void Describe(V& v) {
        v("Groups", _groups);
    }

private:
    std::vector<ProjectileGroup> _groups;
};

}  // namespace Core::Fly
