/*
 * Prepares the scene, the templates and the container that the editor's views need, and clears
 * them away after the test. Derived fixtures add their own bindings to the same container before
 * they resolve anything from it. The scene manager and template registry are shared by the whole
 * process, so two boards must not be alive at once: the second would empty what the first still
 * uses.
 */
#pragma once

#include <memory>

#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Quillon/LevelEditor/Configs/LevelEditorSettings.h"
#include "Game/Quillon/LevelEditor/Configs/LevelEditorViewConfig.h"
#include "Game/Quillon/LevelEditor/Mechanics/MechanicEditors.h"
#include "Game/Quillon/LevelEditor/Views/EditorTemplates.h"
#include "Game/Quillon/LevelEditor/Views/EditorViewManager.h"

namespace Game::Quillon::LevelEditor::Testing {

template <class TEditor>
std::shared_ptr<TEditor> Editor(const char* shape) {
    auto editor = std::make_shared<TEditor>();
    editor->Icon.Shape = shape;
    editor->Template = std::string(EditorTemplates::Mechanic);
    return editor;
}

// A small view config (cells, and editors for boxes, coins, ad locks, decorations and the
// cherry spawner, the last without an icon) with the editor's templates and a view manager
// in a scene container.
struct EditorBoard {
    // With a config given, that one instead.
    explicit EditorBoard(std::shared_ptr<LevelEditorViewConfig> given = nullptr) {
        // Clear has to come before Register, or it would drop the templates just added.
        scenes.Reset();
        registry.Clear();
        EditorTemplates::Register();
        if (given) {
            config = std::move(given);
        } else {
            config->Objects.push_back({"EditorCellModel", std::string(EditorTemplates::Cell)});
            // The order here is the order of the mechanic buttons, and tests index into it: box is
            // 0, coin is 1.
            config->MechanicEditors = {
                Editor<BoxMechanicEditor>("Rounded"), Editor<CoinMechanicEditor>("Circle"),
                Editor<AdPlaceLockMechanicEditor>("Rounded"), Editor<DecorationMechanicEditor>("Diamond"),
                Editor<CherrySpawnerEditor>("")};
        }
        settings->LevelEditorView = std::string(EditorTemplates::Root);
        container->Bind<LevelEditorViewConfig>().FromInstance(config);
        container->Bind<LevelEditorSettings>().FromInstance(settings);
        container->Bind<EditorViewManager>().AsSingle();
    }
    ~EditorBoard() {
        // Teardown comes first, while the scene and templates are still there for the services.
        container->Teardown();
        scenes.Reset();
        registry.Clear();
    }
    std::shared_ptr<EditorViewManager> Views() {
        auto views = container->Resolve<EditorViewManager>();
        // Initializes just once; later calls find the view and skip this. The task isn't awaited.
        if (!views->EditorView()) views->Initialize().Forget();
        return views;
    }

    // Declared first, so destroyed last, after the container.
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager& scenes = Engine::Scene::SceneManager::Instance();
    Engine::Scene::TemplateRegistry& registry = Engine::Scene::TemplateRegistry::Instance();
    std::shared_ptr<LevelEditorViewConfig> config = std::make_shared<LevelEditorViewConfig>();
    std::shared_ptr<LevelEditorSettings> settings = std::make_shared<LevelEditorSettings>();
    std::shared_ptr<Engine::Container::Container> container = Engine::Container::Container::CreateRoot();
};

}  // namespace Game::Quillon::LevelEditor::Testing
