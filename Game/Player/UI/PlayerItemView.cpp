/*
 * Drives one cell of the avatar or frame list. Initialization sets the dot and the checkmark from
 * the item manager and the model, then loads the icon; a tap marks the item as looked at and
 * reports it through the model's callback. The item's status is read from the manager when needed
 * and not cached here.
 */
#include "Game/Player/UI/PlayerItemView.h"

#include "Core/Interface/Items/PermanentStatus.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/Transaction.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Image.h"
#include "Game/Player/UI/PlayerItemIcon.h"

namespace Game::Player::UI {

namespace {

using Core::Interface::Items::PermanentStatus;

// Gives null without a manager or for an unregistered item, which callers treat as not new.
// Registration is checked first so that Get is asked only for known items.
std::shared_ptr<Core::Items::PermanentPack> Status(const std::shared_ptr<Core::Items::ItemManager>& items,
                                                   const Core::Interface::Items::ItemReference& reference) {
    if (!items || !items->IsRegistered(reference)) return nullptr;
    return items->Get<Core::Items::PermanentPack>(reference);
}

void SetActive(const std::weak_ptr<Engine::Scene::GameObject>& weak, bool active) {
    if (auto object = weak.lock()) object->SetActive(active);
}

bool IsActive(const std::weak_ptr<Engine::Scene::GameObject>& weak) {
    auto object = weak.lock();
    return object && object->ActiveSelf();
}

}  // namespace

void PlayerItemView::Inject(Engine::Container::Injector& injector) {
    // The manager is optional: without it the cell shows no dot and Obtain does nothing.
    _items = injector.TryGet<Core::Items::ItemManager>();
}

void PlayerItemView::SetViews(const std::shared_ptr<Engine::UI::Image>& image,
                              const std::shared_ptr<Engine::Scene::GameObject>& notificator,
                              const std::shared_ptr<Engine::Scene::GameObject>& checkmark) {
    _image = image;
    _notificator = notificator;
    _checkmark = checkmark;
}

bool PlayerItemView::IsNew() const {
    const auto pack = Status(_items, Model().Reference);
    return pack && Core::Interface::Items::HasFlags(pack->Status(), PermanentStatus::Unobtained);
}

bool PlayerItemView::IsNotificatorVisible() const {
    return IsActive(_notificator);
}

bool PlayerItemView::IsCheckmarkVisible() const {
    return IsActive(_checkmark);
}

void PlayerItemView::UpdateSelection(const Core::Interface::Items::ItemReference& reference) {
    // Called on every cell with the same reference, this leaves the mark on the matching one
    // without rebuilding the list.
    SetActive(_checkmark, reference == Model().Reference);
}

void PlayerItemView::OnClick() {
    // Done before the callback, so that whoever handles the selection already finds the item
    // looked at.
    if (IsNew()) Obtain();
    SetActive(_notificator, false);
    // The callback may rebuild the list; keep the model alive through the call.
    const PlayerItemModel model = Model();
    if (model.OnSelected) model.OnSelected(model.Reference);
}

void PlayerItemView::Obtain() {
    if (!_items) return;
    _items->Apply(std::make_shared<Core::Items::Transaction>(
        Core::Interface::Items::TransactionType::Game,
        std::make_shared<Core::Items::PermanentPack>(Model().Reference, PermanentStatus::Obtained),
        "player"));
}

Engine::Tasks::Task<> PlayerItemView::OnInitialize(Engine::Tasks::CancellationToken token) {
    // Keeps the view alive while the coroutine is suspended on the icon.
    auto self = SharedFromThis<PlayerItemView>();
    const auto pack = Status(self->_items, self->Model().Reference);
    // The match is exact: an item that is Unacquired and Unobtained gets no dot.
    SetActive(self->_notificator,
              pack && pack->Status() == (PermanentStatus::Acquired | PermanentStatus::Unobtained));
    SetActive(self->_checkmark, self->Model().IsSelected);
    // Comes last, so the dot and the mark are right while the icon is still loading or if it fails
    // to load.
    co_await LoadPlayerItemIcon(self->_image, self->Model().Reference, token);
}

}  // namespace Game::Player::UI
