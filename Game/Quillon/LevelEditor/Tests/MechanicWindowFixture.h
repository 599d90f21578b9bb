/*
 * Builds a working level editor without the application around it and drives it the way the
 * board's menu would. The constructor fills a container, resolves the level model editor and loads
 * an empty level; tests then place mechanics, open property windows on the panel and compare
 * record, placements and views. Edits go through the editor, while the helpers look results up
 * again in the level model or the view manager. Both are matched by model pointer, so a mechanic
 * returned by Place is the key to its cells and its view.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/ShapeTextures.h"
#include "Engine/UI/Elements/Panel.h"
#include "Game/Quillon/LevelEditor/LevelModelEditor.h"
#include "Game/Quillon/LevelEditor/Tests/EditorBoardFixture.h"

namespace Game::Quillon::LevelEditor::Testing {

// The editors with their board views, a level model editor over an 11 x 11 field with a
// rendering config of four walls, and a panel the property windows open on: what the
// board's menu gives a window.
struct WindowBoard {
    // The rendering config has to be bound before the views and the editor are requested, and the
    // empty level is loaded last because loading needs the resolved editor.
    WindowBoard() : board(Config()) {
        for (int type = 0; type < 4; ++type) {
            // Each wall gets a sprite object of its own although all look alike, so tests can tell
            // by pointer which one is shown. The index equals the enum value: walls[1] belongs to
            // DecorationType::Wall02.
            walls.push_back(Engine::Render::Sprite::Create(
                Engine::Render::ShapeTextures::Circle(8, Engine::Render::Rgba8{255, 0, 0, 255},
                                                      Engine::Render::Rgba8{255, 0, 0, 255}, 1.f),
                8.f));
            entries.push_back({static_cast<DecorationType>(type), walls.back()});
        }
        rendering = std::make_shared<DecorationRenderingConfig>(entries);
        board.container->Bind<DecorationRenderingConfig>().FromInstance(rendering);
        board.container->Bind<LevelModelEditor>().AsSingle();
        views = board.Views();
        editor = board.container->Resolve<LevelModelEditor>();
        panel.SetSize({1000.f, 800.f});
        Load(std::make_shared<LevelData>());
    }

    static std::shared_ptr<LevelEditorViewConfig> Config() {
        auto config = std::make_shared<LevelEditorViewConfig>();
        config->Objects.push_back({"EditorCellModel", std::string(EditorTemplates::Cell)});
        // Replaces the view template of an editor and hands the same editor back, so it can be
        // used inside the list below.
        const auto with = [](auto editor, std::string_view view) {
            editor->Template = std::string(view);
            return editor;
        };
        config->MechanicEditors = {
            Editor<BoxMechanicEditor>("Rounded"),
            Editor<CarpetMechanicEditor>("Rounded"),
            Editor<CoinMechanicEditor>("Circle"),
            with(Editor<AdPlaceLockMechanicEditor>("Rounded"), EditorTemplates::AdPlaceLock),
            with(Editor<DecorationMechanicEditor>("Diamond"), EditorTemplates::Decoration),
            with(Editor<PlayerMechanicEditor>("Circle"), EditorTemplates::Player),
            with(Editor<TeleportMechanicEditor>("Ring"), EditorTemplates::Teleport),
            Editor<TankBotEditor>("Rounded"),
            Editor<MosquitoSpawnerEditor>("Rounded"),
            Editor<HatchSpawnerEditor>("Rounded"),
            Editor<CompetitorSpawnerEditor>("Rounded"),
            Editor<CherrySpawnerEditor>("Rounded"),
            Editor<SpeedUpMechanicEditor>("Star"),
            Editor<StopBotMechanicEditor>("Star"),
            Editor<AdFieldSlowerMechanicEditor>("Star")};
        return config;
    }

    // Runs the loop for a bounded number of steps, so a load that never completes fails the test
    // instead of hanging it. ASSERT_TRUE leaves only this function; the caller carries on after a
    // failure.
    void Load(std::shared_ptr<LevelData> level) {
        auto task = editor->CreateFrom(std::move(level));
        ASSERT_TRUE(board.loop.StepUntil([&] { return task.IsCompleted(); }, 10));
        task.Result();
    }
    // Lets the views of single edits show up.
    void Settle() { board.loop.Step(); }

    // Places a mechanic of the kind through the level model editor and gives its model.
    template <class TMechanic>
    LevelModel::MechanicPtr Place(Engine::Scene::Vec2Int cell) {
        editor->CreateMechanic(typeid(TMechanic), cell);
        Settle();
        // Kinds can share a cell, so position alone is not enough and the type is compared too.
        // The result is null when the editor placed nothing.
        for (const auto& placement : editor->GetLevelModel()->Placements()) {
            if (placement.Position == cell && placement.MechanicModel->MechanicType() == typeid(TMechanic))
                return placement.MechanicModel;
        }
        return nullptr;
    }

    // What the board's menu does: the editor's model of the record, a new window on the
    // panel, injected, then shown.
    template <class TWindow>
    std::shared_ptr<TWindow> Open(const IEditorMechanicModel& mechanic) {
        // Null here means the kind offers no menu; a second null below means its window is not a
        // TWindow. Tests use both to tell which kinds can be edited.
        const auto provider = std::dynamic_pointer_cast<IMechanicContextMenuProvider>(
            board.config->GetMechanicEditor(mechanic));
        if (!provider) return nullptr;
        // A mechanic without data of its own is edited through its external data.
        const std::shared_ptr<Core::Json::JsonPolymorphicBase> record =
            mechanic.Data() ? std::shared_ptr<Core::Json::JsonPolymorphicBase>(mechanic.Data())
                            : std::shared_ptr<Core::Json::JsonPolymorphicBase>(mechanic.ExternalData());
        auto window = std::dynamic_pointer_cast<TWindow>(provider->GetContextMenuWindow(panel.Root()));
        if (!window) return nullptr;
        board.container->Inject(window);
        window->Show(provider->GetContextMenuModel(record));
        return window;
    }

    template <class TView>
    std::shared_ptr<TView> ViewOf(const LevelModel::MechanicPtr& mechanic) const {
        // The first view of the model decides: if it is not a TView the cast gives null and the
        // search ends.
        for (const auto& view : views->MechanicViews()) {
            if (view->GetModel() == mechanic) return std::dynamic_pointer_cast<TView>(view);
        }
        return nullptr;
    }

    // An area has one placement for each cell it covers, so a 2 x 3 lock gives six positions, in
    // the order of the placements.
    std::vector<Engine::Scene::Vec2Int> CellsOf(const LevelModel::MechanicPtr& mechanic) const {
        std::vector<Engine::Scene::Vec2Int> cells;
        for (const auto& placement : editor->GetLevelModel()->Placements()) {
            if (placement.MechanicModel == mechanic) cells.push_back(placement.Position);
        }
        return cells;
    }

    // Declared first, so it is built before the members that come from its container and destroyed
    // after they have let go.
    EditorBoard board;
    std::vector<std::shared_ptr<Engine::Render::Sprite>> walls;
    std::vector<DecorationViewConfig> entries;
    std::shared_ptr<DecorationRenderingConfig> rendering;
    std::shared_ptr<EditorViewManager> views;
    std::shared_ptr<LevelModelEditor> editor;
    Engine::UI::Elements::Panel panel;
};

// The labels of the shown fields below an element, top to bottom.
inline void ShownFieldLabels(Engine::UI::Elements::VisualElement& element, std::vector<std::string>& labels) {
    using namespace Engine::UI::Elements;
    // A hidden element ends the descent, which leaves out its whole subtree even where the
    // children are not hidden themselves.
    if (element.Style().display == Display::None) return;
    const auto* label = dynamic_cast<const Label*>(&element);
    if (label && label->ClassListContains("field-label") && !label->Text().empty())
        labels.push_back(label->Text());
    // The parts of a vector field carry their own labels.
    if (const auto* vector = dynamic_cast<const Vector2IntField*>(&element)) {
        if (!vector->LabelElement()->Text().empty()) labels.push_back(vector->LabelElement()->Text());
        return;
    }
    for (const auto& child : element.HierarchyChildren()) ShownFieldLabels(*child, labels);
}

inline std::vector<std::string> ShownFieldLabels(Engine::UI::Elements::VisualElement& element) {
    std::vector<std::string> labels;
    ShownFieldLabels(element, labels);
    return labels;
}

}  // namespace Game::Quillon::LevelEditor::Testing
