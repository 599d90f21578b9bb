#pragma once

#include <memory>
#include <typeinfo>

#include "Core/Interface/Items/Item.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Core::Items {

class ItemAsset;

// Loads one item asset for a view, which reads its picture and disposes the loader at once:
//
//     auto loader = std::make_shared<ItemLoader>(pack->Reference());
//     co_await loader->Load(token);
//     std::shared_ptr<ItemAsset> item;
//     loader->Get(item);
//     ... item->GetSpriteData(PackExtensions::FormatSpriteData(pack, "")) ...
//     loader->Dispose();
//
// A load that fails or is cancelled leaves the loader disposed and empty, and still
// completes with it. Disposed while it loads, it releases the item as soon as it arrives.
// Main thread only.
class ItemLoader final : public Engine::Container::IDisposable,
                         public std::enable_shared_from_this<ItemLoader> {
public:
    explicit ItemLoader(Core::Interface::Items::ItemReference reference) : _reference(std::move(reference)) {}
    ~ItemLoader() override;

    // Completes with the loader; at once, holding nothing, for an invalid reference.
    Engine::Tasks::Task<std::shared_ptr<ItemLoader>> Load(Engine::Tasks::CancellationToken token = {});

    // The loaded item as T (null when none); an item of another kind throws std::bad_cast.
    template <class T>
    ItemLoader& Get(std::shared_ptr<T>& item) {
        item = nullptr;
        if (!_item) return *this;
        item = std::dynamic_pointer_cast<T>(_item);
        if (!item) throw std::bad_cast();
        return *this;
    }
    const Core::Interface::Items::ItemReference& Reference() const { return _reference; }

    // Releases the item and forgets it and the reference; again does nothing.
    void Dispose() override;

private:
    Core::Interface::Items::ItemReference _reference;
    std::shared_ptr<ItemAsset> _item;
    bool _disposed = false;
};

}  // namespace Core::Items
