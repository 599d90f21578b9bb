#include "Core/UI/Layout/Anchor.h"

#include <utility>

#include "Core/UI/Layout/AnchorManager.h"

namespace Core::UI {

void Anchor::SetId(std::string id) {
    Unregister();
    _id = std::move(id);
    Register();
}

void Anchor::OnEnable() {
    Register();
}

void Anchor::OnDisable() {
    Unregister();
}

void Anchor::Register() {
    if (_id.empty()) return;
    auto id = AnchorManager::VerifyId(_id);
    if (!id) return;
    _modifiedID = *id;
    AnchorManager::Register(_modifiedID, GetTransform());
}

void Anchor::Unregister() {
    if (_modifiedID.empty()) return;
    // Only its own entry: after a state change the id may belong to another anchor.
    AnchorManager::Unregister(_modifiedID, GetTransform());
    _modifiedID.clear();
}

}  // namespace Core::UI
