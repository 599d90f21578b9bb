/*
 * Keeps one loaded item asset until its user is done with it. Load fetches the asset through
 * ItemExtensions and stores it, and Dispose, which the destructor also calls, releases it. Both
 * share _disposed, which Load reads again after its wait, because Dispose may have run meanwhile.
 */
#include "Core/Items/ItemLoader.h"

#include <exception>

#include <fmt/format.h>

#include "Core/Common/Assets/AssetReferenceExtensions.h"
#include "Core/Items/ItemAsset.h"
#include "Core/Items/ItemExtensions.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/OperationCanceledException.h"

namespace Core::Items {

ItemLoader::~ItemLoader() {
    Dispose();
}

Engine::Tasks::Task<std::shared_ptr<ItemLoader>> ItemLoader::Load(Engine::Tasks::CancellationToken token) {
    // Keeps the loader alive across the wait. It needs a shared_ptr to own the loader already.
    auto self = shared_from_this();
    if (_disposed || !Core::Common::AssetReferenceExtensions::IsReferenceValid(_reference)) co_return self;
    // Copied before the wait, since Dispose clears _reference and the warning may come after that.
    const std::string guid = _reference.AssetGUID();
    std::shared_ptr<ItemAsset> item;
    try {
        auto load = ItemExtensions::Load(_reference, token);
        item = co_await load;
    } catch (const Engine::Tasks::OperationCanceledException&) {
        item = nullptr;
    } catch (const std::exception& error) {
        Engine::Log::Warning(fmt::format("[ItemLoader] Unable to load item {0}: {1}", guid, error.what()));
        item = nullptr;
    }
    if (!item || self->_disposed) {
        ItemExtensions::Release(item);
        self->Dispose();
        co_return self;
    }
    // A repeated Load replaces the item, so the earlier one's loads are given back first.
    ItemExtensions::Release(self->_item);
    self->_item = std::move(item);
    co_return self;
}

void ItemLoader::Dispose() {
    // Final: a later Load returns at once, holding nothing.
    _disposed = true;
    ItemExtensions::Release(_item);
    _item.reset();
    _reference = Core::Interface::Items::ItemReference();
}

}  // namespace Core::Items
