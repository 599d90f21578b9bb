/*
 * Drives the real game-state manager through whole changes and compares what the fixture's fakes
 * recorded: the journal, the captured log and the diagnostics calls. A test calls Start, requests
 * changes with Enter and steps the loop with Finish before it looks at results. Because the
 * journal keeps growing, tests clear it between changes when they want to see one change alone.
 * The cases cover the order of steps, refused and failed changes, tracing, the boot state and
 * re-entry of the same state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Scene/EventSystemContainer.h"
#include "StateFixture.h"

namespace StateTesting {

// Asks for a change from inside the phase events of a running one.
class Impatient : public Core::Events::HandlesEvents<Impatient>, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& in) override {
        manager = in.Get<Core::Interface::GameState::IGameStateManager>();
    }
    static void DeclareHandlers(Core::Events::HandlerTable<Impatient>& t) {
        t.On(GameStateEvent::CHANGE, &Impatient::Request)
            .On(GameStateEvent::CHANGED, &Impatient::Request)
            .On(GameStateEvent::READY, &Impatient::Request);
    }
    // Keeps the returned task, so the test can check afterwards that the refused requests
    // completed without an error.
    void Request() { requests.push_back(manager->Enter<LevelState, Transition>()); }

    std::shared_ptr<Core::Interface::GameState::IGameStateManager> manager;
    std::vector<Task<>> requests;
};

}  // namespace StateTesting

namespace {

using namespace StateTesting;
using Core::Common::EventSystemContainer;
using Strings = std::vector<std::string>;

class GameStateManagerTest : public StateFixture {};

TEST_F(GameStateManagerTest, ChangeRunsItsStepsAndEventsInOrder) {
    Start();
    // Simulates a blocker the previous screen forgot. If entry did not drop it, the HUD line in
    // the journal would read "blockers 2" instead of "blockers 1".
    EventSystemContainer::IncreaseBlockerCount("window left open");
    // The 7 travels through the holder's Params into the HomeContext that the fixture's template
    // binds, and is read back below as TypedParams()->level.
    auto first = Enter<HomeState>(std::make_shared<HomeParams>(7));
    ASSERT_TRUE(Finish(first));
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(Journal(),
              (Strings{"TransitionEvent.SHOW_INITIATION >HomeState", "transition show",
                       "TransitionEvent.SHOW_COMPLETION >HomeState", "GameStateEvent.CHANGE >HomeState",
                       "queue terminate", "scene Home", "queue prepare", "home initialize",
                       "hud create HomeHUD hud-HomeState", "hud show (blockers 1)",
                       "GameStateEvent.CHANGED >HomeState", "TransitionEvent.HIDE_INITIATION >HomeState",
                       "transition hide", "TransitionEvent.HIDE_COMPLETION >HomeState", "queue execute",
                       "GameStateEvent.READY >HomeState"}))
        << "the old state's blockers are dropped at entry and the state's own one lasts until the HUD shows";
    EXPECT_EQ(Blockers(), 0);
    // This pointer keeps the first state object alive past the second change, so its cleared
    // context can be checked after the exit.
    auto home = std::dynamic_pointer_cast<HomeState>(manager->State());
    ASSERT_TRUE(home);
    ASSERT_TRUE(home->Context());
    EXPECT_EQ(home->Context()->TypedParams()->level, 7) << "the scene installer sees the new parameters";
    EXPECT_EQ(holder->CurrState(), StateType::Of<HomeState>());
    // There was no earlier state, which is also why the entries above have nothing before the ">".
    EXPECT_FALSE(holder->PrevState());

    Journal().clear();
    // No parameters are passed this time, so the holder must end with null Params rather than keep
    // the 7 of the first change.
    auto second = Enter<LevelState>();
    ASSERT_TRUE(Finish(second));
    // "home dispose" comes from the old state's controller and "home initialize" from the new
    // one's: both states use HomeController, so LevelState also journals as "home".
    EXPECT_EQ(Journal(), (Strings{"TransitionEvent.SHOW_INITIATION HomeState>LevelState",
                                  "transition show",
                                  "TransitionEvent.SHOW_COMPLETION HomeState>LevelState",
                                  "GameStateEvent.CHANGE HomeState>LevelState",
                                  "queue terminate",
                                  "hud hide",
                                  "hud remove",
                                  "home dispose",
                                  "cache clear",
                                  "scene Level",
                                  "queue prepare",
                                  "home initialize",
                                  "hud create HomeHUD hud-LevelState",
                                  "hud show (blockers 1)",
                                  "GameStateEvent.CHANGED HomeState>LevelState",
                                  "TransitionEvent.HIDE_INITIATION HomeState>LevelState",
                                  "transition hide",
                                  "TransitionEvent.HIDE_COMPLETION HomeState>LevelState",
                                  "queue execute",
                                  "GameStateEvent.READY HomeState>LevelState"}));
    EXPECT_FALSE(home->Context()) << "the old state forgets its context";
    EXPECT_FALSE(home->SceneContainer());
    EXPECT_FALSE(holder->Params());
    EXPECT_TRUE(log.Contains("[GameState] HomeState: Exit"));
    EXPECT_TRUE(log.Contains("[GameState] LevelState: Enter"));
}

TEST_F(GameStateManagerTest, ChangeRequestedWhileOneRunsIsRefused) {
    Start();
    auto impatient = std::make_shared<Impatient>();
    // Injection hands over the manager and connects the declared handlers, so it must come before
    // the first change is requested.
    project->Inject(impatient);
    auto first = Enter<HomeState>();
    // The first change is still waiting for a frame in Transition::Show, so this request arrives
    // in the middle of it.
    auto meanwhile = Enter<LevelState>();
    ASSERT_TRUE(Finish(first));

    const std::string home = StateType::Of<HomeState>().FullName();
    const std::string level = StateType::Of<LevelState>().FullName();
    // One outside request and three from handlers make four refusals. The left name is the
    // holder's current state at that moment: it is empty until the holder is written, which
    // happens after CHANGE, and names HomeState for CHANGED and READY. An empty name leaves two
    // spaces before the arrow.
    EXPECT_EQ(
        log.Texts(Engine::Log::Level::Error),
        (Strings{"[GameState] State change while loading:  -> " + level,  // the outside request
                 "[GameState] State change while loading:  -> " + level,  // CHANGE: the old state (none)
                 "[GameState] State change while loading: " + home + " -> " + level,     // CHANGED
                 "[GameState] State change while loading: " + home + " -> " + level}));  // READY
    EXPECT_TRUE(meanwhile.IsCompletedSuccessfully()) << "a refused request completes at once";
    for (auto& request : impatient->requests) EXPECT_TRUE(request.IsCompletedSuccessfully());
    EXPECT_EQ(holder->CurrState(), StateType::Of<HomeState>());
    EXPECT_FALSE(manager->InTransition());
}

// The machine used to stay in its transition after a failed change and refuse every later one.
TEST_F(GameStateManagerTest, FailedChangeIsLoggedAndTheNextChangeRuns) {
    Start(false, false);  // neither action queue nor diagnostics: both are optional
    struct Case {
        bool configured;  // LostState has no configuration, BrokenState's scene is not registered
        const char* error;
    };
    for (const Case& c : {Case{false, "[GameState(LostState)] config not found"},
                          Case{true, "Scene 'Nowhere' is not registered"}}) {
        Journal().clear();
        log.Clear();
        // LostState fails before anything is shown, while BrokenState gets as far as the scene
        // switch, so the two rounds cover an early and a late failure.
        auto failed = c.configured ? Enter<BrokenState>() : Enter<LostState>();
        ASSERT_TRUE(Finish(failed)) << c.error;
        EXPECT_TRUE(failed.IsFaulted() && failed.Exception()) << c.error;
        EXPECT_FALSE(manager->InTransition()) << c.error;
        EXPECT_EQ(log.Count("[GameState] State change failed: "), 1) << c.error;
        const auto errors = log.Texts(Engine::Log::Level::Error);
        // Searches for an entry that begins with the error text, so the text must be logged as an
        // entry of its own and not as the tail of the "State change failed" one. More text may
        // follow it.
        EXPECT_NE(std::find_if(errors.begin(), errors.end(), [&](auto& e) { return e.starts_with(c.error); }),
                  errors.end())
            << c.error;
        if (!c.configured) {
            EXPECT_TRUE(Journal().empty()) << "it fails before the transition shows";
        }

        // The journal is not cleared after the failure, so the check below looks at the last entry
        // alone: a change that ran to its end leaves READY there.
        auto next = Enter<HomeState>();
        ASSERT_TRUE(Finish(next)) << c.error;
        EXPECT_TRUE(next.IsCompletedSuccessfully()) << c.error;
        EXPECT_TRUE(Journal().back().starts_with("GameStateEvent.READY")) << c.error;
        EXPECT_EQ(holder->CurrState(), StateType::Of<HomeState>()) << c.error;
        EXPECT_EQ(Blockers(), 0) << c.error;
    }
    EXPECT_FALSE(log.Contains("State change while loading"));
    // The faulted tasks had their exceptions read above, so none of them may be reported as
    // unobserved.
    EXPECT_FALSE(log.Contains("[Tasks] Unobserved"));
}

TEST_F(GameStateManagerTest, ChangeIsTracedAndTagged) {
    Start();
    ASSERT_TRUE(Finish(Enter<HomeState>()));
    using Tags = Core::Interface::Diagnostics::TagList;
    const std::string home = StateType::Of<HomeState>().FullName();
    // The fake stores one entry per call, so a size of 1 shows that both tags were sent together
    // in a single SetTags.
    ASSERT_EQ(diagnostics->tags.size(), 1u);
    // With no previous state the tag carries the text "NULL", whereas the scope description below
    // leaves the name blank.
    EXPECT_EQ(diagnostics->tags[0], (Tags{{"Game.PrevState", "NULL"}, {"Game.CurrState", home}}));
    EXPECT_EQ(diagnostics->scopes, Strings{"GameState Enter  -> " + home});
    // Nested scopes write to the same list, so this is a flat record in the order the scopes were
    // started. The first change has no old state and therefore no "PrevState.Exit".
    EXPECT_EQ(diagnostics->children,
              (Strings{"Transition.Show", "GameScene.Switch", "LoadScene", "LoadSceneContext",
                       "GC.Collect.LoadScene", "CurrState.Enter", "LoadResources", "LoadAudio", "Initialize",
                       "ShowHUD", "Transition.Hide"}));

    diagnostics->children.clear();
    // The scope passed in writes to the same children list, so the indexes below count from this
    // change's first step. Index 0 is the transition, and the exit steps start at 1.
    auto scope = std::make_shared<Scope>(&diagnostics->children);
    ASSERT_TRUE(Finish(manager->Enter<LevelState, Transition>(nullptr, scope)));
    EXPECT_EQ(diagnostics->scopes.size(), 1u) << "a given scope is used as it is";
    EXPECT_EQ(diagnostics->tags.back(),
              (Tags{{"Game.PrevState", home}, {"Game.CurrState", StateType::Of<LevelState>().FullName()}}));
    EXPECT_EQ(diagnostics->children[1], "PrevState.Exit");
    EXPECT_EQ(diagnostics->children[2], "HideHUD");
    EXPECT_EQ(diagnostics->children[3], "GC.Collect.Exit");
}

TEST_F(GameStateManagerTest, BootStateHasNoSceneAndSameStateReentersFully) {
    Start();
    ASSERT_TRUE(Finish(manager->Enter<Core::Interface::GameState::InitState, Transition>()));
    // Entries 0 to 4 are SHOW_INITIATION, the transition's show, SHOW_COMPLETION, CHANGE and the
    // queue's termination. A state with a scene would have its "scene" entry at index 5.
    EXPECT_EQ(Journal()[5], "queue prepare") << "the boot state loads no scene";
    ASSERT_TRUE(Finish(Enter<HomeState>()));
    EXPECT_TRUE(holder->PrevState().Is<Core::Interface::GameState::InitState>());
    // Holding the old object keeps its address in use, so the comparison below cannot be fooled by
    // a new state allocated in the same place.
    auto first = manager->State();

    Journal().clear();
    ASSERT_TRUE(Finish(Enter<HomeState>()));
    EXPECT_NE(manager->State(), first) << "every change makes a new state object";
    // Checks that the steps occur, not their order. Together they show that re-entry runs the
    // exit, the scene load and the entry again.
    for (const char* step :
         {"home dispose", "cache clear", "scene Home", "home initialize", "hud show (blockers 1)"})
        EXPECT_NE(std::find(Journal().begin(), Journal().end(), step), Journal().end()) << step;
}

}  // namespace
