/*
 * Renders a list panel and a dot row through a hidden host and checks single pixels of the
 * captured frame. The display's safe area and the banner band are set first, then the screen is
 * built, filled and drawn in one host step. The templates, the bands, the display settings and the
 * scene are shared state, so the end of the test puts them back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Layout/LayoutTemplates.h"
#include "Core/UI/Layout/SafeArea.h"
#include "Core/UI/Lists/InfiniteScrollProgressView.h"
#include "Core/UI/Lists/ListView.h"
#include "Core/UI/Lists/TextListElement.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/Display.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

namespace {

using Engine::Render::Rgba8;
using Engine::Scene::GameObject;

using Engine::Testing::Frame;
using Engine::Testing::Near;

// A list panel and a dot row inside a safe-area panel, on a device with a 40 px notch and a
// 60 px banner band at the bottom.
TEST(LayoutScreenshotTest, ListRowsAndDotsDrawInsideTheSafeArea) {
    Engine::Runtime::TestLoop loop;
    auto& scenes = Engine::Scene::SceneManager::Instance();
    scenes.Reset();
    Engine::Scene::TemplateRegistry::Instance().Clear();
    Core::UI::LayoutTemplates::Register();
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());
    // The origin is at the bottom, so a height of 920 leaves the 40 px notch at the top. The
    // banner then lifts the bottom edge by 60, leaving 860.
    Engine::Device::Display::SetSafeArea(Engine::Device::ScreenRect{0.f, 0.f, 540.f, 920.f});
    Core::UI::SafeArea::RegisterUnsafeArea("banner", Core::UI::AnchorPosition::BottomCenter, 60);

    auto root = GameObject::CreateUI("Screen");
    root->AddComponent<Engine::UI::Canvas>();
    auto scaler = root->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetReferenceResolution({1080.f, 1920.f});
    // Matching by width alone gives a scale of 540 / 1080 = 0.5, so 2 layout units make one pixel.
    scaler->SetMatchWidthOrHeight(0.f);
    auto background = Engine::Testing::FillScreen("Background", root, "#2B2D6E");
    auto safe = GameObject::CreateUI("Safe", root);
    // With no extra size, the panel is exactly as large as the anchors that SafeArea sets.
    safe->GetRectTransform()->SetSizeDelta({0.f, 0.f});
    safe->AddComponent<Core::UI::SafeArea>();

    auto container = Engine::Container::Container::CreateRoot();
    auto list = Core::UI::LayoutTemplates::BuildListPanel(safe, "Rewards");
    container->Inject(list);
    auto fill =
        list->Spawn<std::string, Core::UI::TextListElement>({"Daily reward", "Win streak", "Season pass"});
    // The rows must exist before the single step below draws the frame.
    ASSERT_TRUE(fill.IsCompletedSuccessfully());
    auto dots = Core::UI::LayoutTemplates::BuildDotRow(safe);
    dots->Initialize(3, 1);

    host->Step();
    Frame frame = Engine::Testing::Capture(*host, "list-and-dots.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(frame.Valid());
    const auto backdrop = Rgba8::FromHex("#2B2D6E");
    // Frame rows count down from the top, so y 20 falls inside the notch band.
    EXPECT_TRUE(Near(frame.At(270, 20), backdrop)) << "the notch band stays empty";
    EXPECT_TRUE(Near(frame.At(60, 290), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    for (int row = 0; row < 3; ++row) {
        // The rows are sampled at y 388, 480 and 572; the gap checked below at 434 is halfway
        // between the first two.
        const int y = 388 + 92 * row;
        EXPECT_TRUE(Near(frame.At(96, y), Rgba8::FromHex("#FFC83D"))) << "row " << row << "'s icon";
        EXPECT_TRUE(Near(frame.At(484, y), Rgba8::FromHex("#FFFFFF"))) << "row " << row << "'s panel";
    }
    EXPECT_TRUE(Near(frame.At(300, 434), Rgba8::FromHex("#E9ECF5"))) << "the gap between rows";
    EXPECT_TRUE(Near(frame.At(270, 840), Rgba8::FromHex("#FFFFFF"))) << "the active dot";
    // An idle dot is half transparent in effect: it must differ clearly from white and still stand
    // out from the backdrop.
    EXPECT_FALSE(Near(frame.At(238, 840), Rgba8::FromHex("#FFFFFF"), 40)) << "an idle dot is faded";
    EXPECT_FALSE(Near(frame.At(238, 840), backdrop, 20)) << "an idle dot still shows";

    // The bands are static, so a banner left here would shrink the safe area in later tests.
    Core::UI::SafeArea::ClearUnsafeAreas();
    scenes.Reset();
    Engine::Scene::TemplateRegistry::Instance().Clear();
    container->Teardown();
    Engine::Device::Display::Reset();
}

}  // namespace
