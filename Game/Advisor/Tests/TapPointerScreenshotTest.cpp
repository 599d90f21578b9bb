/*
 * Renders a tap pointer over a button through a hidden host and checks single pixels of the
 * captured frame. The canvas scale, background and button are set up first, then the pointer is
 * shown with the button as its anchor. The capture waits until the show has completed and a few
 * more frames have run. Hiding is checked last, on the same host.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "Core/UI/Testing/UITesting.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Game/Advisor/AdvisorController.h"
#include "Game/Advisor/AdvisorInstaller.h"
#include "Game/Advisor/QuillonTapAdvisorModel.h"

namespace {

using namespace UITesting;
using Engine::Render::Rgba8;
using Engine::Testing::Frame;
using Engine::Testing::Near;

class TapPointerScreenshotTest : public ::testing::Test, public UIFixture {
protected:
    // Sorting layers are global state: they are defined before a model names one and reset when
    // the test ends.
    TapPointerScreenshotTest() { Engine::Render::SortingLayers::Define({"Default", "Gameplay", "UI"}); }
    ~TapPointerScreenshotTest() override { Engine::Render::SortingLayers::Reset(); }
};

TEST_F(TapPointerScreenshotTest, ATapPointerOnAScreenElementPointsAtItsMiddle) {
    auto host = Engine::Testing::CreateHiddenHost();
    // The pixel checks need a host that really draws, so a headless one ends the test here.
    ASSERT_FALSE(host->Headless());
    auto scaler = canvas->GetGameObject()->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetReferenceResolution({1080.f, 1920.f});
    scaler->SetMatchWidthOrHeight(0.f);

    auto background = Engine::Testing::FillScreen("Background", canvas->GetGameObject(), "#2B2D6E");
    // A primary button in the middle of the screen, 240 by 240 at the reference resolution.
    auto button = Engine::Scene::GameObject::CreateUI("Button", canvas->GetGameObject());
    auto rect = button->GetRectTransform();
    // With both anchors on the centre, a zero offset means the middle and the size delta is the
    // full size.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetAnchoredPosition({0.f, 0.f});
    rect->SetSizeDelta({240.f, 240.f});
    auto image = button->AddComponent<Engine::UI::Image>();
    image->SetColor(Engine::Render::ColorFromHex("#3DC25B"));
    image->SetCornerRadius(28.f);

    container->Install<Game::Advisor::AdvisorInstaller>();
    auto controller = container->Resolve<Game::Advisor::AdvisorController>();
    for (int i = 0; i < 3; ++i) host->Step();
    // The button is already in interface space, so isUI is true. Order -1 in the "UI" layer must
    // still draw above the button, which the finger pixels at y 500 confirm.
    auto model = std::make_shared<Game::Advisor::QuillonTapAdvisorModel>(button->GetTransform(), std::nullopt,
                                                                         true, std::string("UI"), -1);
    controller->Show(model);
    // Its pictures load on worker threads: the bound is the wall clock.
    Engine::Runtime::StepUntil([&] { return model->ShowCompletion().IsCompleted(); }, [&] { host->Step(); });
    // The wait above also ends when the show fails, so success is checked on its own.
    ASSERT_TRUE(model->ShowCompletion().IsCompletedSuccessfully());
    for (int i = 0; i < 5; ++i) host->Step();
    // The screen's middle at (270, 480) means a shot of 540 by 960, half the reference size. The
    // button therefore covers 210 to 330 across and 420 to 540 down.
    Frame shot = Engine::Testing::Capture(*host, "tap-pointer.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // The fingertip stands on the button's middle (270, 480); the finger runs down from it.
    EXPECT_TRUE(Near(shot.At(270, 465), Rgba8::FromHex("#3DC25B"))) << "the button above the fingertip";
    EXPECT_TRUE(Near(shot.At(270, 500), Rgba8::FromHex("#FFFFFF"), 20)) << "the finger";
    EXPECT_TRUE(Near(shot.At(284, 500), Rgba8::FromHex("#5A4FCF"))) << "the finger's rim";
    // This point lies below the button's lower edge at 540, so the pointer is seen here against
    // the background.
    EXPECT_TRUE(Near(shot.At(277, 568), Rgba8::FromHex("#FFFFFF"), 20)) << "the palm";
    EXPECT_TRUE(Near(shot.At(100, 100), Rgba8::FromHex("#2B2D6E"))) << "the background";
    controller->Hide(model);
    Engine::Runtime::StepUntil([&] { return model->HideCompletion().IsCompleted(); }, [&] { host->Step(); });
    EXPECT_TRUE(model->HideCompletion().IsCompletedSuccessfully());
}

}  // namespace
