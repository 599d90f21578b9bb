/*
 * Creates, finds and removes the views of the board's cells and mechanics. Creation picks a
 * template through the view config, takes an instance from the pool, injects its components and
 * lists the view; cells and mechanics are then placed by the layout and bound to their model.
 * Lookups scan the two lists by model address or by grid position, and removal takes a view off
 * its list, unbinds it and returns its object to the pool. Inject must come first, since creation
 * reads the config; Initialize should follow, since its root is the parent of the spawned views.
 */
#include "Game/Quillon/LevelEditor/Views/EditorViewManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "Core/Events/TypeNames.h"
#include "Engine/Container/Container.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Game/Quillon/LevelEditor/Views/MechanicEditorViews.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationMechanicData.h"
#include "Game/Quillon/View/Mechanics/RenderingConfigPack.h"

namespace Game::Quillon::LevelEditor {

void EditorViewManager::Inject(Engine::Container::Injector& injector) {
    _viewConfig = injector.Get<LevelEditorViewConfig>();
    _settings = injector.Get<LevelEditorSettings>();
    // Optional, unlike the two above: DecorationConfig falls back to the running level's config
    // when this is null.
    _decorations = injector.TryGet<DecorationRenderingConfig>();
    _container = injector.Source().shared_from_this();
    // Gives a usable cell size until SetLayout replaces the whole layout.
    _layout.CellSize = _viewConfig->CellSize;
}

void EditorViewManager::Dispose() {
    // Cancelled before the pool is destroyed, so spawns still on their way already carry a
    // cancelled token by then.
    _lifetime.Cancel();
    _pool->Destroy();
}

Engine::Tasks::Task<> EditorViewManager::Initialize() {
    auto instance = Engine::Scene::TemplateRegistry::Instance().Instantiate(
        _settings->LevelEditorView, nullptr,
        [self = shared_from_this()](const std::shared_ptr<Engine::Scene::GameObject>& root) {
            self->InjectTree(root);
        });
    // Root() gives null until this is set, and SetSelectorPosition does nothing.
    _root = instance->GetComponent<LevelEditorView>();
    co_return;
}

std::shared_ptr<Engine::Scene::Transform> EditorViewManager::Root() const {
    return _root ? _root->GetTransform() : nullptr;
}

// Hands the container only those components of the tree that implement IInjectable. It runs for
// each spawned instance, including one the pool gives out again, so a component's Inject must bear
// being called more than once.
void EditorViewManager::InjectTree(const std::shared_ptr<Engine::Scene::GameObject>& instance) const {
    auto container = _container.lock();
    if (!container || !instance) return;
    for (auto& component : instance->GetComponentsInChildren<Engine::Scene::Component>(true)) {
        if (std::dynamic_pointer_cast<Engine::Container::IInjectable>(component))
            container->Inject(component);
    }
}

Engine::Tasks::Task<EditorViewManager::ObjectViewPtr> EditorViewManager::CreateView(
    std::shared_ptr<ILevelObject> model) {
    std::string address;
    // typeid on a reference to a polymorphic object yields its runtime class, so the template is
    // looked up by the concrete model's name, not by ILevelObject.
    const auto& object = *model;
    if (!_viewConfig->TryFindView(Core::Events::SimpleTypeName(typeid(object)), address))
        return Engine::Tasks::FromResult(ObjectViewPtr());
    return SpawnObjectView(shared_from_this(), std::move(model), std::move(address));
}

// Static, with its arguments by value, so that the coroutine itself keeps the manager, the model
// and the address alive across the await. A plain this or a reference could be gone when it
// resumes.
Engine::Tasks::Task<EditorViewManager::ObjectViewPtr> EditorViewManager::SpawnObjectView(
    std::shared_ptr<EditorViewManager> self, std::shared_ptr<ILevelObject> model, std::string address) {
    auto instance = co_await self->_pool->Spawn(address, self->Root(), self->_lifetime.Token());
    if (!instance) co_return nullptr;
    self->InjectTree(instance);
    auto view = instance->GetComponent<LevelObjectView>();
    if (!view) co_return nullptr;
    self->_views.push_back(view);
    // Only a cell model on a CellView is placed, named and bound here; with any other pair the
    // caller gets the view as it was spawned.
    if (auto cell = std::dynamic_pointer_cast<EditorCellModel>(model)) {
        if (std::dynamic_pointer_cast<CellView>(view)) {
            view->GetTransform()->SetPosition(self->_layout.GridToWorld(cell->Position()));
            instance->SetName(cell->ToString());
            view->SetModel(cell);
        }
    }
    co_return view;
}

Engine::Tasks::Task<EditorViewManager::MechanicViewPtr> EditorViewManager::CreateMechanicView(
    std::shared_ptr<IEditorMechanicModel> model) {
    // This method is not a coroutine, so an exception from the editor lookup would leave it at the
    // call. Wrapping it in a failed task lets the caller meet it where the task is awaited, like a
    // failure during the spawn.
    try {
        auto editor = _viewConfig->GetMechanicEditor(*model);
        return SpawnMechanicView(shared_from_this(), std::move(model), std::move(editor));
    } catch (...) {
        return Engine::Tasks::FromException<MechanicViewPtr>(std::current_exception());
    }
}

Engine::Tasks::Task<EditorViewManager::MechanicViewPtr> EditorViewManager::SpawnMechanicView(
    std::shared_ptr<EditorViewManager> self, std::shared_ptr<IEditorMechanicModel> model,
    std::shared_ptr<IMechanicEditor> editor) {
    auto instance =
        co_await self->_pool->Spawn(editor->MechanicTemplate(), self->Root(), self->_lifetime.Token());
    if (!instance) co_return nullptr;
    self->InjectTree(instance);
    auto view = instance->GetComponent<EditorMechanicView>();
    // Casting a null view gives null, so an instance without a view skips both icon steps and
    // reaches the null check below.
    if (auto simple = std::dynamic_pointer_cast<ISimpleEditorMechanicView>(view))
        simple->SetMechanicIcon(editor->GetMechanicIcon(*model));
    if (auto wall = std::dynamic_pointer_cast<DecorationEditorMechanicView>(view)) {
        // Without any rendering config the editor's icon stands in, so the wall is seen.
        const auto config = self->DecorationConfig();
        const auto data = model->GetMechanicData<DecorationMechanicData>();
        wall->RefreshIcon(config && data ? config->GetIcon(data->Type) : editor->GetMechanicIcon(*model));
    }
    if (!view) co_return nullptr;
    self->_mechanicViews.push_back(view);
    const Engine::Scene::Vec3 world = self->_layout.GridToWorld(model->Position());
    view->GetTransform()->SetPosition(world);
    // The name carries world coordinates, not the grid cell, so the numbers change with the
    // layout.
    instance->SetName(fmt::format("{} ({}, {}, {})", model->ToString(), world.x, world.y, world.z));
    // Bound last, so that OnModelSet runs on a view that is already listed, placed and given its
    // icon.
    view->SetModel(model);
    co_return view;
}

void EditorViewManager::RemoveView(const ILevelObject& model) {
    auto found = std::find_if(_views.begin(), _views.end(),
                              [&](const ObjectViewPtr& view) { return view->GetModel().get() == &model; });
    if (found == _views.end()) return;
    // The copy keeps the view at hand after erase, which invalidates the iterator. Unbinding comes
    // before the despawn so that the pooled view does not hold on to the old model.
    auto view = *found;
    _views.erase(found);
    view->SetModel(nullptr);
    _pool->Despawn(view->GetGameObject());
}

void EditorViewManager::RemoveMechanicView(const IEditorMechanicModel& model) {
    auto found = std::find_if(_mechanicViews.begin(), _mechanicViews.end(),
                              [&](const MechanicViewPtr& view) { return view->GetModel().get() == &model; });
    if (found == _mechanicViews.end()) return;
    auto view = *found;
    // Off the list before SetModel(nullptr), so code run by OnModelUnset no longer finds this
    // view.
    _mechanicViews.erase(found);
    view->SetModel(nullptr);
    _pool->Despawn(view->GetGameObject());
}

bool EditorViewManager::TryGetView(const ILevelObject& model, ObjectViewPtr& view) const {
    for (const auto& each : _views) {
        if (each->GetModel().get() == &model) {
            view = each;
            return true;
        }
    }
    // Cleared on a miss, so the caller never goes on with a view left from an earlier lookup.
    view = nullptr;
    return false;
}

bool EditorViewManager::TryGetView(Engine::Scene::Vec2Int position, ObjectViewPtr& view) const {
    for (const auto& each : _views) {
        // Listed views may have no model, hence the null test before the position is read.
        if (each->GetModel() && each->GetModel()->Position() == position) {
            view = each;
            return true;
        }
    }
    view = nullptr;
    return false;
}

bool EditorViewManager::TryGetMechanicView(const IEditorMechanicModel& model, MechanicViewPtr& view) const {
    return TryGetMechanicView(model.Position(), view);
}

bool EditorViewManager::TryGetMechanicView(Engine::Scene::Vec2Int position, MechanicViewPtr& view) const {
    // The explicit type argument selects the header's template. Without it the call would resolve
    // to this very overload and recurse without end.
    return TryGetMechanicView<EditorMechanicView>(position, view);
}

// Gathers every bound mechanic view on the cell in creation order, where TryGetMechanicView stops
// at the first; empty when there is none.
std::vector<EditorViewManager::MechanicViewPtr> EditorViewManager::GetViews(
    Engine::Scene::Vec2Int position) const {
    std::vector<MechanicViewPtr> found;
    for (const auto& each : _mechanicViews) {
        if (each->GetModel() && each->GetModel()->Position() == position) found.push_back(each);
    }
    return found;
}

std::shared_ptr<DecorationRenderingConfig> EditorViewManager::DecorationConfig() const {
    // The fallback is asked for on each call and not stored, so a level started later is still
    // picked up.
    return _decorations ? _decorations : RenderingConfigPack::GetDecorationRenderingConfig();
}

void EditorViewManager::SetSelectorPosition(Engine::Scene::Vec3 worldPosition) {
    // Takes a world position, so a grid cell has to go through the layout first.
    if (!_root || !_root->CellView()) return;
    _root->CellView()->GetTransform()->SetPosition(worldPosition);
}

}  // namespace Game::Quillon::LevelEditor
