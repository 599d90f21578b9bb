#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Render/Texture.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/Elements/UIDocument.h"
#include "Engine/UI/EventSystem.h"
#include "Game/Quillon/LevelEditor/Tests/DrawnEditorFixture.h"

using namespace Game::Quillon;
using namespace Game::Quillon::LevelEditor;
using Engine::Render::Rgba8;
using Engine::Scene::Rect;
using Engine::Scene::Vec2;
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

}  // namespace
