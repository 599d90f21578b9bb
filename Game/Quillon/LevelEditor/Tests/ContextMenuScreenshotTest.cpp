#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/Texture.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/Elements/UIDocument.h"
#include "Engine/UI/EventSystem.h"
#include "Game/Quillon/LevelEditor/Goals/GoalEditors.h"
#include "Game/Quillon/LevelEditor/Tests/DrawnEditorFixture.h"
#include "Game/Quillon/LevelEditor/UI/GoalsWidgetPanel.h"
#include "Game/Quillon/LevelEditor/UI/Mechanics/BoosterWindows.h"

using namespace Game::Quillon;
using namespace Game::Quillon::LevelEditor;
using Engine::Render::Rgba8;
using Engine::Scene::Rect;
using Engine::Scene::Vec2;
using Engine::Scene::Vec2Int;
using Engine::Testing::Near;

namespace {

// The board's menu over a cell holding a box and a coin, drawn on the kit's style sheet in a
// hidden window: the menu's box stands where the secondary press was, its three buttons in
// the kit's blue, the board beside it still visible.
TEST(ContextMenuScreenshot, TheMenuOverABoxAndACoinIsDrawnWhereThePressWas) {
    Testing::DrawnEditor drawn;
    ASSERT_TRUE(drawn.Open());
    auto& board = drawn.board;
    auto& host = drawn.host;
    auto& document = drawn.document;
    board.modelEditor->CreateMechanic(typeid(BoxMechanic), {-2, 2});
    board.modelEditor->CreateMechanic(typeid(CoinMechanic), {-2, 2});
    board.views->SetSelectorPosition({40.f, 40.f, 0.f});
    host->Run(2);

    board.PointAt({-2, 2});
    const auto world = board.modelEditor->GetLevelModel()->GetLayout().GridToWorld({-2, 2});
    const Vec2 pressed = document->WorldToPanel(*board.camera, world);
    board.manager->ContextMenu()->ShowContextMenu(pressed);
    host->Run(2);
    const auto frame = Engine::Testing::Capture(*host, "editor-context-menu.png");
    ASSERT_TRUE(frame.Valid());
    const float scale = drawn.Scale();
    const auto at = [&](Vec2 p) {
        return frame.At(static_cast<int>(p.x * scale), static_cast<int>(p.y * scale));
    };

    const auto& menu = board.manager->ContextMenu()->MenuWindow();
    const Rect box = menu.MenuRoot().WorldBound();
    EXPECT_NEAR(box.x, pressed.x, 1.f);
    EXPECT_NEAR(box.y, pressed.y, 1.f);
    std::vector<std::string> texts;
    auto& inner = menu.InnerContainer();
    for (int i = 0; i < inner.ChildCount(); ++i) {
        auto button = std::dynamic_pointer_cast<Engine::UI::Elements::Button>(inner.ChildAt(i));
        ASSERT_NE(button, nullptr);
        texts.push_back(button->Text());
        const Rect bound = button->WorldBound();
        EXPECT_TRUE(box.Contains(bound.Center()));
        const Rgba8 seen = at({bound.x + 12.f, bound.Center().y});
        EXPECT_TRUE(Near(seen, Rgba8::FromHex("#3D8BFF"), 30))
            << button->Text() << ": " << int(seen.r) << " " << int(seen.g) << " " << int(seen.b);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Goals", "BoxMechanic", "CoinMechanic"}));
    // The floor to the right of the menu is not covered.
    const auto floor = document->WorldToPanel(
        *board.camera, board.modelEditor->GetLevelModel()->GetLayout().GridToWorld({3, -3}));
    ASSERT_FALSE(box.Contains(floor));
    EXPECT_TRUE(Near(at(floor), Rgba8::FromHex("#E9ECF5"), 30));
    document.reset();
    Engine::Tween::TweenManager::Instance().Clear();
}

// The menu's entry of that text, clicked through the panel.
void ChooseFromMenu(Testing::DrawnEditor& drawn, const std::string& text) {
    auto& inner = drawn.board.manager->ContextMenu()->MenuWindow().InnerContainer();
    for (int i = 0; i < inner.ChildCount(); ++i) {
        auto button = std::dynamic_pointer_cast<Engine::UI::Elements::Button>(inner.ChildAt(i));
        if (!button || button->Text() != text) continue;
        const Vec2 at = button->WorldBound().Center();
        drawn.document->GetPanel().PointerDown(0, 0, at);
        drawn.document->GetPanel().PointerUp(0, 0, at);
        return;
    }
    ADD_FAILURE() << "no menu entry " << text;
}

// A speed-up's window opened from the board's menu beside the goals widget the menu opened
// before: the widget stands at the menu's spot, the window at its press over the speed-up
// (kept on the screen), both drawn in the kit's look, neither covering the other, and the
// window's labels leave its values readable.
TEST(ContextMenuScreenshot, ASpeedUpsWindowStandsBesideTheGoalsWidget) {
    auto config = std::make_shared<LevelEditorViewConfig>();
    config->Objects.push_back({"EditorCellModel", std::string(EditorTemplates::Cell)});
    config->MechanicEditors = {Testing::Editor<SpeedUpMechanicEditor>("Star")};
    config->LevelGoalEditors = {std::make_shared<FillGoalEditor>(), std::make_shared<BoxGoalEditor>()};
    Testing::DrawnEditor drawn(config);
    drawn.board.container->Bind<IGoalsPanelFactory>().FromInstance(
        std::make_shared<UI::GoalsWidgetPanelFactory>());
    ASSERT_TRUE(drawn.Open());
    auto& board = drawn.board;
    auto& host = drawn.host;
    auto& panel = drawn.document->GetPanel();
    const Vec2Int cell{0, -3};
    board.modelEditor->CreateMechanic(typeid(SpeedUpMechanic), cell);
    host->Run(2);

    // "Goals" from a press off the board, then the speed-up from a press on its cell.
    const Vec2 goalsPress{20.f, 140.f};
    board.PointAt({-9, 9});
    panel.PointerDown(0, 1, goalsPress);
    panel.PointerUp(0, 1, goalsPress);
    ChooseFromMenu(drawn, "Goals");
    const Vec2 goalsSpot = board.manager->ContextMenu()->MenuWindow().LastPosition;
    board.PointAt(cell);
    const Vec2 speedUpPress = drawn.document->WorldToPanel(
        *board.camera, board.modelEditor->GetLevelModel()->GetLayout().GridToWorld(cell));
    panel.PointerDown(0, 1, speedUpPress);
    panel.PointerUp(0, 1, speedUpPress);
    ChooseFromMenu(drawn, "SpeedUpMechanic");
    host->Run(3);
    const auto frame = Engine::Testing::Capture(*host, "editor-speed-up-beside-goals.png");
    ASSERT_TRUE(frame.Valid());
    const float scale = drawn.Scale();
    const auto at = [&](Vec2 p) {
        return frame.At(static_cast<int>(p.x * scale), static_cast<int>(p.y * scale));
    };

    const auto goals =
        std::dynamic_pointer_cast<UI::GoalsWidgetPanel>(board.manager->ContextMenu()->GoalsPanel())->Widget();
    ASSERT_TRUE(goals->IsVisible());
    const auto windows = board.manager->ContextMenu()->OpenWindows();
    ASSERT_EQ(windows.size(), 1u);
    const auto window = std::dynamic_pointer_cast<SpeedUpMechanicWindow>(windows[0]);
    ASSERT_NE(window, nullptr);
    const Rect goalsBox = goals->WindowRoot().WorldBound();
    const Rect windowBox = window->WindowRoot().WorldBound();
    const Vec2 screen = panel.Size();
    EXPECT_NEAR(goalsBox.x, goalsSpot.x, 1.f);
    EXPECT_NEAR(goalsBox.y, goalsSpot.y, 1.f);
    EXPECT_NEAR(windowBox.x, std::min(speedUpPress.x, screen.x - windowBox.width), 1.f);
    EXPECT_NEAR(windowBox.y, std::min(speedUpPress.y, screen.y - windowBox.height), 1.f);
    EXPECT_FALSE(goalsBox.Overlaps(windowBox));
    for (const Rect& box : {goalsBox, windowBox}) {
        EXPECT_GE(box.x, 0.f);
        EXPECT_GE(box.y, 0.f);
        EXPECT_LE(box.XMax(), screen.x + 1.f);
        EXPECT_LE(box.YMax(), screen.y + 1.f);
    }
    for (const auto* header : {&goals->Header(), &window->Header()}) {
        const Rect bound = header->WorldBound();
        const Rgba8 seen = at({bound.x + 12.f, bound.Center().y});
        EXPECT_TRUE(Near(seen, Rgba8::FromHex("#5A4FCF"), 30))
            << int(seen.r) << " " << int(seen.g) << " " << int(seen.b);
    }
    // Each label ends before its value's box begins, so no value hides under its label.
    for (const auto& field :
         {window->CellCountField(), window->PercentField(), window->RespawnLimitField()}) {
        const auto& label = *field->LabelElement();
        SCOPED_TRACE(label.Text());
        EXPECT_LE(label.MeasureContent(0.f).x, label.WorldBound().width + 1.f);
        EXPECT_LE(label.WorldBound().XMax(), field->Input().WorldBound().x + 1.f);
        EXPECT_LE(field->Input().WorldBound().XMax(), windowBox.XMax() + 1.f);
    }
    drawn.document.reset();
    Engine::Tween::TweenManager::Instance().Clear();
}

}  // namespace
