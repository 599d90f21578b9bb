#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Fly/ProjectileEntry.h"
#include "Core/Items/AbstractItemConfig.h"

namespace Core::Fly {

// One projectile for every item an item config lists.
class ProjectileItemGroup final : public ProjectileEntry {
public:
    ProjectileItemGroup() = default;
    explicit ProjectileItemGroup(std::shared_ptr<Core::Items::AbstractItemConfig> config)
        : _itemConfig(std::move(config)) {}

    bool Check(const std::string& key) const override {
        if (!_itemConfig) return false;
        for (const auto& item : _itemConfig->Items)
            if (item.Guid().has_value() && *item.Guid() == key) return true;
        return false;
    }

    // The item config is written inline ({"Items": [...]}).
    template <class V>
    void Describe(V& v) {
        ProjectileEntry::Describe(v);
        v("ItemConfig", _itemConfig);
    }

private:
    std::shared_ptr<Core::Items::AbstractItemConfig> _itemConfig;
};

}  // namespace Core::Fly
