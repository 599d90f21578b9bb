#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Assets/AssetPool.h"
#include "Core/Interface/UI/IUIManager.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CancellationTokenSource.h"

namespace Engine::Container {
class Container;
}
namespace Engine::Scene {
class Transform;
}

namespace Core::UI {

class UICanvas;

// The views of one scene: spawned from their templates under the canvas of their layer,
// deactivated and injected through the scene's container before they are handed out, and
// kept per address when given back. Attaches itself to the UI manager when injected; its
// destruction cancels the spawns under way and releases every kept view. Main thread only.
class UIPool : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    using ViewType = Core::Interface::UI::IUIManager::ViewType;

    void Inject(Engine::Container::Injector& injector) override;

    void SetCanvases(std::vector<std::shared_ptr<UICanvas>> canvases) { _canvases = std::move(canvases); }
    // The first listed canvas on the layer's engine layer; null when none.
    std::shared_ptr<Engine::Scene::Transform> GetCanvas(Core::Interface::UI::UILayer layer) const;

    // Fails with an invalid-operation error when the layer has no canvas, no object comes back,
    // the template's root view is not of the type, or no container is set; with a cancellation
    // when the token or the pool's destruction cancels it. A taken object goes back to the pool.
    Engine::Tasks::Task<std::shared_ptr<Core::Interface::UI::IUIComponent>> Spawn(
        ViewType type, std::string address, Core::Interface::UI::UILayer layer,
        Engine::Tasks::CancellationToken token);
    void Despawn(const std::shared_ptr<Core::Interface::UI::IUIComponent>& view);

    // The scene container while it lives; null after the pool's destruction.
    std::shared_ptr<Engine::Container::Container> Container() const;
    void SetContainer(const std::shared_ptr<Engine::Container::Container>& container) {
        _container = container;
    }
    Core::Common::AssetPool& Pool() { return _pool; }

protected:
    void OnDestroy() override;

private:
    std::weak_ptr<Engine::Container::Container> _container;
    std::vector<std::shared_ptr<UICanvas>> _canvases;
    Core::Common::AssetPool _pool;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _destruction =
        std::make_shared<Engine::Tasks::CancellationTokenSource>();
};

}  // namespace Core::UI
