/*
 * Loads a hint's view template under a root transform and moves the state container between shown
 * and hidden. Show turns away models of another kind and passes the rest to the ShowAsset
 * coroutine, which claims the root, instantiates the template, injects the new object tree and
 * only then switches the state. Hide gives the instance back and frees the root.
 */
#include "Game/Hint/AssetHintPresenter.h"

#include <exception>

#include "Core/Common/Assets/AssetInstantiator.h"
#include "Core/Events/ContainerContext.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Game/Hint/AssetHintModel.h"

namespace Game::Hint {

void AssetHintPresenter::SetViews(const std::shared_ptr<Core::UI::StateViewContainer>& states,
                                  const std::shared_ptr<Engine::Scene::Transform>& hintRoot) {
    _stateViewContainer = states;
    _hintRoot = hintRoot;
}

std::shared_ptr<Core::Common::IAssetInstantiator> AssetHintPresenter::Instantiator() {
    if (!_instantiator) _instantiator = Core::Common::AssetInstantiator::Shared();
    return _instantiator;
}

void AssetHintPresenter::SetState(const char* state) {
    if (auto states = _stateViewContainer.lock()) states->SetState(state);
}

Engine::Tasks::Task<bool> AssetHintPresenter::Show(std::shared_ptr<IHintModel> model) {
    // A null model fails this cast as well and gives false. ShowAsset relies on the check for its
    // static cast.
    if (!std::dynamic_pointer_cast<AssetHintModel>(model)) return Engine::Tasks::FromResult(false);
    return ShowAsset(std::move(model));
}

Engine::Tasks::Task<bool> AssetHintPresenter::ShowAsset(std::shared_ptr<IHintModel> model) {
    // Held in the coroutine frame, so the presenter survives the await even if its other owners
    // let go meanwhile.
    auto self = SharedFromThis<AssetHintPresenter>();
    auto asset = std::static_pointer_cast<AssetHintModel>(model);
    // Set before the await, so a second TryShow finds the root taken while the template is still
    // loading.
    self->_isShowing = true;
    self->_hintViewHandle.reset();
    try {
        Core::Common::AssetKey key(asset->HintViewTemplate());
        self->_hintViewHandle = Core::Common::AssetInstantiator::ResolveAddress(key);
        auto root = self->_hintRoot.lock();
        // Without a live hint root the view goes under the presenter's own transform.
        if (!root) root = self->GetTransform();
        auto instance =
            co_await self->Instantiator()->InstantiateAsync(key, root, root->Position(), root->Rotation());
        Core::Events::ContainerContext::Instance().InjectObjectTree(instance);
        self->_instance = instance;
    } catch (...) {
        // The root would otherwise stay taken until someone hid a hint that never showed.
        self->_isShowing = false;
        self->_hintViewHandle.reset();
        throw;
    }
    self->SetState(Shown);
    co_return true;
}

void AssetHintPresenter::Hide() {
    SetState(Hidden);
    // The move leaves _instance empty, so a repeated Hide releases nothing twice. An instance that
    // the instantiator does not take back is destroyed directly.
    if (auto instance = std::move(_instance)) {
        if (!Instantiator()->ReleaseInstance(instance)) Engine::Scene::Destroy(instance);
    }
    _isShowing = false;
}

void AssetHintPresenter::OnDispose() {
    _hintViewHandle.reset();
}

}  // namespace Game::Hint
