#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Engine/Host/EngineHost.h"
#include "Engine/Render/RenderBackend.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/SceneManager.h"

using namespace Engine;

TEST(EngineHostTest, HeadlessHostStepsFramesAndDrawsNowhere) {
    Runtime::TestLoop loop;
    Scene::SceneManager::Instance().Reset();
    auto host = Host::EngineHost::Create({.headless = true});
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->Headless());
    host->Run(5);
    EXPECT_EQ(Runtime::Time::FrameCount(), 5);
    host->RequestScreenshot(std::string(GAME_TEST_TMP_DIR) + "/none.png");
    host->Step();
    EXPECT_FALSE(host->ScreenshotWritten());
    EXPECT_EQ(Render::RenderSystem::Instance().Backend(), host->Backend());
}

TEST(EngineHostTest, WindowedHostUnderTheDummyDriverWritesFrames) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Runtime::TestLoop loop;
    Scene::SceneManager::Instance().Reset();
    auto host = Host::EngineHost::Create({.hiddenWindow = true});
    ASSERT_NE(host, nullptr);
    ASSERT_FALSE(host->Headless());
    EXPECT_EQ(host->Backend()->Width(), 540);
    std::filesystem::create_directories(GAME_TEST_TMP_DIR);
    std::string path = std::string(GAME_TEST_TMP_DIR) + "/frame.png";
    std::filesystem::remove(path);
    host->RequestScreenshot(path);
    host->Step();
    EXPECT_TRUE(host->ScreenshotWritten());
    EXPECT_TRUE(std::filesystem::exists(path));
}
