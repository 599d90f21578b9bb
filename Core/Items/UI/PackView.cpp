/*
 * Shows a pack as a picture with a formatted text. OnInitialize starts Run, which sets the state
 * for the pack's kind, loads the item, fills the image and the label and then calls OnInitialized
 * for subclasses. A view without a model stops before any of this.
 */
#include "Core/Items/UI/PackView.h"

#include <typeinfo>

#include "Core/Items/ConsumablePack.h"
#include "Core/Items/FormatExtensions.h"
#include "Core/Items/ItemAsset.h"
#include "Core/Items/ItemLoader.h"
#include "Core/Items/PackExtensions.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/RechargedPack.h"
#include "Core/Items/TransientPack.h"
#include "Core/Items/UI/PackSprite.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Core::Items::UI {

// Compares the exact dynamic type, so a class derived from one of these gets the empty name. The
// state container is given these strings, so its states depend on their spelling.
std::string PackView::KindName(const Core::Interface::Items::IPack& pack) {
    const auto& type = typeid(pack);
    if (type == typeid(ConsumablePack)) return "ConsumablePack";
    if (type == typeid(TransientPack)) return "TransientPack";
    if (type == typeid(UnlimitedPack)) return "UnlimitedPack";
    if (type == typeid(PermanentPack)) return "PermanentPack";
    if (type == typeid(RechargedPack)) return "RechargedPack";
    return {};
}

Engine::Tasks::Task<> PackView::OnInitialize(Engine::Tasks::CancellationToken token) {
    return Run(SharedFromThis<PackView>(), std::move(token));
}

// Static, with the view passed by value, so the coroutine frame keeps it in memory while the item
// loads.
Engine::Tasks::Task<> PackView::Run(std::shared_ptr<PackView> self, Engine::Tasks::CancellationToken token) {
    const auto pack = self->Model();
    if (!pack) co_return;
    // Set before the load, so the state does not wait for the picture.
    if (auto container = self->_container.lock()) container->SetState(KindName(*pack));
    auto loader = std::make_shared<ItemLoader>(pack->Reference());
    co_await loader->Load(token);
    std::shared_ptr<ItemAsset> item;
    loader->Get(item);
    if (!Engine::Scene::IsAlive(self)) {
        loader->Dispose();
        co_return;
    }
    PackSprite::Apply(self->_image.lock(), item, PackExtensions::FormatSpriteData(pack, self->_spriteID));
    if (auto label = self->_label.lock()) label->SetText(FormatExtensions::Format(pack, self->_format));
    // Called before Dispose, so the hook runs while the loader still holds the item.
    self->OnInitialized(item);
    loader->Dispose();
}

}  // namespace Core::Items::UI
