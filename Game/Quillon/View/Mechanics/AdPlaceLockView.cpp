/*
 * Fits the lock's picture to its model when one is bound, then follows the model's state signal
 * until it is unbound. Scene parts are held weakly and looked up at each use, so a part that is
 * gone or was not set is skipped.
 */
#include "Game/Quillon/View/Mechanics/AdPlaceLockView.h"

#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Game/Quillon/View/Effects/EffectsSpawner.h"

namespace Game::Quillon {

namespace {

// The centre of a rectangle of cells whose origin cell is the view's own.
Engine::Scene::Vec3 CentreOffset(Engine::Scene::Vec2Int size) {
    // A 3 by 2 lock gives (1, 0.5, 0); a 1 by 1 lock gives no offset.
    return {static_cast<float>(size.x - 1) * 0.5f, static_cast<float>(size.y - 1) * 0.5f, 0.f};
}

}  // namespace

void AdPlaceLockView::OnModelSet() {
    const Engine::Scene::Vec2Int size = Model()->Size();
    if (auto background = _background.lock()) {
        background->SetSize({static_cast<float>(size.x), static_cast<float>(size.y)});
        background->GetTransform()->SetLocalPosition(CentreOffset(size));
    }
    if (auto icon = _icon.lock()) {
        if (!_iconOrigin) _iconOrigin = icon->LocalPosition();
        icon->SetLocalPosition(*_iconOrigin + CentreOffset(size));
    }
    // The state is shown once here, so a lock already free when bound does not wait for a signal
    // to look free.
    if (auto container = _stateViewContainer.lock()) container->SetState(Model()->IsFree() ? FREE : LOCKED);
    _connection = Model()->OnStateChanged().Connect([this] { OnStateChanged(); });
}

void AdPlaceLockView::OnModelUnset() {
    _connection.Disconnect();
}

void AdPlaceLockView::OnStateChanged() {
    if (auto container = _stateViewContainer.lock()) container->SetState(FREE);
}

// Empty without a model, so a destroy effect asked for after unbinding covers no cells.
std::vector<Engine::Scene::Vec2Int> AdPlaceLockView::GetEffectPositions() const {
    return Model() ? Model()->GetPoints() : std::vector<Engine::Scene::Vec2Int>{};
}

void AdPlaceLockView::PlayDestroyEffect() {
    if (auto spawner = _effectsSpawner.lock()) spawner->Spawn(GetEffectPositions());
}

}  // namespace Game::Quillon
