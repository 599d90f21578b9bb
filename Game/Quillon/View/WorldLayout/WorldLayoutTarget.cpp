/*
 * Ties a target component's life to the manager's list and passes its position through to the
 * object's transform.
 */
#include "Game/Quillon/View/WorldLayout/WorldLayoutTarget.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Game/Quillon/View/WorldLayout/WorldLayoutManager.h"

namespace Game::Quillon {

void WorldLayoutTarget::Inject(const std::shared_ptr<WorldLayoutManager>& manager) {
    _manager = manager;
    // Register needs a shared pointer, which the component gets by looking itself up on its
    // object.
    if (manager) manager->Register(GetComponent<WorldLayoutTarget>());
}

Engine::Scene::Vec3 WorldLayoutTarget::Position() const {
    return GetTransform()->Position();
}

void WorldLayoutTarget::SetPosition(Engine::Scene::Vec3 position) {
    GetTransform()->SetPosition(position);
}

void WorldLayoutTarget::OnDestroy() {
    if (auto manager = _manager.lock()) manager->Unregister(this);
}

}  // namespace Game::Quillon
