/*
 * Draws the whole editor in a hidden window and checks one captured frame in two ways: the bars'
 * rectangles must meet edge to edge, and chosen pixels must have the expected colours. Rectangles
 * are compared in panel units, while pixel positions are first scaled to the window.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Render/Texture.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/Elements/UIDocument.h"
#include "Engine/UI/EventSystem.h"
#include "Game/Quillon/LevelEditor/Tests/DrawnEditorFixture.h"
#include "Game/Quillon/LevelEditor/UI/BottomNavbar.h"
#include "Game/Quillon/LevelEditor/UI/TopNavbar.h"

using namespace Game::Quillon;
using namespace Game::Quillon::LevelEditor;
using Engine::Render::Rgba8;
using Engine::Scene::Rect;
using Engine::Scene::Vec2;
using Engine::Testing::Near;

namespace {

// The editor in mechanic mode on the kit's style sheet in a hidden window: the top bar above
// the board, the mechanics row over the tool row at the bottom, the marker marked, and the
// board between the bars.
TEST(EditorToolbarsScreenshot, TheBarsFrameTheBoardAndMechanicModeShowsItsRow) {
    Testing::DrawnEditor drawn;
    // Without a window the test fails here; it is not skipped.
    ASSERT_TRUE(drawn.Open());
    auto& board = drawn.board;
    auto& host = drawn.host;
    auto& document = drawn.document;
    // Set before the frames run, so that the layout read below includes the mechanics row.
    board.paint->SetBrushEditMode(BrushEditMode::Mechanics);
    host->Run(3);
    const auto frame = Engine::Testing::Capture(*host, "editor-toolbars.png");
    ASSERT_TRUE(frame.Valid());
    const float scale = drawn.Scale();
    // Takes panel units. On a panel 1080 units wide the scale is 540 / 1080 = 0.5, so x = 8 reads
    // pixel column 4.
    const auto at = [&](Vec2 p) {
        return frame.At(static_cast<int>(p.x * scale), static_cast<int>(p.y * scale));
    };
    const auto expect = [&](const char* what, Vec2 p, const char* hex) {
        // The channels are printed as int, since bytes would come out as characters.
        const Rgba8 seen = at(p);
        EXPECT_TRUE(Near(seen, Rgba8::FromHex(hex), 30))
            << what << ": " << int(seen.r) << " " << int(seen.g) << " " << int(seen.b);
    };

    const Rect top = board.manager->TopBar()->Panel().WorldBound();
    const Rect settings = board.manager->TopBar()->Buttons().at("settings-icon")->WorldBound();
    const auto& bottom = *board.manager->BottomBar();
    const Rect row = bottom.MechanicsPanel().WorldBound();
    const Rect tools = bottom.Buttons().at("brush-icon")->Parent()->WorldBound();
    const Rect marker = bottom.Buttons().at("marker-icon")->WorldBound();
    const Rect viewport = board.manager->Viewport()->WorldBound();
    const float height = document->GetPanel().Size().y;
    // From top to bottom the top bar, viewport, mechanics row and tool row leave no gap, each
    // within one unit.
    EXPECT_NEAR(top.y, 0.f, 1.f);
    EXPECT_TRUE(top.Contains(settings.Center()));
    EXPECT_NEAR(tools.y + tools.height, height, 1.f);
    EXPECT_NEAR(row.y + row.height, tools.y, 1.f);
    EXPECT_GT(row.height, 0.f);
    EXPECT_NEAR(viewport.y, top.y + top.height, 1.f);
    EXPECT_NEAR(viewport.y + viewport.height, row.y, 1.f);

    // Eight units in from the left edge, where the background is expected and not an icon.
    expect("top bar", {top.x + 8.f, top.Center().y}, "#E9ECF5");
    expect("tool row", {tools.x + 8.f, tools.Center().y}, "#5A4FCF");
    expect("marker", {marker.x + 8.f, marker.Center().y}, "#6EE7C8");
    // The board shows between the bars.
    const auto cell = document->WorldToPanel(
        *board.camera, board.modelEditor->GetLevelModel()->GetLayout().GridToWorld({3, 0}));
    ASSERT_TRUE(viewport.Contains(cell));
    expect("board floor", cell, "#E9ECF5");
    // A reference to the fixture's own pointer, so this drops the document while the host and
    // board still exist. The tween manager outlives the test and is emptied after that.
    document.reset();
    Engine::Tween::TweenManager::Instance().Clear();
}

}  // namespace
