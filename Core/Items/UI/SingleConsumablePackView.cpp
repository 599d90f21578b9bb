/*
 * Fills a view with one pack in two steps: the item is loaded and its sprite applied, then the
 * amount is written. The load is awaited, so the view may be destroyed in between; each step that
 * follows it checks for that before touching the view. The label therefore appears only after the
 * load has finished.
 */
#include "Core/Items/UI/SingleConsumablePackView.h"

#include "Core/Items/FormatExtensions.h"
#include "Core/Items/ItemAsset.h"
#include "Core/Items/ItemLoader.h"
#include "Core/Items/UI/PackSprite.h"
#include "Core/UI/Layout/Anchor.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Core::Items::UI {

Engine::Tasks::Task<> SingleConsumablePackView::Initialize(Core::Interface::Items::PackPtr pack,
                                                           Engine::Tasks::CancellationToken token) {
    if (!pack) return Engine::Tasks::CompletedTask();
    // Run takes the view as a shared pointer by value, so the object outlives the awaits even if
    // its owner drops it.
    return Run(SharedFromThis<SingleConsumablePackView>(), std::move(pack), std::move(token));
}

Engine::Tasks::Task<> SingleConsumablePackView::Initialize(
    const std::vector<Core::Interface::Items::PackPtr>& packs, Engine::Tasks::CancellationToken token) {
    return Initialize(packs.empty() ? nullptr : packs.front(), std::move(token));
}

Engine::Tasks::Task<> SingleConsumablePackView::Run(std::shared_ptr<SingleConsumablePackView> self,
                                                    Core::Interface::Items::PackPtr pack,
                                                    Engine::Tasks::CancellationToken token) {
    co_await ShowItem(self, pack, token);
    if (Engine::Scene::IsAlive(self)) self->ShowLabel(pack);
}

Engine::Tasks::Task<> SingleConsumablePackView::ShowItem(std::shared_ptr<SingleConsumablePackView> self,
                                                         Core::Interface::Items::PackPtr pack,
                                                         Engine::Tasks::CancellationToken token) {
    // Named before the load starts, so the anchor's id does not wait for the picture.
    if (auto anchor = self->_anchor.lock()) anchor->SetId(AnchorPrefix + pack->Reference().AssetGUID());
    auto loader = std::make_shared<ItemLoader>(pack->Reference());
    co_await loader->Load(token);
    std::shared_ptr<ItemAsset> item;
    loader->Get(item);
    if (Engine::Scene::IsAlive(self)) {
        auto image = self->_image.lock();
        PackSprite::Apply(image, item, self->_spriteID);
        // Without a sprite the placeholder stays up and the image keeps its alpha; with one, only
        // alpha changes and the tint is kept.
        if (image && image->GetSprite()) {
            auto colour = image->GetColor();
            colour.a = 1.f;
            image->SetColor(colour);
            if (auto placeholder = self->_placeholder.lock();
                placeholder && Engine::Scene::IsAlive(placeholder))
                placeholder->SetActive(false);
        }
    }
    // Comes after the last use of the loaded item, and runs for a destroyed view too.
    loader->Dispose();
}

void SingleConsumablePackView::ShowLabel(const Core::Interface::Items::PackPtr& pack) const {
    if (auto label = _label.lock()) label->SetText(FormatExtensions::Format(pack, _format));
}

}  // namespace Core::Items::UI
