/*
 * Mirrors a teleport model in the scene: its group picks a container state when the model is set,
 * and its activation signal fires the animator and the sound until the model is unset.
 */
#include "Game/Quillon/View/Mechanics/TeleportMechanicView.h"

#include <fmt/format.h>

#include "Game/Quillon/View/Feedback/QuillonAudioMediator.h"

namespace Game::Quillon {

// Group names count from 1 while the enum's values are cast as they are, so value 0 gives
// "Group1".
std::string TeleportMechanicView::GroupName(TeleportMechanicGroupType group) {
    return fmt::format("Group{}", static_cast<int>(group) + 1);
}

void TeleportMechanicView::OnModelSet() {
    if (const auto container = _groupContainer.lock()) container->SetState(GroupName(Model()->GroupType()));
    _connection = Model()->OnActivated().Connect([this] { OnActivated(); });
}

void TeleportMechanicView::OnModelUnset() {
    _connection.Disconnect();
}

void TeleportMechanicView::OnActivated() {
    if (const auto animator = _animator.lock()) animator->SetTrigger(ActivateTrigger);
    QuillonAudioMediator::PlaySound(_activationSound);
}

}  // namespace Game::Quillon
