/*
 * Takes one campaign from the server's manifest to its completion, with a campaign kind defined
 * here. The config names its profile, record and model by string, and the registration ties such
 * names to C++ types, so it has to run before the game is composed. The server is started first
 * and its port is handed to the game, and the test then follows progress through the content
 * manager, the stored files and the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/DevServerRun.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Persistence/Persistence.h"
#include "Engine/Testing/TestPaths.h"
#include "Game/ExportedContent/ContentFactory.h"
#include "Game/LoadableContent/LCConfig.h"
#include "Game/LoadableContent/LCManager.h"
#include "Game/LoadableContent/LCModel.h"
#include "Game/LoadableContent/LCRecordProfile.h"
#include "Game/LoadableContent/LCSettings.h"

namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::ServerRun;
using Apps::Game::Composition::Testing::ShippedServersOn;
using Core::Persistence::Persistence;
using Game::ExportedContent::ContentStatus;

// A campaign kind that only this test program knows.
class TestContentConfig final : public Game::LoadableContent::LCConfig {
public:
    std::string ProfileType() const override { return "TestContentProfile"; }
    std::string RecordType() const override { return "LCRecord"; }
    // Must equal the name given to ContentFactory::RegisterModel below; change both together.
    std::string ModelType() const override { return "TestContentModel"; }
    // Adds no field of its own, so a config of this kind has exactly the base's fields.
    template <class V>
    void Describe(V& v) {
        LCConfig::Describe(v);
    }
};

class TestContentProfile final
    : public Game::LoadableContent::LCRecordProfile<Game::LoadableContent::LCRecord> {};

// The base supplies everything the test uses, such as IsActivated(), Status() and Complete(); only
// the constructors are brought in.
class TestContentModel final : public Game::LoadableContent::LCModel<TestContentConfig> {
public:
    using LCModel::LCModel;
};

// Registers through static calls, not on a game instance, so it can and must come before any
// content of this kind is read.
void RegisterTestContent() {
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    JsonPolymorphBuilder::Register<TestContentConfig>("Tests.TestContentConfig, Tests",
                                                      JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<TestContentProfile>("Tests.TestContentProfile, Tests",
                                                       JsonPolymorphAttribute());
    Game::ExportedContent::ContentFactory::RegisterModel<TestContentModel>("TestContentModel");
}

// Counts only manifest requests that were answered with 200: a line that ends in " 500" is left
// out, and the environment in the middle may be anything.
int ManifestLoads(const Engine::Log::LogCapture& log) {
    const auto texts = log.Texts();
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [](const std::string& line) {
        return line.starts_with("[DevServer] POST /liveops/manifest?environment=") && line.ends_with(" 200");
    }));
}

}  // namespace

// The composed game downloads its campaign's catalog and bundle from the development server,
// caches both, activates the campaign's model, and loads the manifest again once it completes.
TEST(LiveOpsContentTest, TheGameDownloadsCachesAndActivatesItsCampaign) {
    RegisterTestContent();
    ServerRun run("content", std::filesystem::path(GAME_SOURCE_DIR) / "Apps" / "Game" / "Composition" /
                                 "Tests" / "Fixtures" / "LiveOpsContent");
    // Read once the server exists, and declared before `composed`, whose callback refers to it.
    // The server, declared earlier still, is also destroyed after the game.
    const int port = run.server->Port();
    ComposedGame composed("content", nullptr, [&] { return ShippedServersOn(port, true); });
    auto& loop = composed.loop;
    // Added before the loop is first stepped in this test, so the campaign is known when the
    // waiting begins.
    composed.Get<Game::LoadableContent::LCSettings>()->Add(
        Game::ExportedContent::ContentConfiguration("TestContent", "TestContent", 1));
    auto manager = composed.Get<Game::LoadableContent::LCManager>();

    std::shared_ptr<TestContentModel> model;
    ASSERT_TRUE(loop.StepUntil([&] {
        // Assigned on each poll, so after the wait `model` holds the activated one.
        model = manager->GetModel<TestContentModel>();
        return model && model->IsActivated() && composed.log.Contains("[LC] test_content_1 (v1) - Initiated");
    })) << "the campaign was not activated";
    EXPECT_EQ(model->Reference(), "7e57c0de000040000000000000000001");
    EXPECT_EQ(model->Status(), ContentStatus::Initial);
    EXPECT_TRUE(Persistence::Exists("LoadableContent/TestContent/test_bundle/1/1/catalog.json"));
    EXPECT_TRUE(Persistence::Exists(
        "Bundles/test_bundle_assets/5f1d0a3c9e2b4c7d8a6f0e1b2c3d4e5f/Configs/TestContentConfig.asset"));
    ASSERT_TRUE(loop.StepUntil([&] {
        // The journal may be written later than the files it lists, so it is polled; a file that
        // cannot be loaded yet just means another step.
        auto journal = Persistence::Load("Caching.json");
        return journal && journal->find("LoadableContent/TestContent/test_bundle/1/1") != std::string::npos &&
               journal->find("test_bundle_assets") != std::string::npos;
    })) << "the cache journal does not list the catalog and the bundle";

    // Taken before Complete(), so a load that follows at once is still seen as new: with 1 counted
    // here, the wait needs 2.
    const int loads = ManifestLoads(composed.log);
    model->Complete(ContentStatus::Success);
    EXPECT_TRUE(loop.StepUntil([&] { return ManifestLoads(composed.log) > loads; }))
        << "the completed content did not load the manifest again";
    // The manager lets go of the completed model even though the test still holds a pointer to it.
    EXPECT_TRUE(loop.StepUntil([&] { return manager->GetModel() == nullptr; }));
    EXPECT_TRUE(loop.StepUntil([&] { return composed.game->Started(); })) << "the start sequence did not end";
}
