/*
 * Fills one reward line from its model: the kind and the amount at once, the sprite after the item
 * has loaded, and last the OnInitialized hook for derived views. Apart from that it keeps one
 * anchor on its image, taken in ShowInitiation and given back in HideCompletion or on destruction.
 * The parts are locked again at each use, since the tree that owns them can go away while the load
 * is suspended.
 */
#include "Core/Rewards/RewardEntryView.h"

#include "Core/Items/FormatExtensions.h"
#include "Core/Items/ItemAsset.h"
#include "Core/Items/ItemLoader.h"
#include "Core/Items/PackExtensions.h"
#include "Core/Items/UI/PackSprite.h"
#include "Core/Items/UI/PackView.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Core::Rewards {

void RewardEntryView::SetViews(const std::shared_ptr<Core::UI::StateViewContainer>& container,
                               const std::shared_ptr<Engine::UI::Image>& image,
                               const std::shared_ptr<Engine::UI::Text>& label,
                               const std::shared_ptr<Engine::Scene::GameObject>& placeholder) {
    _container = container;
    _image = image;
    _label = label;
    _placeholder = placeholder;
}

bool RewardEntryView::Special() const {
    const auto& entry = Model();
    return entry && entry->View() && entry->View()->Special;
}

Engine::Tasks::Task<> RewardEntryView::OnInitialize(Engine::Tasks::CancellationToken token) {
    return Run(SharedFromThis<RewardEntryView>(), std::move(token));
}

Engine::Tasks::Task<> RewardEntryView::OnInitialized(std::shared_ptr<Core::Items::ItemAsset>,
                                                     Engine::Tasks::CancellationToken) {
    co_return;
}

// Static with its own `self`, so the coroutine frame keeps the view object in memory across the
// awaits, even if the scene has destroyed it meanwhile.
Engine::Tasks::Task<> RewardEntryView::Run(std::shared_ptr<RewardEntryView> self,
                                           Engine::Tasks::CancellationToken token) {
    const auto entry = self->Model();
    const auto pack = entry ? entry->Pack() : nullptr;
    // An entry without a pack ends here, so OnInitialized doesn't run for it and the parts keep
    // their look.
    if (!pack) co_return;
    if (auto container = self->_container.lock())
        container->SetState(Core::Items::UI::PackView::KindName(*pack));
    // The amount does not wait for the picture: it is written whether or not the item loads.
    if (auto label = self->_label.lock())
        label->SetText(Core::Items::FormatExtensions::Format(pack, self->_format));
    auto loader = std::make_shared<Core::Items::ItemLoader>(pack->Reference());
    std::shared_ptr<Core::Items::ItemAsset> item;
    // The loader is disposed on both ways out. A failed or cancelled load goes on to the caller
    // and skips the sprite and OnInitialized.
    try {
        co_await loader->Load(token);
        loader->Get(item);
    } catch (...) {
        loader->Dispose();
        throw;
    }
    loader->Dispose();
    // The view may have been destroyed during the load; its object still exists, but its parts
    // must not be touched.
    if (!Engine::Scene::IsAlive(self)) co_return;
    auto image = self->_image.lock();
    Core::Items::UI::PackSprite::Apply(image, item,
                                       Core::Items::PackExtensions::FormatSpriteData(pack, self->_spriteID));
    // Only a sprite that is really there makes the image opaque and hides the placeholder;
    // otherwise both stay as they were.
    if (image && image->GetSprite()) {
        auto colour = image->GetColor();
        colour.a = 1.f;
        image->SetColor(colour);
        if (auto flat = self->_placeholder.lock(); flat && Engine::Scene::IsAlive(flat))
            flat->SetActive(false);
    }
    co_await self->OnInitialized(item, token);
}

void RewardEntryView::ShowInitiation() {
    // A second show without a hide in between would overwrite `_anchor` and leave the earlier id
    // registered for good.
    ReleaseAnchor();
    const auto& entry = Model();
    const auto pack = entry ? entry->Pack() : nullptr;
    auto image = _image.lock();
    if (!pack || !image || !Engine::Scene::IsAlive(image)) return;
    // The id given back can differ from the one asked for when that is taken, so the returned one
    // is kept: Unregister needs exactly that id.
    if (auto id = Core::UI::AnchorManager::VerifyId(AnchorPrefix + pack->Reference().AssetGUID())) {
        _anchor = *id;
        Core::UI::AnchorManager::Register(_anchor, image->GetTransform());
    }
}

void RewardEntryView::HideCompletion() {
    ReleaseAnchor();
}

// Covers a view destroyed while shown, for which HideCompletion didn't run.
void RewardEntryView::OnDestroyed() {
    ReleaseAnchor();
}

void RewardEntryView::ReleaseAnchor() {
    // An empty id means nothing is registered, so hiding and then destroying unregisters once.
    if (_anchor.empty()) return;
    Core::UI::AnchorManager::Unregister(_anchor);
    _anchor.clear();
}

}  // namespace Core::Rewards
