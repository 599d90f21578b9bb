#pragma once

#include <memory>

#include "Core/Common/Assets/IAssetInstantiator.h"
#include "Core/Common/Assets/TemplateReference.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::UI {

// Shows one icon object made from a template reference under its container. A new reference
// ends the load under way, so only the newest icon is ever shown; destroying the view ends
// the load too.
class IconObjectView : public Engine::Scene::Component {
public:
    void SetContainer(const std::shared_ptr<Engine::Scene::Transform>& container) { _container = container; }
    // The shared instantiator of view templates unless set.
    void UseInstantiator(std::shared_ptr<Core::Common::IAssetInstantiator> instantiator) {
        _instantiator = std::move(instantiator);
    }

    // Starts loading and showing it.
    void SetReference(const Core::Common::TemplateReference& reference) { LoadAndShow(reference).Forget(); }
    Engine::Tasks::Task<> LoadAndShow(Core::Common::TemplateReference reference);
    std::shared_ptr<Engine::Scene::GameObject> IconObject() const { return _iconObject.lock(); }

protected:
    void OnDestroy() override;

private:
    Core::Common::IAssetInstantiator& Instantiator();

    // Usually in the view's own tree.
    std::weak_ptr<Engine::Scene::Transform> _container;
    std::shared_ptr<Core::Common::IAssetInstantiator> _instantiator;
    // A child of the container, in the view's own tree: weak, as a strong handle would hold it.
    std::weak_ptr<Engine::Scene::GameObject> _iconObject;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _cancellationTokenSource;
};

}  // namespace Core::UI
