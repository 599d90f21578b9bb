/*
 * Fills the list with one element per model, reusing tracked elements by template key and creating
 * only the shortfall. Reconcile awaits the creations, hides everything tracked, then walks the
 * models in order, showing a matching element for each and starting its initialization, and
 * finally awaits those together. SpawnElement supplies single elements, injected, keyed and still
 * inactive. The tracked list outlives a fill, so surplus elements stay hidden for the next one.
 */
#include "Core/UI/Lists/ListView.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "Core/Common/Assets/AssetInstantiator.h"
#include "Core/Common/Assets/AssetReferenceExtensions.h"
#include "Core/Common/Collections/ListScope.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/Tasks/WithCancellation.h"

namespace Core::UI {

using Core::Common::AssetKey;
using Core::Common::TemplateReference;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

namespace {

// A creation without a container: a cancellation, as the callers of a fill treat it, that
// says what was missing.
class MissingContainer final : public Engine::Tasks::OperationCanceledException {
public:
    explicit MissingContainer(const std::string& names)
        : _message("The dependency-injection container is not set in the list view <" + names + ">") {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    // Held by the exception itself, so the pointer from what() stays valid as long as the
    // exception does.
    std::string _message;
};

bool IsValid(const TemplateReference& reference) {
    return Core::Common::AssetReferenceExtensions::IsReferenceValid(reference);
}

}  // namespace

void ListView::Inject(Engine::Container::Injector& injector) {
    // Held weakly, so a list does not keep its container alive.
    _container = injector.Source().weak_from_this();
}

void ListView::SetContainer(const std::shared_ptr<Engine::Container::Container>& container) {
    _container = container;
}

// Null covers both a container that is gone and one still alive but torn down, so callers need a
// single test.
std::shared_ptr<Engine::Container::Container> ListView::Container() const {
    auto container = _container.lock();
    return container && !container->IsTornDown() ? container : nullptr;
}

// Null entries are dropped because Reconcile and ActiveInstances dereference the tracked elements
// without a check.
void ListView::SetInstances(std::vector<std::shared_ptr<Element>> instances) {
    _instances.clear();
    for (auto& instance : instances)
        if (instance) _instances.push_back(std::move(instance));
}

std::shared_ptr<Core::Common::IAssetInstantiator> ListView::Instantiator() const {
    return _instantiator ? _instantiator : Core::Common::AssetInstantiator::Shared();
}

Task<> ListView::SpawnModels(std::vector<std::any> models, std::string names, CancellationToken token) {
    return Reconcile(std::move(models), {}, std::move(names), std::move(token));
}

Task<> ListView::Reconcile(std::vector<std::any> models, Factory factory, std::string names,
                           CancellationToken token) {
    // Keeps the list alive across the awaits below.
    auto self = SharedFromThis<ListView>();
    auto templateOf = [&](const std::any& model) { return factory ? factory(model) : self->_element; };

    // Creation: per template, as many elements as its models outnumber the tracked ones.
    {
        auto creations = Core::Common::ListScope<Task<std::shared_ptr<Element>>>::Create();
        std::unordered_map<AssetKey, int> existing;
        std::unordered_map<AssetKey, int> required;
        for (const auto& instance : self->_instances) ++existing[instance->AssetKey()];
        for (const auto& model : models) {
            const TemplateReference reference = templateOf(model);
            if (!IsValid(reference)) continue;
            const AssetKey key(reference);
            // With 1 tracked element and 3 models of the same template, needed runs through 1, 2,
            // 3 while have starts at 1, so the second and third models start one creation each.
            const int needed = ++required[key];
            int& have = existing[key];
            if (have < needed) {
                have = needed;
                creations->push_back(self->SpawnElement(reference, names, token));
            }
        }
        std::vector<std::shared_ptr<Element>> created;
        if (!creations->empty()) {
            created = co_await Engine::Tasks::WithCancellation(Engine::Tasks::WhenAll(std::move(*creations)),
                                                               token);
            // Stops a fill cancelled during the wait before it changes the tracked list.
            token.ThrowIfCancellationRequested();
        }
        for (auto& element : created)
            if (element) self->_instances.push_back(std::move(element));
        // Removes elements destroyed since the last fill or during the wait, before their owners
        // are touched below.
        std::erase_if(self->_instances,
                      [](const auto& instance) { return !Engine::Scene::IsAlive(instance); });
        // Placement shows the matched elements again; the rest remain hidden as spares.
        for (const auto& instance : self->_instances) instance->Owner().SetActive(false);
    }

    // Placement: model by model, the first fitting element from the next free position on.
    // A model left without an element (no valid template, or its element destroyed from
    // outside) takes no position, so the models after it still line up in order.
    auto initializations = Core::Common::ListScope<Task<>>::Create();
    // Entries before slot are already placed, in model order; those from slot on are still free.
    std::size_t slot = 0;
    for (const auto& model : models) {
        const TemplateReference reference = templateOf(model);
        if (!IsValid(reference)) continue;
        const AssetKey key(reference);
        auto& instances = self->_instances;
        std::size_t found = slot;
        // An element's initialization may have destroyed a later one: look again each time.
        while (found < instances.size() &&
               !(Engine::Scene::IsAlive(instances[found]) && instances[found]->AssetKey() == key))
            ++found;
        if (found >= instances.size()) continue;
        auto element = instances[found];
        element->Owner().SetSiblingIndex(static_cast<int>(slot) + self->Orphans());
        element->Owner().SetActive(true);
        // Started here but not awaited, so the elements initialize side by side and one wait
        // covers them.
        initializations->push_back(element->Initialize(model, token));
        // Brings the element into its place and leaves the displaced one free for later models.
        // With tracked templates A, B and models B, A, the first model finds B at 1 and swaps it
        // to 0, and the second then finds A at 1.
        if (found != slot) std::swap(instances[found], instances[slot]);
        ++slot;
    }
    if (!initializations->empty()) {
        co_await Engine::Tasks::WithCancellation(Engine::Tasks::WhenAll(std::move(*initializations)), token);
        token.ThrowIfCancellationRequested();
    }
}

Task<std::shared_ptr<ListView::Element>> ListView::SpawnElement(TemplateReference reference,
                                                                std::string names, CancellationToken token) {
    auto self = SharedFromThis<ListView>();
    auto parent = self->GetTransform();
    auto made = self->Instantiator()->InstantiateAsync(AssetKey(reference), parent, parent->Position(),
                                                       parent->Rotation());
    auto object = co_await Engine::Tasks::WithCancellation(std::move(made), token);
    if (!object) co_return nullptr;
    // Stays inactive through injection, until Reconcile places it.
    object->SetActive(false);
    auto container = self->Container();
    if (!container) throw MissingContainer(names);
    // The object has just been deactivated, so the search must include inactive ones.
    for (auto& component : object->GetComponentsInChildren<Engine::Scene::Component>(true)) {
        if (dynamic_cast<Engine::Scene::Transform*>(component.get())) continue;
        container->Inject(component);
    }
    auto element = object->GetComponent<Element>();
    // Reconcile matches elements to models by this key. A template without an element yields null,
    // which Reconcile leaves out of the tracked list.
    if (element) element->SetAssetKey(AssetKey(reference));
    co_return element;
}

int ListView::Orphans() {
    if (_orphans < 0) _orphans = static_cast<int>(Owner().ChildCount());
    return _orphans;
}

std::vector<std::shared_ptr<ListView::Element>> ListView::ActiveInstances() const {
    std::vector<std::shared_ptr<Element>> result;
    for (const auto& instance : _instances)
        if (instance->Owner().ActiveSelf()) result.push_back(instance);
    return result;
}

void ListView::Clear() {
    auto instantiator = Instantiator();
    // Taken out of the member first, so code that runs during a release finds an empty list, not a
    // half-released one.
    auto instances = std::move(_instances);
    _instances.clear();
    for (auto& instance : instances) {
        if (!Engine::Scene::IsAlive(instance)) continue;
        auto object = instance->GetGameObject();
        // Objects the instantiator does not take back are destroyed directly.
        if (!instantiator->ReleaseInstance(object)) Engine::Scene::Destroy(object);
    }
}

void ListView::OnDestroy() {
    Clear();
    _container.reset();
}

}  // namespace Core::UI
