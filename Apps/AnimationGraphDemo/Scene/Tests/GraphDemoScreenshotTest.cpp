#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "Apps/AnimationGraphDemo/Scene/GraphDemoScene.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScratchFolder.h"

using Engine::Render::Rgba8;

namespace {

bool Near(Rgba8 a, Rgba8 b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace

TEST(GraphDemoScreenshotTest, AFrameInMidBatchShowsTheTilesWhereTheLayoutPutsThem) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().Reset();
    Engine::Host::HostOptions options;
    options.hiddenWindow = true;
    auto host = Engine::Host::EngineHost::Create(options);
    ASSERT_FALSE(host->Headless());
    auto demo = AnimationGraphDemo::GraphDemoScene::Build();
    demo->PlayBatch();
    // Fixed steps, so the frame is the same however busy the machine is.
    for (int k = 0; k < 89; ++k) host->Step();  // 1.5 s: the mover climbs, the shake is over, the fence holds
    EXPECT_FALSE(demo->controller->GetAnimationsGraph()->IsEmpty());

    std::string path = Engine::Testing::ScratchFolder().string() + "/graph-demo.png";
    host->RequestScreenshot(path);
    host->Step();
    ASSERT_TRUE(host->ScreenshotWritten());
    auto frame = Engine::Render::Texture::Load(path);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->Width(), 540);
    ASSERT_EQ(frame->Height(), 960);
    auto at = [&](int x, int yFromTop) {
        std::size_t i = (static_cast<std::size_t>(yFromTop) * 540 + x) * 4;
        const auto& p = frame->Pixels();
        return Rgba8{p[i], p[i + 1], p[i + 2], p[i + 3]};
    };
    // Cells are 60 px, the grid centred: cell (x, y) is at (180 + 60x, 570 - 60y).
    EXPECT_TRUE(Near(at(240, 570), Rgba8::FromHex("#3DC25B")));  // (1, 0) stays
    EXPECT_TRUE(Near(at(180, 450), Rgba8::FromHex("#4FA3FF")));  // (0, 2) stays
    EXPECT_TRUE(Near(at(360, 510), Rgba8::FromHex("#FF6B6B")));  // (3, 1) shaken, back at rest
    // The mover has left (0, 0) and the shaken tile is not there yet.
    EXPECT_TRUE(Near(at(180, 570), Rgba8::FromHex("#2B2D6E")));
}
