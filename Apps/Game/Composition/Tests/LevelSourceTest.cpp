/*
 * Runs the development server inside the test and takes the editor's level source through a
 * level's whole life over HTTP: create, save, list, load, rename and delete. Two child containers
 * of the project hold the bindings: one only shows what the shipped binding resolves to, the other
 * points the source at the test's server. Requests finish while the game loop is stepped, so each
 * goes through one helper that steps and then unpacks the result. The steps build on each other,
 * with the catalogue supplying the objects that the load needs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "Apps/DevServer/Server/DevServer.h"
#include "Apps/Game/Composition/CompositionPhases.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Core/Common/Device/Constants.h"
#include "Engine/Container/Container.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Game/CoreKernel/LevelToolkit/LevelToolkit.h"
#include "Game/CoreKernel/LevelToolkit/LevelToolkitSource.h"
#include "Game/CoreKernel/LevelToolkit/ServerRecords.h"

namespace {

using Game::CoreKernel::LevelToolkit::LevelToolkit;
using Game::CoreKernel::LevelToolkit::LevelToolkitSource;
using Game::CoreKernel::LevelToolkit::Server::GroupMetadata;
using Game::CoreKernel::LevelToolkit::Server::ILevelsServerProvider;
using Game::CoreKernel::LevelToolkit::Server::LevelMetadata;
using Game::CoreKernel::LevelToolkit::Server::RequestPackage;
using Game::LevelEditor::ILevelSource;

// The URL is handed out by reference to the member, so a caller may use it only as long as the
// provider lives.
class DevServerAddress final : public ILevelsServerProvider {
public:
    explicit DevServerAddress(std::string url) : _url(std::move(url)) {}
    const std::string& LevelsServerUrl() const override { return _url; }

private:
    std::string _url;
};

}  // namespace

// The level source of the admin build over the game's request service, against the
// development server's level service (on a port of its own, in place of the shipped one).
TEST(LevelSourceTest, TheEditorsLevelSourceKeepsLevelsOnTheDevelopmentServer) {
    Apps::DevServer::DevServerOptions options;
    // Port 0 asks for any free port, so the real address is known only after Start and is read
    // back through Url and Port.
    options.port = 0;
    options.data = Engine::Testing::ScratchFolder() / "level-source-server";
    options.content = std::filesystem::path(GAME_SOURCE_DIR) / "Content" / "DevServer";
    options.reset = true;
    Apps::DevServer::DevServer server(options);
    server.Start();

    Apps::Game::Composition::Testing::ComposedGame composed("level-source");
    auto& loop = composed.loop;
    ASSERT_TRUE(loop.StepUntil([&] { return composed.game->Started(); })) << "the start sequence did not end";
    auto project = composed.game->Project();

    // Only an admin build has the source, reading the shipped address of the development server.
    EXPECT_EQ(project->TryResolve<ILevelSource>() != nullptr, Core::Common::Constants::Admin());
    // The shipped binding is made in a child container by calling its phase directly, so its
    // address can be checked in a player's build too, where the project itself has no source.
    auto shipped = project->CreateChild("ShippedLevelSource");
    Apps::Game::Composition::Phases::BindLevelSource(*shipped);
    EXPECT_EQ(shipped->Resolve<ILevelsServerProvider>()->LevelsServerUrl(), "http://127.0.0.1:47100/levels");
    ASSERT_NE(shipped->Resolve<ILevelSource>(), nullptr);

    auto scope = project->CreateChild("DevServerLevelSource");
    scope->Bind<ILevelsServerProvider>().FromInstance(
        std::make_shared<DevServerAddress>(server.Url("/levels")));
    // Bound next to this scope's own address provider, so its requests go to the test's server and
    // not to the shipped address.
    scope->Bind<ILevelSource, LevelToolkitSource>().To<LevelToolkitSource>().AsSingle();
    auto source = scope->Resolve<ILevelSource>();

    // Steps the loop until the task ends, as nothing else runs it meanwhile. The checks are EXPECT
    // because googletest's ASSERT macros return without a value and cannot be used in a lambda
    // that returns one.
    auto await = [&](const auto& task) {
        EXPECT_TRUE(loop.StepUntil([&] { return task.IsCompleted(); }));
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return task.Result();
    };
    // The spaces and the ampersand here, like the slash in the level's ID, have a meaning of their
    // own in URLs, so the names come back intact only if they are encoded on the way.
    const std::string group = "Editor tests & more";
    EXPECT_TRUE(await(source->CreateGroup(std::make_shared<GroupMetadata>(group)))->Success());
    EXPECT_TRUE(await(source->CreateLevel(std::make_shared<GroupMetadata>(group),
                                          std::make_shared<LevelMetadata>(group, "level/1")))
                    ->Success());
    auto level = std::make_shared<LevelToolkit>(group, "level/1", nlohmann::ordered_json{{"Version", 3}});
    EXPECT_TRUE(await(source->Save(level))->Success());

    const auto catalog = await(source->GetCatalog());
    ASSERT_TRUE(catalog.has_value());
    std::shared_ptr<Game::LevelEditor::IGroupMeta> found;
    // Searched by ID, since the catalogue may list other groups as well.
    for (const auto& each : *catalog)
        if (each->ID() == group) found = each;
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(found->Levels().size(), 1u);
    EXPECT_EQ(found->Levels()[0]->ID(), "level/1");

    const auto loaded = await(source->Load(found, found->Levels()[0]));
    ASSERT_NE(loaded, nullptr);
    // Compares the whole text, so an added key or a number turned into a string would show.
    EXPECT_EQ(Game::LevelEditor::ContentText(loaded->Data()), R"({"Version":3})");
    // Compares pointers: Last has to be the very object the load returned, not an equal copy.
    EXPECT_EQ(source->Last(), loaded);

    // A second creation of the same level is refused with the server's error text, once.
    const auto again = await(source->CreateLevel(std::make_shared<GroupMetadata>(group),
                                                 std::make_shared<LevelMetadata>(group, "level/1")));
    EXPECT_FALSE(again->Success());
    // The cast is unchecked and relies on the source answering with a RequestPackage, the type
    // that carries the error data.
    const auto refused = std::static_pointer_cast<RequestPackage>(again);
    ASSERT_TRUE(refused->ErrorData);
    EXPECT_FALSE(refused->ErrorData->Error.empty());

    // A catalogue answer spoiled into something that is not JSON is a failure, not a crash.
    httplib::Client faults("127.0.0.1", server.Port());
    const auto armed =
        faults.Post("/dev/faults", R"({"kind":"notjson","path":"/levels","count":1})", "application/json");
    // The result is empty when no answer came, so it has to be tested before its status is read.
    ASSERT_TRUE(armed);
    EXPECT_EQ(armed->status, 200) << armed->body;
    EXPECT_FALSE(await(source->GetCatalog()).has_value());

    EXPECT_TRUE(await(source->RenameLevel(group, "level/1", "level 2"))->Success());
    // Names the level by its new ID, so the deletion also depends on the rename having reached the
    // server.
    EXPECT_TRUE(await(source->DeleteLevel(std::make_shared<GroupMetadata>(group),
                                          std::make_shared<LevelMetadata>(group, "level 2")))
                    ->Success());
    EXPECT_TRUE(await(source->DeleteGroup(group))->Success());
    // Both scopes are torn down while the game and server still exist; the server, declared before
    // the game, is destroyed after it.
    scope->Teardown();
    shipped->Teardown();
}
