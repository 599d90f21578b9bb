/*
 * Turns an address into a ready view: it spawns an object under the layer's canvas, checks that it
 * carries the requested view type, injects its components and applies its container binding.
 * Inject has to run before Spawn can succeed, since it records the container, and it also hands
 * this pool to the manager. An object turned down by one of Spawn's checks goes back to the inner
 * pool before the error is thrown.
 */
#include "Core/UI/Base/UIPool.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Core/Events/ContainerBinding.h"
#include "Core/Events/ContainerBindingExtensions.h"
#include "Core/Events/TypeNames.h"
#include "Core/UI/Base/UICanvas.h"
#include "Core/UI/Base/UIManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/OperationCanceledException.h"

namespace Core::UI {

using Core::Interface::UI::IUIComponent;
using Core::Interface::UI::UILayer;
using Engine::Tasks::CancellationTokenSource;
using Engine::Tasks::Task;

namespace {

struct LinkedSource {
    std::shared_ptr<CancellationTokenSource> source;
    ~LinkedSource() {
        if (source) source->Dispose();
    }
};

std::shared_ptr<Engine::Scene::GameObject> ObjectOf(const std::shared_ptr<IUIComponent>& view) {
    auto component = std::dynamic_pointer_cast<Engine::Scene::Component>(view);
    if (!Engine::Scene::IsAlive(component)) return nullptr;
    return component->GetGameObject();
}

}  // namespace

void UIPool::Inject(Engine::Container::Injector& injector) {
    _container = injector.Source().weak_from_this();
    // Without a registered manager the pool is simply not announced.
    if (auto manager = injector.TryGet<UIManager>()) manager->SetPool(SharedFromThis<UIPool>());
}

std::shared_ptr<Engine::Container::Container> UIPool::Container() const {
    auto container = _container.lock();
    // A container that others still hold may already be torn down, and then counts as absent.
    return container && !container->IsTornDown() ? container : nullptr;
}

std::shared_ptr<Engine::Scene::Transform> UIPool::GetCanvas(UILayer layer) const {
    for (auto& canvas : _canvases) {
        if (!Engine::Scene::IsAlive(canvas)) continue;
        if (canvas->Owner().Layer() == static_cast<int>(layer)) return canvas->Owner().GetTransform();
    }
    return nullptr;
}

Task<std::shared_ptr<IUIComponent>> UIPool::Spawn(ViewType type, std::string address, UILayer layer,
                                                  Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<UIPool>();
    // Either the caller's token or the destruction of this pool cancels the spawn. The holder
    // disposes the link on every way out, exceptions included.
    LinkedSource linked{CancellationTokenSource::CreateLinkedTokenSource(token, _destruction->Token())};
    const auto joined = linked.source->Token();
    auto canvas = GetCanvas(layer);
    if (!canvas && layer != UILayer::None) {
        // Cancellation is reported ahead of the missing canvas, because UIManager swallows it
        // quietly but logs other errors. Only UILayer::None may go on with a null canvas.
        joined.ThrowIfCancellationRequested();
        throw std::logic_error(fmt::format("Pool spawn: {} Canvas is NULL!", UILayerName(layer)));
    }
    auto object = co_await self->_pool.Spawn(Core::Common::AssetKey(address), canvas, joined);
    if (!object) {
        joined.ThrowIfCancellationRequested();
        throw std::logic_error("Pool spawn: " + address + " is NULL!");
    }
    // The spawn can succeed although the token was cancelled meanwhile. The object is returned
    // before the throw, since the caller never receives it.
    if (joined.IsCancellationRequested()) {
        self->_pool.Despawn(object);
        joined.ThrowIfCancellationRequested();
    }
    auto view = object->GetComponent<IUIComponent>();
    if (!view || !type.accepts(*view)) {
        self->_pool.Despawn(object);
        throw std::logic_error(
            fmt::format("UI <{}> not found on path: {}", Core::Events::TypeName(type.type), address));
    }
    // Fetched after the await, as the container may have been torn down during the spawn.
    auto container = self->Container();
    if (!container) {
        self->_pool.Despawn(object);
        throw std::logic_error(
            fmt::format("The dependency-injection container of the UI pool is not set (<{}> {})",
                        Core::Events::TypeName(type.type), address));
    }
    // The object stays inactive through injection and binding, until UIModelView::Show activates
    // it.
    object->SetActive(false);
    // This runs on every spawn, so an object reused from the pool is injected again.
    for (auto& component : object->GetComponentsInChildren<Engine::Scene::Component>(true)) {
        if (dynamic_cast<Engine::Scene::Transform*>(component.get())) continue;
        container->Inject(component);
    }
    if (auto binding = object->GetComponent<Core::Events::ContainerBinding>())
        Core::Events::ContainerBindingExtensions::Bind(*container, *binding);
    co_return view;
}

void UIPool::Despawn(const std::shared_ptr<IUIComponent>& view) {
    // A view that is already destroyed yields no object, and nothing is returned to the pool.
    if (auto object = ObjectOf(view)) _pool.Despawn(object);
}

void UIPool::OnDestroy() {
    // Spawns still waiting are cancelled before the inner pool goes away.
    _destruction->Cancel();
    _pool.Destroy();
    _container.reset();
}

}  // namespace Core::UI
