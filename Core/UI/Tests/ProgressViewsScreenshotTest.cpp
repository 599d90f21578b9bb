/*
 * Steps a hidden-window host until the event card's bar has filled, saves one frame as a PNG and
 * compares single pixels of it with the colours expected at those places. Texts are checked on the
 * live components, colours on the reloaded image through Frame and Near. The order matters: the
 * SDL drivers are set before the host is created, the fill ends before the screenshot is
 * requested, and the card's handles are dropped before the scenes are reset.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Core/Common/Time/Time.h"
#include "Core/UI/BurstAnimator.h"
#include "Core/UI/ProgressBar.h"
#include "Core/UI/ProgressViews.h"
#include "Core/UI/Timer.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace {

using Engine::Render::Rgba8;
using Engine::Scene::GameObject;

// Alpha is not compared, and the tolerance includes its bound: against the red 43 of #2B2D6E, 29
// to 57 pass.
bool Near(Rgba8 a, Rgba8 b, int tolerance = 14) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class Frame {
public:
    explicit Frame(const std::string& path) : _texture(Engine::Render::Texture::Load(path)) {}
    bool Valid() const { return _texture && _texture->Width() == 540 && _texture->Height() == 960; }
    // Rows count from the top at four bytes a pixel, so At(20, 20) starts at byte (20 * 540 + 20)
    // * 4 = 43280. The width is fixed at 540, so Valid() must have held first, with x below 540
    // and yFromTop below 960.
    Rgba8 At(int x, int yFromTop) const {
        std::size_t i = (static_cast<std::size_t>(yFromTop) * 540 + x) * 4;
        const auto& p = _texture->Pixels();
        return Rgba8{p[i], p[i + 1], p[i + 2], p[i + 3]};
    }

private:
    std::shared_ptr<Engine::Render::Texture> _texture;
};

TEST(ProgressViewsScreenshotTest, TheEventCardDrawsItsTimerBarCounterAndButton) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Runtime::TestLoop loop;
    auto& scenes = Engine::Scene::SceneManager::Instance();
    scenes.Reset();
    Engine::Host::HostOptions options;
    options.hiddenWindow = true;
    auto host = Engine::Host::EngineHost::Create(options);
    ASSERT_FALSE(host->Headless());

    auto root = GameObject::CreateUI("Screen");
    root->AddComponent<Engine::UI::Canvas>();
    auto scaler = root->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetReferenceResolution({1080.f, 1920.f});
    auto background = GameObject::CreateUI("Background", root);
    background->GetRectTransform()->SetAnchorMin({0.f, 0.f});
    background->GetRectTransform()->SetAnchorMax({1.f, 1.f});
    background->AddComponent<Engine::UI::Image>()->SetColor(Engine::Render::ColorFromHex("#2B2D6E"));
    auto card = Core::UI::ProgressViews::EventCard(root, "Daily Race");

    // The source always reports 3660 s, which is 3600 + 60, so the label reads "1 h 1 m" however
    // many frames pass.
    card.timer->Countdown([] { return std::int64_t{3660}; },
                          [](std::int64_t seconds) {
                              return Core::Common::Time::Format(seconds,
                                                                Core::Common::TimeFormat::d_h_m_s_short, " ");
                          });
    card.counter->Animate(1500, 0.f);
    auto filled = card.bar->UpdateValue(0.6f, 0.5f, false);
    // The cap of 40 frames turns a fill that never ends into a failed assertion instead of a hang.
    for (int i = 0; i < 40 && !filled.IsCompleted(); ++i) host->Step();
    ASSERT_TRUE(filled.IsCompletedSuccessfully());
    auto timeText = card.timer->Target();
    EXPECT_EQ(timeText->GetText(), "1 h 1 m");
    EXPECT_EQ(card.counter->GetComponentInChildren<Engine::UI::Text>()->GetText(), "1 500");

    const std::string path = Engine::Testing::ScratchFolder().string() + "/event-card.png";
    host->RequestScreenshot(path);
    host->Step();
    ASSERT_TRUE(host->ScreenshotWritten());
    Frame frame(path);
    ASSERT_TRUE(frame.Valid());
    EXPECT_TRUE(Near(frame.At(20, 20), Rgba8::FromHex("#2B2D6E"))) << "the background";
    EXPECT_TRUE(Near(frame.At(70, 300), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    EXPECT_TRUE(Near(frame.At(70, 660), Rgba8::FromHex("#FFFFFF"))) << "the panel";
    EXPECT_TRUE(Near(frame.At(180, 405), Rgba8::FromHex("#1E1F4A"))) << "the timer pill";
    // The two bar samples share row 470 and lie on either side of the edge of the 0.6 fill, so a
    // bar left empty or filled to the end fails one of them.
    EXPECT_TRUE(Near(frame.At(120, 470), Rgba8::FromHex("#6EE7C8"))) << "the filled part of the bar";
    EXPECT_TRUE(Near(frame.At(420, 470), Rgba8::FromHex("#1E1F4A"))) << "the empty part";
    EXPECT_TRUE(Near(frame.At(193, 540), Rgba8::FromHex("#FFC83D"))) << "the coin";
    EXPECT_TRUE(Near(frame.At(150, 625), Rgba8::FromHex("#3DC25B"))) << "the button";

    card = {};
    scenes.Reset();
}

}  // namespace
