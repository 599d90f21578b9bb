#include <gtest/gtest.h>

#include <string>

#include "Apps/EngineDemo/Scene/DemoScene.h"
#include "Apps/EngineDemo/Scene/ElementsPage.h"
#include "Engine/Input/Input.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/Testing/TestPaths.h"
#include "Engine/UI/Elements/Collections.h"
#include "Engine/UI/Elements/Controls.h"
#include "Engine/UI/Elements/Painter.h"
#include "Engine/UI/Elements/UIDocument.h"
#include "Engine/UI/EventSystem.h"

using Engine::Render::Rgba8;
using Engine::Scene::Rect;
using Engine::Testing::Near;

namespace {

// Panel pixels are twice the window's: the panel is 1080 wide in a 540 wide window.
struct PageFrame {
    const Engine::Testing::Frame& frame;
    Rgba8 At(float panelX, float panelY) const {
        return frame.At(static_cast<int>(panelX * 0.5f), static_cast<int>(panelY * 0.5f));
    }
};

}  // namespace

TEST(ElementsPageScreenshotTest, ThePageDrawsTheOpenListTheCaretTheChosenRowsAndTheClippedView) {
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().Reset();
    Engine::Input::Input::Instance().Reset();
    Engine::UI::EventSystem::Current().Reset();
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());
    auto demo = DemoScene::Build();
    auto page = ElementsPage::Build(std::string(GAME_SOURCE_DIR) + "/Content/Elements/DemoPage.uss");
    host->Run(3);
    auto frame = Engine::Testing::Capture(*host, "elements-page.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(frame.Valid());
    PageFrame at{frame};
    const Rgba8 white{255, 255, 255, 255}, chosen = Rgba8::FromHex("#6EE7C8"),
                                           ink = Rgba8::FromHex("#2A2A40");

    // The dropdown's list lies over the list view: a chosen row is covered where the list
    // is, and shows beside it.
    ASSERT_TRUE(page->dropdown->IsOpen());
    Rect open = page->dropdown->List()->WorldBound();
    auto row = page->list->RowOf(1);
    ASSERT_NE(row, nullptr);
    Rect r1 = row->WorldBound();
    ASSERT_TRUE(open.Overlaps(r1));
    float y1 = std::max(r1.y, open.y) + 10.f;
    EXPECT_TRUE(Near(at.At(open.XMax() - 30.f, y1), white));
    EXPECT_TRUE(Near(at.At(open.x - 20.f, y1), chosen));

    // The chosen rows where the layout puts them, and a row between them that is not.
    Rect r3 = page->list->RowOf(3)->WorldBound(), r2 = page->list->RowOf(2)->WorldBound();
    EXPECT_TRUE(Near(at.At(r3.XMax() - 60.f, r3.Center().y), chosen));
    EXPECT_FALSE(Near(at.At(r2.XMax() - 60.f, r2.Center().y), chosen, 30));

    // The caret after the focused field's text.
    ASSERT_TRUE(page->document->GetPanel().FocusedTextField());
    Rect input = page->field->Input().WorldBound();
    float caret =
        input.x + 12.f + Engine::UI::Elements::Painter::MeasureText(page->field->EditText(), 40.f, false);
    int inked = 0;
    for (float dx : {0.f, 2.f})
        if (Near(at.At(caret + dx, input.Center().y), ink, 50)) ++inked;
    EXPECT_GE(inked, 1);
    EXPECT_TRUE(Near(at.At(caret + 40.f, input.Center().y), white));

    // The scroll view shows its first block and clips the ones past its bottom edge.
    Rect view = page->scroll->Viewport().WorldBound();
    Rect block1 = page->scroll->ChildAt(0)->WorldBound(), block3 = page->scroll->ChildAt(2)->WorldBound();
    const Rgba8 blue = Rgba8::FromHex("#4DA8FF");
    EXPECT_TRUE(Near(at.At(block1.XMax() - 30.f, block1.Center().y), blue));
    ASSERT_GT(block3.YMax(), view.YMax() + 20.f);
    EXPECT_FALSE(Near(at.At(block3.XMax() - 30.f, view.YMax() + 12.f), blue, 30));
}
