/*
 * Enters and leaves the home state through the state machine of the shared state fixture and
 * checks what has happened by the time the change completes. SetUp registers a scene context built
 * by the home templates, adds the state's configuration and binds test doubles for the profile,
 * the progression and the action queue. Each test first sets the levels or difficulties, then
 * calls Start and enters the state, so that the map is built from those values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Core/GameState/Tests/StateFixture.h"
#include "Game/Interface/Quillon/IStateResourceLoader.h"
#include "Game/JourneyMeta/JourneyProgressActionPriority.h"
#include "Game/JourneyMeta/Tests/JourneyFixture.h"
#include "Game/Meta/MetaState.h"
#include "Game/Meta/MetaStateTemplates.h"

namespace {

using Game::Meta::MetaState;
using Game::Meta::MetaStateTemplates;

// Records what the home state asks of the game's home resource loader.
class Loader final : public Game::Interface::Quillon::IMetaStateResourceLoader {
public:
    Engine::Tasks::Task<> LoadResources(
        std::shared_ptr<Core::Interface::GameState::IGameStateContext> context) override {
        // The cast gives null for any other kind of context, so a non-null value proves both that
        // loading was asked for and that the home state's own context was passed.
        loaded = std::dynamic_pointer_cast<Game::Meta::MetaStateContext>(context);
        return Engine::Tasks::CompletedTask();
    }
    void UnloadResources() override { ++unloaded; }
    std::shared_ptr<Game::Meta::MetaStateContext> loaded;
    int unloaded = 0;
};

// The home state entered through the real state machine, with the scene installer and the map
// the composition gives it.
class MetaStateEntryTest : public StateTesting::StateFixture {
protected:
    // The base sets up first, since the configuration list and the project container used here
    // come from it. The name "Test/MetaContext" has to be the same in the registration and in
    // StateConfig, as it is the only link between the two. The factory runs later, when the
    // context is instantiated, and reads the loader through the captured fixture.
    void SetUp() override {
        StateFixture::SetUp();
        MetaStateTemplates::Register();
        Engine::Scene::TemplateRegistry::Instance().Register("Test/MetaContext", [this] {
            return MetaStateTemplates::BuildContext([this](Engine::Container::Container& c) {
                c.Bind<Game::Interface::Quillon::IMetaStateResourceLoader>().FromInstance(loader);
            });
        });
        configs.push_back(MetaStateTemplates::StateConfig("Home", "Test/MetaContext", {}));
        project->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
        project->Bind<Game::Interface::Progression::IProgressionManager>().FromInstance(progression);
        project->Bind<Core::Interface::ActionQueue::IActionQueue>().FromInstance(queue);
    }

    // Searches the whole journal for an exact line, wherever it stands, so it says nothing about
    // order.
    bool Logged(const std::string& line) const {
        const auto& journal = StateTesting::Journal();
        return std::find(journal.begin(), journal.end(), line) != journal.end();
    }

    std::shared_ptr<Loader> loader = std::make_shared<Loader>();
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<JourneyTesting::Progression> progression =
        std::make_shared<JourneyTesting::Progression>();
    std::shared_ptr<JourneyTesting::RecordingQueue> queue =
        std::make_shared<JourneyTesting::RecordingQueue>();
};

TEST_F(MetaStateEntryTest, EntersWithTheMapBuiltTheHUDShownAndTheWalkQueued) {
    // The profile is one level behind the progression (4 against 5), which is what gives the map a
    // step to animate and the queue an action to hold.
    profile->Get<Game::JourneyMeta::JourneyProfile>()->SetCurrentLevel(4);
    progression->level = 5;
    Start();
    auto enter = Enter<MetaState>();
    // Finish has a limit of 120, so a change that never ends fails here and doesn't hang.
    ASSERT_TRUE(Finish(enter, 120));
    ASSERT_TRUE(enter.IsCompletedSuccessfully());

    auto state = std::dynamic_pointer_cast<MetaState>(manager->State());
    ASSERT_TRUE(state);
    ASSERT_TRUE(loader->loaded);
    // The loader must get the very context the state holds, not an equal one.
    EXPECT_EQ(loader->loaded, state->Context());
    EXPECT_TRUE(Logged("hud create MetaHUD HUD/Meta"));
    auto views = state->SceneContainer()->Resolve<Game::JourneyMeta::View::ViewManager>();
    ASSERT_TRUE(views->Board());
    EXPECT_TRUE(views->CanAnimateProgress());
    // Exactly one entry: a walk queued twice would fail as well as one not queued.
    ASSERT_EQ(queue->queued.size(), 1u) << "queued when the change completed";
    EXPECT_EQ(queue->queued[0].first, Game::JourneyMeta::JourneyProgressActionPriority::ChangeProgress);

    // The shipped config is not in this test's catalog: the map falls back to the code default.
    EXPECT_EQ(views->Board()->GetComponentsInChildren<Game::JourneyMeta::View::CellView>(true).size(), 11u);

    auto leave = Enter<StateTesting::HomeState>();
    ASSERT_TRUE(Finish(leave, 120));
    // Counted rather than flagged, so a second unload on the way out would also fail.
    EXPECT_EQ(loader->unloaded, 1);
}

TEST_F(MetaStateEntryTest, AMapThatCannotBeBuiltStillLetsTheHomeScreenOpen) {
    // Gives level index 0 a difficulty forced from the number 9, which makes building the map
    // fail. The change must still complete successfully and leave the home state current.
    progression->difficulties = {{0, static_cast<JourneyTesting::Difficulty>(9)}};
    Start();
    auto enter = Enter<MetaState>();
    ASSERT_TRUE(Finish(enter, 120));
    EXPECT_TRUE(enter.IsCompletedSuccessfully());
    EXPECT_TRUE(std::dynamic_pointer_cast<MetaState>(manager->State()));
}

}  // namespace
