/*
 * Gives board view tests a level, a prepared context and a view wired to it, using templates
 * registered for the occasion. The template registry and the scene manager are shared by the whole
 * process, so the scene empties both when it is made and again when it goes. Construction stops
 * before the cells are built: a test calls Build when it is ready, and only then asks for layers.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicData.h"
#include "Game/Quillon/Tests/LevelFixtures.h"
#include "Game/Quillon/Tests/TestMechanics.h"
#include "Game/Quillon/View/Board/BoardTemplates.h"
#include "Game/Quillon/View/Board/QuillonBoardView.h"
#include "Game/Quillon/View/Mechanics/ShapeMechanicView.h"

namespace Game::Quillon::Testing {

// A level with exactly these cells (the rest of their bounding box are holes).
inline std::shared_ptr<LevelData> CellsLevel(const std::vector<Engine::Scene::Vec2Int>& cells) {
    auto level = std::make_shared<LevelData>();
    for (const auto cell : cells) level->Cells.push_back({cell});
    // A level is only played with its piece; the stored record is not placed here.
    auto player = std::make_shared<PlayerMechanicData>();
    // Takes the first cell for the piece, so the list must not be empty.
    player->Position = cells.front();
    level->Mechanics.push_back(player);
    return level;
}

// The flat-shape board template over a prepared level context, with views for the test
// mechanics (a FlagMechanic and a TestMover get plain shape views).
struct BoardViewScene {
    // The order matters: the templates must be registered before the board is instantiated, and
    // the context is prepared before the view receives it.
    explicit BoardViewScene(std::shared_ptr<LevelData> level) : scene(std::move(level)) {
        scenes.Reset();
        registry.Clear();
        BoardTemplates::Register();
        registry.Register("Test/Flag", [] {
            auto object = Engine::Scene::GameObject::Create("Flag");
            object->AddComponent<ShapeMechanicView<FlagMechanic>>();
            return object;
        });
        registry.Register("Test/Mover", [] {
            auto object = Engine::Scene::GameObject::Create("Mover");
            object->AddComponent<ShapeMechanicView<TestMover>>();
            return object;
        });
        // Links a mechanic's class to a template by name, so the text must match a name registered
        // above.
        factory->AddTemplate(typeid(FlagMechanic), "Test/Flag");
        factory->AddTemplate(typeid(TestMover), "Test/Mover");
        scene.context->Prepare(1);
        root = registry.Instantiate(BoardTemplates::Board);
        view = root->GetComponent<QuillonBoardView>();
        view->SetServices({scene.context, factory, nullptr, nullptr, BoardTemplates::Config()});
    }
    // Runs while root and view still exist, as members are destroyed after the destructor's body.
    ~BoardViewScene() {
        scenes.Reset();
        registry.Clear();
    }

    std::shared_ptr<CellModel> Cell(Engine::Scene::Vec2Int position) const {
        return scene.context->Grid()->Item(position);
    }
    // Takes the size from the prepared context, so cells and view agree.
    void Build() { view->CreateBoard(scene.context->BoardSize()); }
    std::shared_ptr<Engine::Render::Tilemap> Layer(TilemapLayersID id) const { return view->GetTilemap(id); }

    // Declared first, so the loop exists before all the other members and is destroyed after them.
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager& scenes = Engine::Scene::SceneManager::Instance();
    Engine::Scene::TemplateRegistry& registry = Engine::Scene::TemplateRegistry::Instance();
    LevelScene scene;
    std::shared_ptr<MechanicViewFactory> factory = BoardTemplates::ViewFactory();
    std::shared_ptr<Engine::Scene::GameObject> root;
    std::shared_ptr<QuillonBoardView> view;
};

}  // namespace Game::Quillon::Testing
