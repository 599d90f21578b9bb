#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Fly/IProjectile.h"
#include "Core/Fly/ProjectileGroup.h"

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

private:
    std::vector<ProjectileGroup> _groups;
};

}  // namespace Core::Fly
