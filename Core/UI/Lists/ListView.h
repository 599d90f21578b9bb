#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Assets/IAssetInstantiator.h"
#include "Core/Common/Assets/TemplateReference.h"
#include "Core/Events/TypeNames.h"
#include "Core/UI/Lists/ListViewComponent.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Engine::Container {
class Container;
class Injector;
}  // namespace Engine::Container

namespace Core::UI {

// Shows one element per model, made from a template and injected through the container.
// Elements are never destroyed while the list lives: a fill reuses the kept elements of
// each template before it makes new ones, deactivates the rest, and shows the elements in
// model order behind the list's other children. Main thread only.
class ListView : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    using Element = ListViewComponent<>;
    // The template of one model; an invalid reference gives the model no element.
    using Factory = std::function<Core::Common::TemplateReference(const std::any& model)>;

    // The container that injects the list (a view pool injects its views' components through
    // their base type) makes the elements.
    void Inject(Engine::Container::Injector& injector) override;
    void SetContainer(const std::shared_ptr<Engine::Container::Container>& container);
    std::shared_ptr<Engine::Container::Container> Container() const;

    void SetElement(Core::Common::TemplateReference element) { _element = std::move(element); }
    const Core::Common::TemplateReference& ElementTemplate() const { return _element; }
    // Makes the templates' objects; the shared template instantiator unless set (tests).
    void SetInstantiator(std::shared_ptr<Core::Common::IAssetInstantiator> instantiator) {
        _instantiator = std::move(instantiator);
    }
    // Elements placed under the list beforehand, with their references set.
    void SetInstances(std::vector<std::shared_ptr<Element>> instances);

    // Fills the list with the default template, or with those an override of SpawnModels picks.
    template <class TModel, class TView>
    Engine::Tasks::Task<> Spawn(const std::vector<TModel>& models,
                                const Engine::Tasks::CancellationToken& token = {}) {
        return SpawnModels(Pack(models), Names<TModel, TView>(), token);
    }
    template <class TModel, class TView>
    Engine::Tasks::Task<> Spawn(const std::vector<TModel>& models, const Factory& factory,
                                const Engine::Tasks::CancellationToken& token = {}) {
        return Reconcile(Pack(models), factory, Names<TModel, TView>(), token);
    }

    std::vector<std::shared_ptr<Element>> ActiveInstances() const;
    template <class T>
    std::vector<std::shared_ptr<T>> ActiveInstances() const {
        std::vector<std::shared_ptr<T>> result;
        for (const auto& instance : _instances)
            if (instance->Owner().ActiveSelf())
                if (auto typed = std::dynamic_pointer_cast<T>(instance)) result.push_back(std::move(typed));
        return result;
    }
    const std::vector<std::shared_ptr<Element>>& Instances() const { return _instances; }

    // Releases every element; run when the list is destroyed.
    void Clear();

protected:
    // The fill of the untyped form; a list that picks templates per model (or filters its
    // models) overrides it and calls Reconcile with its factory.
    virtual Engine::Tasks::Task<> SpawnModels(std::vector<std::any> models, std::string names,
                                              Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> Reconcile(std::vector<std::any> models, Factory factory, std::string names,
                                    Engine::Tasks::CancellationToken token);

    void OnDestroy() override;

private:
    template <class TModel>
    static std::vector<std::any> Pack(const std::vector<TModel>& models) {
        return std::vector<std::any>(models.begin(), models.end());
    }
    template <class TModel, class TView>
    static std::string Names() {
        return Core::Events::SimpleTypeName(typeid(TModel)) + ", " +
               Core::Events::SimpleTypeName(typeid(TView));
    }

    Engine::Tasks::Task<std::shared_ptr<Element>> SpawnElement(Core::Common::TemplateReference reference,
                                                               std::string names,
                                                               Engine::Tasks::CancellationToken token);
    int Orphans();
    std::shared_ptr<Core::Common::IAssetInstantiator> Instantiator() const;

    std::weak_ptr<Engine::Container::Container> _container;
    Core::Common::TemplateReference _element;
    std::vector<std::shared_ptr<Element>> _instances;
    int _orphans = -1;
    std::shared_ptr<Core::Common::IAssetInstantiator> _instantiator;
};

}  // namespace Core::UI
