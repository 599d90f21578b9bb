/*
 * Loads item assets through the asset system, gives them back and finds item names. Load reads the
 * item's file, starts its pictures and puts each sprite into its slot. Each handle goes into the
 * ItemAsset before it is waited for, so Release can give everything back from one list, whether
 * the load finished or stopped halfway. LoadItemIcon is a Load and a Release around one sprite,
 * and Load and NameItems both take their names from Name.
 */
#include "Core/Items/ItemExtensions.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "Core/Common/Assets/AssetReferenceExtensions.h"
#include "Core/Common/Assets/AssetSystemToolkit.h"
#include "Core/Items/ItemAsset.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Json/Json.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Engine/Text/TextUtil.h"

namespace Core::Items {

using Core::Interface::Items::ItemReference;
using Engine::Assets::AssetHandle;
using Engine::Assets::AssetSystem;
using Engine::Assets::LoadStatus;

namespace {

// The item asset's file.
struct ItemFile {
    struct Variant {
        std::string ID;
        std::string Sprite;
        float Scale = 1.f;
        bool SetNativeSize = false;

        template <class V>
        void Describe(V& v) {
            v("ID", ID);
            v("Sprite", Sprite);
            v("Scale", Scale);
            v("SetNativeSize", SetNativeSize);
        }
    };
    std::string Sprite;
    std::vector<Variant> Sprites;

    template <class V>
    void Describe(V& v) {
        v("Sprite", Sprite);
        v("Sprites", Sprites);
    }
};

// Waits for one load the item already holds; a failed one throws its error.
Engine::Tasks::Task<AssetHandle> Await(AssetHandle handle, Engine::Tasks::CancellationToken token) {
    // Cancelling ends this wait only; the handle stays in the item's list until Release gives it
    // back.
    auto pending =
        Engine::Tasks::WithCancellation(Core::Common::AssetSystemToolkit::Completion(handle), token);
    AssetHandle done = co_await pending;
    // A completed load is not yet a successful one, so the status is checked before the caller
    // reads the result.
    if (done.Status() != LoadStatus::Succeeded) throw std::runtime_error(done.Error());
    co_return done;
}

}  // namespace

Engine::Tasks::Task<std::shared_ptr<ItemAsset>> ItemExtensions::Load(ItemReference reference,
                                                                     Engine::Tasks::CancellationToken token) {
    auto item = std::make_shared<ItemAsset>(reference.AssetGUID(), Name(reference));
    try {
        token.ThrowIfCancellationRequested();
        AssetHandle file = AssetSystem::Instance().LoadAsync(reference.RuntimeKey(), AssetType);
        // Stored before the first wait: if that wait throws, the catch block finds the handle in
        // the item and releases it.
        item->_handles.push_back(file);
        auto fileLoad = Await(file, token);
        AssetHandle loaded = co_await fileLoad;
        const auto data = Core::Json::Json::Deserialize<ItemFile>(*loaded.Result<std::string>());

        // Every picture loads at once; the item then waits for each in turn.
        std::vector<std::pair<int, AssetHandle>> pictures;  // -1: the default sprite
        if (!data.Sprite.empty()) {
            pictures.emplace_back(
                -1, AssetSystem::Instance().LoadAsync(
                        data.Sprite, std::string(Core::Common::AssetReferenceExtensions::SpriteType)));
            item->_handles.push_back(pictures.back().second);
        }
        for (std::size_t i = 0; i < data.Sprites.size(); ++i) {
            const auto& variant = data.Sprites[i];
            // The variant is added even when it has no picture of its own. That keeps index i
            // equal to its place in _sprites, and GetSpriteData can lend it the default sprite
            // later.
            item->_sprites.emplace_back(variant.ID, nullptr, variant.Scale, variant.SetNativeSize);
            if (variant.Sprite.empty()) continue;
            pictures.emplace_back(
                static_cast<int>(i),
                AssetSystem::Instance().LoadAsync(
                    variant.Sprite, std::string(Core::Common::AssetReferenceExtensions::SpriteType)));
            item->_handles.push_back(pictures.back().second);
        }
        // The slot tells where each sprite belongs. With a default sprite and pictures for
        // variants 0 and 2 of three, the slots are -1, 0 and 2, and variant 1 stays without a
        // sprite. If one wait throws, the pictures not yet waited for are released too, as their
        // handles are already in the item.
        for (auto& [slot, handle] : pictures) {
            auto pictureLoad = Await(handle, token);
            AssetHandle picture = co_await pictureLoad;
            auto sprite = picture.Result<Engine::Render::Sprite>();
            if (slot < 0) {
                item->_sprite = std::move(sprite);
            } else {
                item->_sprites[static_cast<std::size_t>(slot)].SetSprite(std::move(sprite));
            }
        }
    } catch (...) {
        // A load the asset system keeps (a failed one included) would answer every later load.
        Release(item);
        throw;
    }
    co_return item;
}

void ItemExtensions::Release(const std::shared_ptr<ItemAsset>& item) {
    if (!item) return;
    // The list is moved out and cleared before the first release, so the item holds no handles by
    // then and a second call has nothing to release.
    auto handles = std::move(item->_handles);
    item->_handles.clear();
    for (auto& handle : handles) AssetSystem::Instance().Release(handle);
}

Engine::Tasks::Task<std::shared_ptr<Engine::Render::Sprite>> ItemExtensions::LoadItemIcon(
    ItemReference reference, Engine::Tasks::CancellationToken token) {
    if (!Core::Common::AssetReferenceExtensions::IsReferenceValid(reference)) co_return nullptr;
    auto load = Load(std::move(reference), std::move(token));
    std::shared_ptr<ItemAsset> item = co_await load;
    auto sprite = item->Sprite();
    Release(item);
    co_return sprite;
}

Engine::Tasks::Task<std::shared_ptr<Engine::Render::Sprite>> ItemExtensions::LoadItemIcon(
    const Core::Interface::Items::ConstPackPtr& pack, Engine::Tasks::CancellationToken token) {
    // This overload is no coroutine: it reads the reference at once and passes it on by value, so
    // the caller's pack need not outlive the call.
    if (!pack) return Engine::Tasks::FromResult(std::shared_ptr<Engine::Render::Sprite>());
    return LoadItemIcon(pack->Reference(), std::move(token));
}

std::string ItemExtensions::Name(const ItemReference& reference) {
    if (!Engine::Text::IsBlank(reference.AssetName())) return reference.AssetName();
    Engine::Assets::ResourceLocation location;
    // A reference without a GUID is not looked up, and one the catalog cannot locate gives an
    // empty name, not an error.
    if (!reference.HasGuid() || !AssetSystem::Instance().Locate(reference.RuntimeKey(), AssetType, location))
        return {};
    const auto slash = location.address.find_last_of('/');
    // An address without a slash is the name as a whole; with several, only the part after the
    // last one counts.
    return slash == std::string::npos ? location.address : location.address.substr(slash + 1);
}

void ItemExtensions::NameItems(ItemConfig& config) {
    const auto name = [](ItemReference& reference) {
        // A name already set is kept. A reference that Name finds nothing for stays blank, so a
        // later call tries it again.
        if (Engine::Text::IsBlank(reference.AssetName())) reference.SetAssetName(Name(reference));
    };
    for (auto& item : config.Items) name(item);
    name(config.Soft);
    name(config.Hard);
}

}  // namespace Core::Items
