/*
 * Ties a mask of UI layers to the entries searched for them and to the fallback for items that no
 * entry serves. The accessors give const views, but the entries behind the pointers stay mutable,
 * which lets ProjectileConfig::ResolveAnimations replace their animations through a const group.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Core/Fly/IProjectile.h"
#include "Core/Json/JsonPolymorphConverter.h"

namespace Core::Fly {

// The projectiles of the UI layers in its mask (bit n for layer n).
class ProjectileGroup {
public:
    ProjectileGroup() = default;
    ProjectileGroup(std::uint32_t layerMask, std::shared_ptr<IProjectile> fallback,
                    std::vector<std::shared_ptr<IProjectile>> items)
        : _layer(layerMask), _fallback(std::move(fallback)), _items(std::move(items)) {}

    std::uint32_t LayerMask() const { return _layer; }
    const std::shared_ptr<IProjectile>& Fallback() const { return _fallback; }
    const std::vector<std::shared_ptr<IProjectile>>& Items() const { return _items; }

    template <class V>
    void Describe(V& v) {
        v("Layer", _layer);
        v("Fallback", _fallback, Core::Json::Polymorph);
        v("Items", _items, Core::Json::Polymorph);
    }

private:
    // A mask of 5 covers layers 0 and 2; the default 0 covers none, so the lookup passes over such
    // a group.
    std::uint32_t _layer = 0;
    std::shared_ptr<IProjectile> _fallback;
    // Order matters: the first entry that serves a GUID wins.
    std::vector<std::shared_ptr<IProjectile>> _items;
};

}  // namespace Core::Fly
