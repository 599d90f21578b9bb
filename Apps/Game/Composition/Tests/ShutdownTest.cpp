/*
 * Compares process-wide registries before and after a game composition is built, shut down and
 * destroyed, then builds and starts a second one in the same process. A snapshot type copies the
 * registries' contents, and a helper lists the addresses one snapshot has and the other lacks. The
 * fixture supplies the loop that the test steps by hand and the host whose audio both compositions
 * get.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Game/Core/CoreSceneTemplates.h"
#include "Game/Quillon/View/Mechanics/RenderingConfigPack.h"

namespace {

using Engine::Scene::TemplateRegistry;

// A snapshot held by value: later registrations don't change the two name lists, while the
// decoration config is kept as a shared pointer, so comparing it tests identity, not equal
// content.
struct Registries {
    std::vector<std::string> templates;
    std::vector<std::string> sortingLayers;
    std::shared_ptr<Game::Quillon::DecorationRenderingConfig> decoration;

    static Registries Now() {
        return {TemplateRegistry::Instance().Addresses(), Engine::Render::SortingLayers::Names(),
                Game::Quillon::RenderingConfigPack::GetDecorationRenderingConfig()};
    }
};

// Ignores order: from {a, b} and in {b, c} it gives {a}. One direction can't prove two lists hold
// the same addresses, so the test calls it both ways.
std::vector<std::string> Missing(const std::vector<std::string>& from, const std::vector<std::string>& in) {
    std::vector<std::string> missing;
    for (const auto& address : from)
        if (std::find(in.begin(), in.end(), address) == in.end()) missing.push_back(address);
    return missing;
}

class ShutdownTest : public ::testing::Test {
protected:
    // The members below are initialized before this body runs, so the loop and host already exist
    // when the data folder is emptied and set.
    ShutdownTest() {
        auto data = Engine::Testing::ScratchFolder() / "data";
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        Engine::Device::DataFolder::SetPath(data);
        Engine::Scene::SceneManager::Instance().Reset();
    }
    Engine::Runtime::TestLoop loop;
    std::unique_ptr<Engine::Host::EngineHost> host = Apps::Game::Composition::Testing::ShippedHost();
};

// What the composition registers in process-wide registries goes when it shuts down, and an
// address it replaced gets its earlier builder back; a second composition then starts.
TEST_F(ShutdownTest, LeavesTheRegistriesAsTheyWereAndComposesAgain) {
    // A template of the test's own under an address the game registers too.
    bool ownBuilt = false;
    // Registered before the first snapshot, so this address counts as present beforehand. The
    // builder refers to a local of the test and must not be called after the test returns.
    TemplateRegistry::Instance().Register(Game::LevelPlay::CoreSceneTemplates::Context, [&ownBuilt] {
        ownBuilt = true;
        return Engine::Scene::GameObject::Create("Own");
    });
    const auto before = Registries::Now();

    auto game = Apps::Game::Composition::GameComposition::Build(nullptr, host->Audio());
    // Without this, a composition that registered nothing would pass the comparisons below.
    EXPECT_GT(TemplateRegistry::Instance().Addresses().size(), before.templates.size());
    game->Shutdown();
    game.reset();
    loop.Step();
    const auto after = Registries::Now();
    EXPECT_EQ(Missing(after.templates, before.templates), std::vector<std::string>{})
        << "templates the composition left behind";
    EXPECT_EQ(Missing(before.templates, after.templates), std::vector<std::string>{});
    EXPECT_EQ(after.sortingLayers, before.sortingLayers);
    EXPECT_EQ(after.decoration, before.decoration);
    // Equal address lists can't tell whose builder sits under an address; only building from it
    // does.
    auto own = TemplateRegistry::Instance().Instantiate(Game::LevelPlay::CoreSceneTemplates::Context);
    EXPECT_TRUE(ownBuilt) << "the replaced builder is back";
    Engine::Scene::Destroy(own);
    loop.Step();

    // A second composition in the same process starts as the first would have.
    game = Apps::Game::Composition::GameComposition::Build(nullptr, host->Audio());
    game->Start();
    ASSERT_TRUE(loop.StepUntil([&] { return game->Started(); })) << "the start sequence did not end";
    EXPECT_NE(game->StateContainer(), nullptr);
    game->Shutdown();
    TemplateRegistry::Instance().Unregister(Game::LevelPlay::CoreSceneTemplates::Context);
}

}  // namespace
