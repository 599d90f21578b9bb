/*
 * Checks the loaders that fill a state's context with data before the state runs. The fixture
 * writes one level and a catalog to a scratch folder, hooks them into the shared AssetSystem and
 * binds a fake progression, so that group "main", level 3 leads by guid to that level. Tests start
 * LoadResources, step frames until the task ends, then look at the context data, the stored
 * exception and the number of live loads. Editor params carry the level text themselves and take
 * no asset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/Catalog.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Game/Interface/GameFlow/EditorGameParams.h"
#include "Game/Interface/Quillon/CoreStateContext.h"
#include "Game/Interface/Quillon/LevelEntry.h"
#include "Game/Interface/Quillon/MetaStateContext.h"
#include "Game/Quillon/Data/InvalidLevelException.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Data/PellmarkCoreResourceLoader.h"
#include "Game/Quillon/Data/QuillonCoreContextData.h"
#include "Game/Quillon/Data/QuillonMetaContextData.h"
#include "Game/Quillon/Data/QuillonMetaResourceLoader.h"

using namespace Game::Quillon;
using namespace Game::Interface::Quillon;
using namespace Game::Interface::GameFlow;
using namespace Game::Interface::Levels;
using Game::Interface::Progression::IProgressionManager;
namespace fs = std::filesystem;

namespace {

// Used both in the catalog entry and in the progression's level reference; the two must match for
// the level to be found.
constexpr const char* LevelGuid = "1e7e1000000000000000000000000001";
// Small but valid: two cells and a player piece standing on one of them, which is enough to pass
// validation.
constexpr const char* LevelText =
    R"({"Version": 3, "Data": {"Cells": [{"Position": "0;0"}, {"Position": "1;0"}],
        "Mechanics": [{"__type": "PlayerControllerMechanicData", "Position": "0;0"}], "LevelTime": 30}})";

// Progression held in memory, steered through its public members. Only the level lookup, the
// current level and the global level id follow those members; the other getters give fixed answers
// and the win, lose and start calls do nothing.
class FakeProgression final : public IProgressionManager {
public:
    bool TryGetLevel(const std::string& groupId, int levelId,
                     std::shared_ptr<ILevelInfo>& info) const override {
        // Group and level must both match. On a miss the caller's info is left as it was.
        auto it = levels.find({groupId, levelId});
        if (it == levels.end()) return false;
        info = it->second;
        return true;
    }
    int GlobalLevelID() const override { return globalLevel; }
    std::string ActiveGroupID() const override { return "main"; }
    std::shared_ptr<ILevelInfo> GetCurrentLevel() const override { return current; }
    int ActiveGroupLoop() const override { return 0; }
    int GroupLevelID() const override { return 0; }
    int WinStreak() const override { return 0; }
    int LoseStreak() const override { return 0; }
    bool DeferredLose() const override { return false; }
    std::shared_ptr<Game::Interface::Levels::ILevelInfo> GetProgressionLevel(int) const override {
        return nullptr;
    }
    void LevelWin(bool) override {}
    void LevelStart() override {}
    void LevelLose() override {}
    void ResetStats() override {}
    void Deferred(int, bool) override {}

    std::map<std::pair<std::string, int>, std::shared_ptr<ILevelInfo>> levels;
    // With -1 and no current level the fake stands for a progression without a next level, the
    // starting point of the home state test.
    int globalLevel = -1;
    std::shared_ptr<ILevelInfo> current;
};

// The AssetSystem is one instance for the whole process, so it is reset both before and after each
// test. Otherwise a catalog or a live load left by one test would spoil the LiveLoads counts of
// the next.
class ResourceLoaderTest : public ::testing::Test {
protected:
    ResourceLoaderTest() {
        auto& assets = Engine::Assets::AssetSystem::Instance();
        assets.Reset();
        // The folder carries the name of the running test, which keeps the tests apart, and is
        // emptied first so that files of an earlier run cannot be picked up.
        folder = Engine::Testing::ScratchFolder() /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder / "Levels");
        // The temporary streams close at the end of their statements, so both files are fully
        // written before the catalog is loaded.
        std::ofstream(folder / "Levels/Level_3.json") << LevelText;
        std::ofstream(folder / "catalog.json")
            << R"({"entries": [{"guid": ")" << LevelGuid
            << R"(", "address": "Levels/Level_3", "type": "level", "path": "Levels/Level_3.json"}]})";
        std::string error;
        auto catalog = Engine::Assets::Catalog::LoadFile((folder / "catalog.json").string(), &error);
        // The ASSERT macros return from the function and cannot be used in a constructor, hence
        // EXPECT.
        EXPECT_NE(catalog, nullptr) << error;
        assets.AddLocator(catalog);
        // Chosen by the "type" of the catalog entry. It hands the bytes on as a string, and
        // parsing is left to the resource loader.
        assets.RegisterLoader("level", [](const std::vector<std::uint8_t>& bytes, const auto&) {
            return std::make_shared<std::string>(bytes.begin(), bytes.end());
        });
        // Hard is set on purpose: it differs from Normal, which the home state reports without a
        // current level, so a test can tell the two apart.
        progression->levels[{"main", 3}] =
            std::make_shared<LevelEntry>(LevelConfigReference(LevelGuid), false, Difficulty::Hard);
        container->Bind<IProgressionManager>().FromInstance(progression);
    }
    ~ResourceLoaderTest() override { Engine::Assets::AssetSystem::Instance().Reset(); }

    // Steps frames until the task has ended; reads run on worker threads, so the bound is the
    // wall clock.
    template <class T>
    bool Finish(const Engine::Tasks::Task<T>& task) {
        // True means only that the task ended. A faulted task counts as ended too, so the tests
        // check success or failure separately.
        return loop.StepUntil([&] { return task.IsCompleted(); });
    }

    static std::shared_ptr<CoreStateContext> CoreContext(std::shared_ptr<GameParams> params) {
        return std::make_shared<CoreStateContext>(std::make_shared<CoreStateParams>(std::move(params)));
    }

    // The level id given here is the name that validation messages show, as in "Level 'Edited_1'".
    static std::shared_ptr<EditorGameParams> Editor(std::string text) {
        auto params = std::make_shared<EditorGameParams>();
        params->LevelID = "Edited_1";
        params->LevelContent = std::move(text);
        return params;
    }

    Engine::Runtime::TestLoop loop;
    fs::path folder;
    // The container gets this same instance, so a test can change the progression after the
    // binding and the loaders see it.
    std::shared_ptr<FakeProgression> progression = std::make_shared<FakeProgression>();
    std::shared_ptr<Engine::Container::Container> container =
        Engine::Container::Container::CreateRoot("Project");
};

}  // namespace

TEST_F(ResourceLoaderTest, AProgressionLevelIsNamedByItsAssetAndReleasedOnce) {
    auto loader = container->Instantiate<PellmarkCoreResourceLoader>();
    auto context = CoreContext(std::make_shared<GameParams>("main", 3, "meta"));
    auto task = loader->LoadResources(context);
    ASSERT_TRUE(Finish(task));
    ASSERT_TRUE(task.IsCompletedSuccessfully());

    auto data = std::dynamic_pointer_cast<QuillonCoreContextData>(context->ContextData());
    ASSERT_NE(data, nullptr);
    // The level is named by its catalog address, not by the guid or the number 3.
    EXPECT_EQ(data->LevelId(), "Levels/Level_3");
    EXPECT_EQ(data->Source(), "meta");
    auto level = std::dynamic_pointer_cast<LevelData>(data->LevelData());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Cells.size(), 2u);
    EXPECT_FLOAT_EQ(level->LevelTime, 30.f);

    auto& assets = Engine::Assets::AssetSystem::Instance();
    // The asset stays held after the load until UnloadResources gives it back. A second unload
    // changes nothing, so the count stays at 0 and does not drop below it.
    EXPECT_EQ(assets.LiveLoads(), 1u);
    loader->UnloadResources();
    EXPECT_EQ(assets.LiveLoads(), 0u);
    EXPECT_FALSE(loader->HoldsAsset());
    loader->UnloadResources();
    EXPECT_EQ(assets.LiveLoads(), 0u);

    // A second start without an unload in between still holds one asset, not two.
    auto again = loader->LoadResources(CoreContext(std::make_shared<GameParams>("main", 3, "meta")));
    ASSERT_TRUE(Finish(again));
    auto twice = loader->LoadResources(CoreContext(std::make_shared<GameParams>("main", 3, "meta")));
    ASSERT_TRUE(Finish(twice));
    // One unload has to clear both starts. Had the second load merely overwritten the first
    // handle, the count would stay at 1.
    loader->UnloadResources();
    EXPECT_EQ(assets.LiveLoads(), 0u);
}

// The id comes from the params, and since no asset was taken, HoldsAsset is false even before the
// unload.
TEST_F(ResourceLoaderTest, AnEditorTextIsReadWithoutHoldingAnAsset) {
    auto loader = container->Instantiate<PellmarkCoreResourceLoader>();
    auto context = CoreContext(Editor(LevelText));
    auto task = loader->LoadResources(context);
    ASSERT_TRUE(Finish(task));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    auto data = std::dynamic_pointer_cast<QuillonCoreContextData>(context->ContextData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->LevelId(), "Edited_1");
    EXPECT_NE(data->LevelData(), nullptr);
    EXPECT_FALSE(loader->HoldsAsset());
    loader->UnloadResources();
    EXPECT_EQ(Engine::Assets::AssetSystem::Instance().LiveLoads(), 0u);
}

// A 3x2 board with a hole at (1, 1), the piece at (0, 0) and one more mechanic.
std::string AreaLevel(const std::string& mechanic) {
    // The mechanic goes in behind a comma, so it must be one complete JSON object.
    return R"({"Version": 3, "Data": {"Cells": [{"Position": "0;0"}, {"Position": "1;0"}, {"Position": "2;0"},
        {"Position": "0;1"}, {"Position": "2;1"}], "Mechanics": [
        {"__type": "PlayerControllerMechanicData", "Position": "0;0"}, )" +
           mechanic + "]}}";
}

// Editor texts are outside input like files: the same validation refuses them.
TEST_F(ResourceLoaderTest, EditorTextsPassTheSameValidationAsFiles) {
    // One loader serves all cases, so a refused level must leave it fit for the next load.
    auto loader = container->Instantiate<PellmarkCoreResourceLoader>();
    struct Case {
        std::string text;
        const char* message;
    };
    // Messages are compared whole. Rows 0 to 64 make 64 - 0 + 1 = 65, one over the limit. Size
    // 2147483647 at y 1 would overflow a 32-bit int if the two were added, so the area check has
    // to hold without that sum wrapping. In the last case the area stays inside the 3x2 board but
    // its second cell, (1, 1), is the hole. The first two levels lack a player piece as well, yet
    // report the position and the board size, so the order of the checks counts.
    for (const Case& c : {
             Case{R"({"Version": 3, "Data": {"Cells": [{"Position": "0;0"}],
                   "Mechanics": [{"__type": "AdPlaceLockMechanicData", "Position": "9;9"}]}})",
                  "Level 'Edited_1': AdPlaceLockMechanicData at (9, 9) is off the board"},
             Case{R"({"Version": 3, "Data": {"Cells": [{"Position": "0;0"}, {"Position": "0;64"}]}})",
                  "Level 'Edited_1' is 1x65 cells, larger than the maximum 64x64"},
             Case{R"({"Version": 3})", "Level 'Edited_1' has no level data"},
             Case{R"({"Version": 3, "Data": {"Cells": [{"Position": "0;0"}]}})",
                  "Level 'Edited_1' has no player piece"},
             // An area is laid out cell by cell at the start: one far larger than the board
             // would take memory without end.
             Case{AreaLevel(
                      R"({"__type": "AdPlaceLockMechanicData", "Position": "1;0", "Size": "40000;40000"})"),
                  "Level 'Edited_1': AdPlaceLockMechanicData at (1, 0) has \"Size\" 40000;40000, which "
                  "reaches "
                  "beyond the 3x2 board"},
             Case{AreaLevel(
                      R"({"__type": "AdPlaceLockMechanicData", "Position": "2;1", "Size": "1;2147483647"})"),
                  "Level 'Edited_1': AdPlaceLockMechanicData at (2, 1) has \"Size\" 1;2147483647, which "
                  "reaches "
                  "beyond the 3x2 board"},
             Case{AreaLevel(R"({"__type": "AdPlaceLockMechanicData", "Position": "1;0", "Size": "0;2"})"),
                  "Level 'Edited_1': AdPlaceLockMechanicData at (1, 0) has \"Size\" 0;2, not at least 1;1"},
             Case{AreaLevel(R"({"__type": "DecorationMechanicData", "Position": "1;0", "Size": "1;2"})"),
                  "Level 'Edited_1': DecorationMechanicData at (1, 0) with \"Size\" 1;2 covers (1, 1), which "
                  "is "
                  "no cell"},
         }) {
        auto context = CoreContext(Editor(c.text));
        auto task = loader->LoadResources(context);
        ASSERT_TRUE(Finish(task));
        // The refusal does not leave LoadResources as an exception; it is stored in the task and
        // thrown again below to check its type and text.
        ASSERT_TRUE(task.IsFaulted()) << c.text;
        try {
            std::rethrow_exception(task.Exception());
        } catch (const InvalidLevelException& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        // The context is new for each case, so null shows that a refused level puts nothing into
        // it.
        EXPECT_EQ(context->ContextData(), nullptr);
    }

    // Capturing starts after the loop, so the count covers only the cut-off text, which must fault
    // the task and log exactly one JSON message.
    Engine::Log::LogCapture log;
    auto broken = loader->LoadResources(CoreContext(Editor(R"({"Version": 3, "Data": {"Cells": [)")));
    ASSERT_TRUE(Finish(broken));
    EXPECT_TRUE(broken.IsFaulted());
    EXPECT_EQ(log.Count("[Json] "), 1);
}

// "random" alone would leave the level to fail somewhere in the board; it must not start.
TEST_F(ResourceLoaderTest, NoLevelForTheParamsFailsTheStartNamingGroupAndLevel) {
    auto loader = container->Instantiate<PellmarkCoreResourceLoader>();
    // The fake knows only level 3 of "main", so both numbers miss.
    for (int levelId : {9, -1}) {
        Engine::Log::LogCapture log;
        auto context = CoreContext(std::make_shared<GameParams>("main", levelId, "meta"));
        auto task = loader->LoadResources(context);
        ASSERT_TRUE(Finish(task));
        ASSERT_TRUE(task.IsFaulted());
        try {
            std::rethrow_exception(task.Exception());
        } catch (const InvalidLevelException& error) {
            EXPECT_EQ(std::string(error.what()),
                      "No level " + std::to_string(levelId) + " in group 'main' to play");
        }
        // The whole list is compared: one error per failed start and no others. The capture is
        // created inside the loop, so the passes do not add up.
        EXPECT_EQ(log.Texts(Engine::Log::Level::Error), std::vector<std::string>{"[Quillon] random"});
        EXPECT_EQ(context->ContextData(), nullptr);
    }

    // A context of another state is none of this loader's business: the task is complete on
    // return, without a frame being stepped, and the context stays empty.
    auto other = std::make_shared<MetaStateContext>();
    auto task = loader->LoadResources(other);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(other->ContextData(), nullptr);
}

TEST_F(ResourceLoaderTest, TheHomeStateKeepsOnlyTheNextDifficulty) {
    auto loader = container->Instantiate<QuillonMetaResourceLoader>();
    auto context = std::make_shared<MetaStateContext>();
    auto task = loader->LoadResources(context);
    ASSERT_TRUE(Finish(task));
    auto data = std::dynamic_pointer_cast<QuillonMetaContextData>(context->ContextData());
    ASSERT_NE(data, nullptr);
    // Without a current level the load still succeeds and falls back to Normal.
    EXPECT_EQ(data->LevelDifficulty(), Difficulty::Normal);

    progression->globalLevel = 3;
    progression->current = progression->levels[{"main", 3}];
    // Loading again into the same context must replace the earlier data, so Hard takes the place
    // of Normal.
    auto next = loader->LoadResources(context);
    ASSERT_TRUE(Finish(next));
    ASSERT_TRUE(next.IsCompletedSuccessfully());
    data = std::dynamic_pointer_cast<QuillonMetaContextData>(context->ContextData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->LevelDifficulty(), Difficulty::Hard);
    // The difficulty is known from the progression entry, and no level asset is left loaded for
    // it.
    EXPECT_EQ(Engine::Assets::AssetSystem::Instance().LiveLoads(), 0u);

    auto core = CoreContext(std::make_shared<GameParams>("main", 3, "meta"));
    // The mirror of the core loader's case: a core context is passed over at once and stays empty.
    auto ignored = loader->LoadResources(core);
    EXPECT_TRUE(ignored.IsCompletedSuccessfully());
    EXPECT_EQ(core->ContextData(), nullptr);
}

// The running load keeps its loader; a loader dropped with its asset still held gives the
// asset back instead of leaving it loaded for the rest of the run.
TEST_F(ResourceLoaderTest, ALoaderDroppedDuringItsLoadFinishesAndGivesItsAssetBack) {
    auto loader = container->Instantiate<PellmarkCoreResourceLoader>();
    // A weak pointer lets the test see when the loader dies without keeping it alive.
    std::weak_ptr<PellmarkCoreResourceLoader> watch = loader;
    auto context = CoreContext(std::make_shared<GameParams>("main", 3, "meta"));
    auto task = loader->LoadResources(context);
    loader.reset();
    // With the container gone too, the test holds nothing that could keep the loader alive; only
    // the running load does.
    container.reset();
    ASSERT_TRUE(Finish(task));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_NE(context->ContextData(), nullptr);
    // Once the load is over its reference is gone and the loader is destroyed. The test never
    // calls UnloadResources, so the count of 0 below comes from that destruction.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(Engine::Assets::AssetSystem::Instance().LiveLoads(), 0u);
}
