/*
 * Loads an icon instance asynchronously under the container, or under the view itself when the
 * container is gone. Each call cancels the previous source and gives back the shown icon before
 * awaiting its own instance, then checks whether it was overtaken meanwhile.
 */
#include "Core/UI/Lists/IconObjectView.h"

#include "Core/Common/Assets/AssetInstantiator.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Core::UI {

Core::Common::IAssetInstantiator& IconObjectView::Instantiator() {
    if (!_instantiator) _instantiator = Core::Common::AssetInstantiator::Shared();
    return *_instantiator;
}

Engine::Tasks::Task<> IconObjectView::LoadAndShow(Core::Common::TemplateReference reference) {
    auto self = SharedFromThis<IconObjectView>();
    if (auto running = std::move(self->_cancellationTokenSource)) {
        running->Cancel();
        running->Dispose();
    }
    if (auto shown = self->_iconObject.lock()) {
        self->_iconObject.reset();
        // An instance the instantiator does not take back is destroyed directly.
        if (!self->Instantiator().ReleaseInstance(shown)) Engine::Scene::Destroy(shown);
    }
    auto source = std::make_shared<Engine::Tasks::CancellationTokenSource>();
    self->_cancellationTokenSource = source;
    auto container = self->_container.lock();
    if (!container) container = self->GetTransform();
    auto instance = co_await self->Instantiator().InstantiateAsync(
        Core::Common::AssetKey(reference), container, container->Position(), container->Rotation());
    // The instantiation gets no token, so an overtaken load still runs to its end; its late
    // instance is given back here and never becomes the shown icon.
    if (source->IsCancellationRequested() || !Engine::Scene::IsAlive(self)) {
        if (instance && !self->Instantiator().ReleaseInstance(instance)) Engine::Scene::Destroy(instance);
        co_return;
    }
    source->Dispose();
    if (self->_cancellationTokenSource == source) self->_cancellationTokenSource = nullptr;
    self->_iconObject = instance;
}

void IconObjectView::OnDestroy() {
    if (auto running = std::move(_cancellationTokenSource)) {
        running->Cancel();
        running->Dispose();
    }
}

}  // namespace Core::UI
