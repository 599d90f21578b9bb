#pragma once

#include <memory>
#include <string>

#include "Core/Interface/Items/IPack.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Engine::Render {
class Sprite;
}

namespace Core::Items {

class ItemAsset;
class ItemConfig;

// Items through the asset catalog, which finds every item asset by its GUID (kind
// "config"). Main thread only.
class ItemExtensions {
public:
    ItemExtensions() = delete;

    // The catalog kind of item assets.
    static constexpr const char* AssetType = "config";

    // Loads the item asset and its pictures. A failed load (an unknown GUID, an unreadable
    // file or picture) fails the task, a cancelled one ends in OperationCanceledException;
    // either way nothing stays loaded.
    static Engine::Tasks::Task<std::shared_ptr<ItemAsset>> Load(
        Core::Interface::Items::ItemReference reference, Engine::Tasks::CancellationToken token = {});
    // Releases the loads the item holds; again, or for null, does nothing.
    static void Release(const std::shared_ptr<ItemAsset>& item);

    // The item's default picture; null for an invalid reference. The item is released at
    // once; the picture stays alive with its holder.
    static Engine::Tasks::Task<std::shared_ptr<Engine::Render::Sprite>> LoadItemIcon(
        Core::Interface::Items::ItemReference reference, Engine::Tasks::CancellationToken token = {});
    static Engine::Tasks::Task<std::shared_ptr<Engine::Render::Sprite>> LoadItemIcon(
        const Core::Interface::Items::ConstPackPtr& pack, Engine::Tasks::CancellationToken token = {});

    // The item's name: the reference's own, else the last part of its catalog address;
    // empty when neither exists.
    static std::string Name(const Core::Interface::Items::ItemReference& reference);
    // Gives every unnamed reference of the configuration (items and currencies) its name.
    static void NameItems(ItemConfig& config);
};

}  // namespace Core::Items
