#pragma once

#include <memory>
#include <vector>

#include "Core/Common/Assets/AssetPool.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/LevelEditor/Configs/LevelEditorSettings.h"
#include "Game/Quillon/LevelEditor/Configs/LevelEditorViewConfig.h"
#include "Game/Quillon/LevelEditor/Map/Layout.h"
#include "Game/Quillon/LevelEditor/Views/EditorMechanicView.h"
#include "Game/Quillon/LevelEditor/Views/LevelEditorView.h"
#include "Game/Quillon/LevelEditor/Views/LevelObjectView.h"
#include "Game/Quillon/View/Mechanics/DecorationRenderingConfig.h"

namespace Engine::Container {
class Container;
}

namespace Game::Quillon::LevelEditor {

// Makes the board's views from the view config's templates, keeps them in creation order,
// finds them again for the other editor services and gives them back to its pool when
// their models go. Main thread only.
class EditorViewManager final : public std::enable_shared_from_this<EditorViewManager>,
                                public Engine::Container::IInjectable,
                                public Engine::Container::IDisposable {
public:
    using ObjectViewPtr = std::shared_ptr<LevelObjectView>;
    using MechanicViewPtr = std::shared_ptr<EditorMechanicView>;

    void Inject(Engine::Container::Injector& injector) override;
    // Ends the pool and every view task still on its way.
    void Dispose() override;

    // Instantiates the settings' root view; completes at once.
    Engine::Tasks::Task<> Initialize();
    // The open level's grid-to-world mapping; the model editor sets it on each load.
    void SetLayout(const Layout& layout) { _layout = layout; }

    // Null when no template is configured for the model's class.
    Engine::Tasks::Task<ObjectViewPtr> CreateView(std::shared_ptr<ILevelObject> model);
    // "Editor for {0} not found" for a mechanic class without an editor.
    Engine::Tasks::Task<MechanicViewPtr> CreateMechanicView(std::shared_ptr<IEditorMechanicModel> model);
    // The first view bound to that very model back to the pool; nothing without one.
    void RemoveView(const ILevelObject& model);
    void RemoveMechanicView(const IEditorMechanicModel& model);

    bool TryGetView(const ILevelObject& model, ObjectViewPtr& view) const;
    bool TryGetView(Engine::Scene::Vec2Int position, ObjectViewPtr& view) const;
    // The first mechanic view standing at the model's position, not necessarily its own.
    bool TryGetMechanicView(const IEditorMechanicModel& model, MechanicViewPtr& view) const;
    bool TryGetMechanicView(Engine::Scene::Vec2Int position, MechanicViewPtr& view) const;
    template <class T>
    bool TryGetMechanicView(Engine::Scene::Vec2Int position, std::shared_ptr<T>& view) const {
        for (const auto& each : _mechanicViews) {
            auto typed = std::dynamic_pointer_cast<T>(each);
            if (typed && each->GetModel() && each->GetModel()->Position() == position) {
                view = std::move(typed);
                return true;
            }
        }
        view = nullptr;
        return false;
    }
    std::vector<MechanicViewPtr> GetViews(Engine::Scene::Vec2Int position) const;
    // The decorations' images: the bound config, else the running level's; null when neither.
    std::shared_ptr<DecorationRenderingConfig> DecorationConfig() const;
    // Moves the cursor; nothing before Initialize.
    void SetSelectorPosition(Engine::Scene::Vec3 worldPosition);

    const std::shared_ptr<LevelEditorView>& EditorView() const { return _root; }
    std::shared_ptr<Engine::Scene::Transform> Root() const;
    const std::vector<ObjectViewPtr>& Views() const { return _views; }
    const std::vector<MechanicViewPtr>& MechanicViews() const { return _mechanicViews; }

private:
    static Engine::Tasks::Task<ObjectViewPtr> SpawnObjectView(std::shared_ptr<EditorViewManager> self,
                                                              std::shared_ptr<ILevelObject> model,
                                                              std::string address);
    static Engine::Tasks::Task<MechanicViewPtr> SpawnMechanicView(std::shared_ptr<EditorViewManager> self,
                                                                  std::shared_ptr<IEditorMechanicModel> model,
                                                                  std::shared_ptr<IMechanicEditor> editor);
    void InjectTree(const std::shared_ptr<Engine::Scene::GameObject>& instance) const;

    std::shared_ptr<LevelEditorViewConfig> _viewConfig;
    std::shared_ptr<LevelEditorSettings> _settings;
    std::shared_ptr<DecorationRenderingConfig> _decorations;
    // The scene's container holds this manager; a strong handle would be a cycle.
    std::weak_ptr<Engine::Container::Container> _container;
    std::shared_ptr<LevelEditorView> _root;
    std::vector<ObjectViewPtr> _views;
    std::vector<MechanicViewPtr> _mechanicViews;
    std::shared_ptr<Core::Common::AssetPool> _pool = std::make_shared<Core::Common::AssetPool>();
    Engine::Tasks::CancellationTokenSource _lifetime;
    Layout _layout;
};

}  // namespace Game::Quillon::LevelEditor
