/*
 * Captures one frame of the window kit page from a hidden window and checks it by layout
 * rectangles and by pixel brightness. The scene, input and UI event singletons are reset first,
 * because they outlive a single test in the process. The rectangles say where a window was placed,
 * while the pixels show which one lies under the veil.
 */
#include <gtest/gtest.h>

#include <string>

#include "Apps/EngineDemo/Scene/DemoScene.h"
#include "Apps/EngineDemo/Scene/WindowKitPage.h"
#include "Core/UISolution/ContextMenuWindow.h"
#include "Core/UISolution/WidgetWindow.h"
#include "Engine/Input/Input.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/Testing/TestPaths.h"
#include "Engine/UI/EventSystem.h"
#include "Game/CoreKernel/EditorState/MessageDialogs.h"

using Engine::Render::Rgba8;
using Engine::Scene::Rect;
using Engine::Testing::Near;

namespace {

// Alpha is left out, so the range is 0 to 765 and a limit such as 3 * 225 means an average of 225
// per channel.
int Brightness(Rgba8 c) {
    return c.r + c.g + c.b;
}

}  // namespace

TEST(WindowKitScreenshotTest, TheQuestionLiesOverTheWidgetWindowAndTheOpenMenu) {
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().Reset();
    Engine::Input::Input::Instance().Reset();
    Engine::UI::EventSystem::Current().Reset();
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());
    auto demo = DemoScene::Build();
    auto page = WindowKitPage::Build(std::string(GAME_SOURCE_DIR) + "/Content/UISolution/WindowKit.uss");
    host->Run(3);
    auto frame = Engine::Testing::Capture(*host, "window-kit.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(frame.Valid());
    // Panel pixels are twice the window's.
    auto at = [&](float x, float y) {
        // A dialog centre at panel 540, 960 reads window pixel 270, 480; the cast drops any
        // fraction.
        return frame.At(static_cast<int>(x * 0.5f), static_cast<int>(y * 0.5f));
    };

    // The question: centred, its title band purple and its body light, undimmed.
    Rect dialog = page->question->Frame()->WorldBound();
    EXPECT_NEAR(dialog.Center().x, 540.f, 2.f);
    EXPECT_NEAR(dialog.Center().y, 960.f, 2.f);
    Rect header = page->question->Header().WorldBound();
    EXPECT_TRUE(Near(at(header.x + 12.f, header.Center().y), Rgba8::FromHex("#5A4FCF"), 20));
    Rect body = page->question->Body().WorldBound();
    EXPECT_GT(Brightness(at(body.x + 16.f, body.y + 8.f)), 3 * 225);

    // The widget window where it was placed and the menu where it opened, both under the
    // question's veil: darker than the dialog, lighter than the veiled background beside them.
    Rect widget = page->widget->WindowRoot().WorldBound();
    EXPECT_EQ(widget.Position(), (Engine::Scene::Vec2{60.f, 260.f}));
    Rect menu = page->menu->MenuRoot().WorldBound();
    EXPECT_EQ(menu.Position(), page->menu->LastPosition);
    for (Rect r : {widget, menu}) {
        // Both samples lie in one row, 8 units above the bottom edge, one just inside the left
        // edge and one 16 units past the right.
        int inside = Brightness(at(r.x + 8.f, r.YMax() - 8.f));
        int outside = Brightness(at(r.XMax() + 16.f, r.YMax() - 8.f));
        EXPECT_GT(inside, outside + 90);
        // The limit of 600 stays below the 675 that the dialog's body must exceed, so a window
        // drawn above the veil fails here.
        EXPECT_LT(inside, 3 * 200);
    }
    EXPECT_FALSE(dialog.Overlaps(menu));
}
