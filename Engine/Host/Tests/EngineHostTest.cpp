#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Engine/Device/Display.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Render/RenderBackend.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Screen.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScratchFolder.h"

using namespace Engine;

namespace {
Host::HostOptions Options(bool headless, std::string content = {}) {
    Host::HostOptions options;
    options.headless = headless;
    options.hiddenWindow = !headless;
    options.contentFolder = std::move(content);
    return options;
}
}  // namespace

TEST(EngineHostTest, HeadlessHostStepsFramesAndDrawsNowhere) {
    Runtime::TestLoop loop;
    Scene::SceneManager::Instance().Reset();
    Scene::SceneManager::Instance().DetachFromLoop();
    auto host = Host::EngineHost::Create(Options(true));
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->Headless());
    EXPECT_TRUE(Scene::SceneManager::Instance().AttachedToLoop());  // the host runs the scenes
    host->Run(5);
    EXPECT_EQ(Runtime::Time::FrameCount(), 5);
    host->RequestScreenshot(Engine::Testing::ScratchFolder().string() + "/none.png");
    host->Step();
    EXPECT_FALSE(host->ScreenshotWritten());
    EXPECT_EQ(Render::RenderSystem::Instance().Backend(), host->Backend());
}

// Test processes make hosts of other sizes than the default screen: a host's end puts back
// what it found, so that what runs next sees the screen it would see alone.
TEST(EngineHostTest, AHostPutsBackTheScreenItFound) {
    Runtime::TestLoop loop;
    Render::Screen::Reset();
    Device::Display::SetScreenSize(1080, 1920);
    {
        auto host = Host::EngineHost::Create(Options(true));
        EXPECT_EQ(Render::Screen::Width(), 540);
        EXPECT_EQ(Device::Display::ScreenHeight(), 960);
    }
    EXPECT_EQ(Render::Screen::Width(), 1080);
    EXPECT_EQ(Render::Screen::Height(), 1920);
    EXPECT_EQ(Device::Display::ScreenWidth(), 1080);
    EXPECT_EQ(Device::Display::ScreenHeight(), 1920);
    Device::Display::Reset();
}

TEST(EngineHostTest, WindowedHostUnderTheDummyDriverWritesFrames) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Runtime::TestLoop loop;
    Scene::SceneManager::Instance().Reset();
    auto host = Host::EngineHost::Create(Options(false));
    ASSERT_NE(host, nullptr);
    ASSERT_FALSE(host->Headless());
    EXPECT_EQ(host->Backend()->Width(), 540);
    std::string path = Engine::Testing::ScratchFolder().string() + "/frame.png";
    std::filesystem::remove(path);
    host->RequestScreenshot(path);
    host->Step();
    EXPECT_TRUE(host->ScreenshotWritten());
    EXPECT_TRUE(std::filesystem::exists(path));
}

#include <fstream>

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"

TEST(EngineHostTest, ContentCatalogAssetsLoadAsTheirKinds) {
    namespace fs = std::filesystem;
    Runtime::TestLoop loop;
    Scene::SceneManager::Instance().Reset();
    fs::path content = Engine::Testing::ScratchFolder() / "content";
    fs::remove_all(content);
    fs::create_directories(content);
    auto texture = Render::Texture::Solid(3, 2, 255, 0, 0);
    ASSERT_TRUE(Render::WritePng((content / "red.png").string(), 3, 2, texture->Pixels()));
    ASSERT_TRUE(Audio::AudioClip::Tone("beep", 440.f, 0.1f, 0.5f, 22050)->SaveWav(content / "beep.wav"));
    std::ofstream(content / "level.json") << R"({"Version": 3})";
    std::ofstream(content / "catalog.json") << R"({"entries": [
        {"guid": "a1", "address": "sprites/red", "type": "sprite", "path": "red.png"},
        {"guid": "a2", "address": "sounds/beep", "type": "audio", "path": "beep.wav"},
        {"guid": "a3", "address": "levels/1", "type": "level", "path": "level.json"}]})";

    auto host = Host::EngineHost::Create(Options(true, content.string()));
    auto& assets = Assets::AssetSystem::Instance();
    auto sprite = assets.LoadAsync("sprites/red");
    auto sound = assets.LoadAsync("a2");
    auto level = assets.LoadAsync("levels/1");
    ASSERT_TRUE(loop.StepUntil([&] { return sprite.IsDone() && sound.IsDone() && level.IsDone(); }));
    ASSERT_NE(sprite.Result<Render::Sprite>(), nullptr);
    EXPECT_EQ(sprite.Result<Render::Sprite>()->GetTexture()->Width(), 3);
    ASSERT_NE(sound.Result<Audio::AudioClip>(), nullptr);
    EXPECT_NEAR(sound.Result<Audio::AudioClip>()->Length(), 0.1f, 0.01f);
    EXPECT_EQ(*level.Result<std::string>(), R"({"Version": 3})");
}
