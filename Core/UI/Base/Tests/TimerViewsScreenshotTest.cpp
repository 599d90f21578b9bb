/*
 * Renders whole views through a hidden host and compares single pixels with expected colours. Each
 * test builds its view under the fixture's canvas, steps the host until the animation or the show
 * has finished, then captures a frame and samples it. The sample points are fixed positions in the
 * captured picture, so a change of layout can fail a test even when the colours are right. The
 * scene and the template registry are shared by the process and are cleared before and after each
 * test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Core/Common/Time/Time.h"
#include "Core/UI/Animation/BurstAnimator.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Lists/ProgressBar.h"
#include "Core/UI/Lists/ProgressViews.h"
#include "Core/UI/Windows/TimeoutScreen.h"
#include "Core/UI/Windows/TimeoutScreenModel.h"
#include "Core/UI/Windows/TimeoutScreenTemplates.h"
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
#include "Engine/UI/Text.h"

namespace {

using Engine::Render::Rgba8;
using Engine::Scene::GameObject;

using Engine::Testing::Frame;
using Engine::Testing::Near;

// A hidden window under the dummy driver, and a portrait canvas with the game's background.
class TimerViewsScreenshotTest : public ::testing::Test {
protected:
    // Scene and registry are emptied before the host and the canvas are created, so nothing from
    // an earlier test can be drawn.
    TimerViewsScreenshotTest() {
        scenes.Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        host = Engine::Testing::CreateHiddenHost();
        root = GameObject::CreateUI("Screen");
        root->AddComponent<Engine::UI::Canvas>();
        auto scaler = root->AddComponent<Engine::UI::CanvasScaler>();
        scaler->SetReferenceResolution({1080.f, 1920.f});
        auto background = GameObject::CreateUI("Background", root);
        // Anchors from 0 to 1 on both axes tie the background to the full area of its parent.
        background->GetRectTransform()->SetAnchorMin({0.f, 0.f});
        background->GetRectTransform()->SetAnchorMax({1.f, 1.f});
        background->AddComponent<Engine::UI::Image>()->SetColor(Engine::Render::ColorFromHex("#2B2D6E"));
    }
    // The tree is released before the scene is reset, and the host is still alive meanwhile:
    // members are destroyed after this body, the host before the loop.
    ~TimerViewsScreenshotTest() override {
        root.reset();
        scenes.Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
    }

    // A failed write is recorded but does not stop the test, so a frame is returned in either
    // case. Callers must assert Valid() before they sample it.
    Frame Shoot(const std::string& name) {
        Frame frame = Engine::Testing::Capture(*host, name);
        EXPECT_TRUE(host->ScreenshotWritten());
        return frame;
    }

    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager& scenes = Engine::Scene::SceneManager::Instance();
    std::unique_ptr<Engine::Host::EngineHost> host;
    std::shared_ptr<GameObject> root;
};

TEST_F(TimerViewsScreenshotTest, TheEventCardDrawsItsTimerBarCounterAndButton) {
    ASSERT_FALSE(host->Headless());
    auto card = Core::UI::ProgressViews::EventCard(root, "Daily Race");

    // The source is constant, so the label reads "1 h 1 m" however many frames the bar needs
    // below.
    card.timer->Countdown([] { return std::int64_t{3660}; },
                          [](std::int64_t seconds) {
                              return Core::Common::Time::Format(seconds,
                                                                Core::Common::TimeFormat::d_h_m_s_short, " ");
                          });
    card.counter->Animate(1500, 0.f);
    auto filled = card.bar->UpdateValue(0.6f, 0.5f, false);
    // The limit of 40 steps turns an animation that never ends into a failed assertion instead of
    // a hang.
    for (int i = 0; i < 40 && !filled.IsCompleted(); ++i) host->Step();
    ASSERT_TRUE(filled.IsCompletedSuccessfully());
    auto timeText = card.timer->Target();
    EXPECT_EQ(timeText->GetText(), "1 h 1 m");
    EXPECT_EQ(card.counter->GetComponentInChildren<Engine::UI::Text>()->GetText(), "1 500");

    Frame frame = Shoot("event-card.png");
    ASSERT_TRUE(frame.Valid());
    EXPECT_TRUE(Near(frame.At(20, 20), Rgba8::FromHex("#2B2D6E"))) << "the background";
    EXPECT_TRUE(Near(frame.At(70, 300), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    EXPECT_TRUE(Near(frame.At(70, 660), Rgba8::FromHex("#FFFFFF"))) << "the panel";
    EXPECT_TRUE(Near(frame.At(180, 405), Rgba8::FromHex("#1E1F4A"))) << "the timer pill";
    // The bar is filled to 0.6, and the two samples on its row lie on either side of that edge: x
    // = 120 in the fill, x = 420 beyond it.
    EXPECT_TRUE(Near(frame.At(120, 470), Rgba8::FromHex("#6EE7C8"))) << "the filled part of the bar";
    EXPECT_TRUE(Near(frame.At(420, 470), Rgba8::FromHex("#1E1F4A"))) << "the empty part";
    EXPECT_TRUE(Near(frame.At(193, 540), Rgba8::FromHex("#FFC83D"))) << "the coin";
    EXPECT_TRUE(Near(frame.At(150, 625), Rgba8::FromHex("#3DC25B"))) << "the button";

    card = {};
}

TEST_F(TimerViewsScreenshotTest, TheTimeoutScreenDimsTheGameAndOffersTheAbort) {
    ASSERT_FALSE(host->Headless());
    // The fixture cleared the registry, so the templates must be registered before the address can
    // be instantiated.
    Core::UI::TimeoutScreenTemplates::Register();
    auto model = std::make_shared<Core::UI::TimeoutScreenModel>(0);
    // The callback switches the new tree off, so the screen stays hidden until the model is set
    // and Show runs.
    auto screen = Engine::Scene::TemplateRegistry::Instance().Instantiate(
        Core::UI::TimeoutScreenModel::Address, root,
        [](const std::shared_ptr<GameObject>& tree) { tree->SetActive(false); });
    auto view = screen->GetComponent<Core::UI::TimeoutScreen>();
    // Neither task is awaited; both advance through the host steps below, and Closable() tells
    // when the screen is ready.
    view->Initialize(model).Forget();
    view->Show().Forget();
    for (int i = 0; i < 30 && !view->Closable(); ++i) host->Step();
    ASSERT_TRUE(view->Closable());

    Frame frame = Shoot("timeout-screen.png");
    ASSERT_TRUE(frame.Valid());
    // The background #2B2D6E is (43, 45, 110); under the veil each channel drops to a little under
    // four fifths, which gives (34, 35, 85).
    EXPECT_TRUE(Near(frame.At(20, 20), Rgba8{34, 35, 85, 255})) << "the veil over the background";
    EXPECT_TRUE(Near(frame.At(80, 400), Rgba8::FromHex("#FFFFFF"))) << "the panel";
    EXPECT_TRUE(Near(frame.At(170, 554), Rgba8::FromHex("#3D8BFF"))) << "the abort button";
    // The test never calls Hide on the view: disposing the model's lifecycle is what starts the
    // hide. Its completion needs further host steps, again with a limit so that a stuck hide
    // fails.
    model->Lifecycle()->Dispose();
    for (int i = 0; i < 30 && !model->HideCompletion().IsCompleted(); ++i) host->Step();
    EXPECT_TRUE(model->HideCompletion().IsCompletedSuccessfully());
}

}  // namespace
