#include "Game/Quillon/View/Effects/HammerEffectView.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Awaitables.h"

namespace Game::Quillon {

void HammerEffectView::Awake() {
    Owner().SetActive(false);
}

void HammerEffectView::Play() {
    Owner().SetActive(true);
    if (auto animator = _animator.lock()) animator->Play(UseAnimation, -1, 0.f);
    // Not tied to the object's life: a board torn down meanwhile leaves a dead handle.
    HideAfter(GetGameObject(), _useDuration).Forget();
}

Engine::Tasks::Task<> HammerEffectView::HideAfter(std::weak_ptr<Engine::Scene::GameObject> object,
                                                  double seconds) {
    co_await Engine::Tasks::Delay(seconds);
    if (auto alive = object.lock(); alive && Engine::Scene::IsAlive(alive)) alive->SetActive(false);
}

}  // namespace Game::Quillon
