/*
 * Plays the composed game through its early levels and checks the tutorials by their visible and
 * recorded effects: texts, swipe hints, the "step" values of "tutorial" analytics events, the
 * tutorial profile and the log. The fixture starts a game on an emptied data folder, and its
 * helpers look up the state container again on each call, because entering a level replaces it.
 * Tests first wait for Playing(), then let StepUntil advance the game while it polls a condition.
 * The word tests reuse the fixture once per parameter, while the screenshot test composes its own
 * game and counts pixels in two captures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Apps/LevelSession/LevelAutopilot.h"
#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Hud/HUDManager.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Core/UI/Windows/AlertWindow.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Render/Camera.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Text.h"
#include "Game/Advisor/QuillonTapAdvisorModel.h"
#include "Game/Core/CoreHUD.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Interface/GameFlow/CameraId.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Quillon/Hints/CoreTutorialHintController.h"
#include "Game/Quillon/Hints/TutorialSwipeHintModel.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Model/IJoystickInput.h"
#include "Game/Quillon/Tutorials/Tutorial1.h"
#include "Game/Quillon/Tutorials/TutorialLevel1.h"
#include "Game/Settings/SettingsWindow.h"
#include "Game/Tutorial/TutorialManager.h"
#include "Game/Tutorial/TutorialProfile.h"
#include "Game/Tutorial/TutorialRecord.h"
#include "Game/Tutorial/TutorialScriptReference.h"

namespace {

namespace fs = std::filesystem;
using Apps::Game::Composition::GameComposition;
using Game::Interface::Quillon::Direction;

// The level-1 tutorial's descriptor in the shipped tutorials config.
const Game::Tutorial::TutorialScriptReference LevelOneTutorial("8fa95ec4d03bf4f85ba8333c3d466261");

// The shipped game from its start in the first level, on a fresh data folder.
class LevelTutorialTest : public ::testing::Test {
protected:
    // The data folder is emptied and set before the game is built, so the game starts with no
    // progress or tutorial record from an earlier run. The scene manager is one instance for the
    // whole process, so it is reset too; otherwise FindObjectsOfType could return objects of the
    // test before.
    void SetUp() override {
        const fs::path data = Engine::Testing::ScratchFolder() / "tutorial";
        fs::remove_all(data);
        fs::create_directories(data);
        Engine::Device::DataFolder::SetPath(data);
        Engine::Scene::SceneManager::Instance().Reset();
        host = Apps::Game::Composition::Testing::ShippedHost();
        game = GameComposition::Build(nullptr, host->Audio());
        game->Start();
        // A fatal failure here makes gtest skip the test body but still call TearDown, which
        // therefore has to cope with `analytics` being null.
        ASSERT_TRUE(loop.StepUntil([&] { return game->Started(); })) << "the start sequence did not end";
        analytics = std::make_unique<Core::Analytics::Testing::LoggedEvents>(
            game->Project()->Resolve<Core::Analytics::QAN>());
    }
    // The recorder was built on the game's own QAN, so it goes before the game is shut down.
    // `game` is null if building it threw in SetUp. The data folder path is global state and is
    // put back for the tests that follow.
    void TearDown() override {
        analytics.reset();
        loop.Loop().Events().Quit.Invoke();
        if (game) game->Shutdown();
        Engine::Device::DataFolder::ResetPath();
    }

    // Null both when there is no state container and when the container has no gameplay manager,
    // so it can be polled while levels change. The result owns the manager, so a test that waits
    // for a level to be replaced keeps a weak_ptr instead.
    std::shared_ptr<Game::Quillon::QuillonGameplayManager> Gameplay() const {
        auto scene = game->StateContainer();
        return scene ? scene->TryResolve<Game::Quillon::QuillonGameplayManager>() : nullptr;
    }
    // False, not a failure, while there is no level. It is true only between the level's start and
    // its end, which makes it the gate for sending input.
    bool Playing() const {
        auto gameplay = Gameplay();
        return gameplay && gameplay->IsStarted() && !gameplay->IsGameEnd();
    }
    // The swipe hint shown now, if any.
    std::shared_ptr<Game::Quillon::TutorialSwipeHintModel> SwipeHint() const {
        // Null also when a hint of another kind is current, since the cast then gives null. So
        // null means "no swipe hint", not "no hint".
        auto scene = game->StateContainer();
        auto hints = scene ? scene->TryResolve<Game::Quillon::CoreTutorialHintController>() : nullptr;
        return hints ? std::dynamic_pointer_cast<Game::Quillon::TutorialSwipeHintModel>(hints->Current())
                     : nullptr;
    }
    // Uses the state container without a null check, so call it only while a level exists;
    // PlayHinted makes sure of that with Playing().
    void Swipe(Direction direction) const {
        game->StateContainer()->Resolve<Game::Quillon::IJoystickInput>()->SetInput(
            Game::Quillon::LevelAutopilot::InputFor(direction), true);
    }
    // Swipes as the shown swipe hint says, once per hinted direction, until `done`.
    bool PlayHinted(const std::function<bool()>& done) {
        // `answered` owns the hint it remembers, so a later hint cannot be created at the same
        // address and be taken for the one already answered. The direction is remembered as well,
        // because one hint object may change its direction: going from Left to another direction
        // calls for a second swipe, while Left seen again on the next poll does not.
        std::shared_ptr<Game::Quillon::TutorialSwipeHintModel> answered;
        Direction answeredWith = Direction::None;
        return loop.StepUntil(
            [&] {
                // Tested before any swipe, so the poll that finds the goal reached sends no
                // further input.
                if (done()) return true;
                auto hint = SwipeHint();
                // A hint that is still appearing, or one shown while play is not running, is not
                // marked as answered, so a later poll gets to answer it.
                if (hint && hint->ShowCompletion().IsCompleted() && Playing() &&
                    (hint != answered || hint->Direction() != answeredWith)) {
                    answered = hint;
                    answeredWith = hint->Direction();
                    Swipe(answeredWith);
                }
                // The wait therefore ends well only through `done`; swiping alone never ends it.
                return false;
            },
            Apps::Game::Composition::Testing::PlayTimeout);
    }
    // The texts of the screen now.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& label :
             Engine::Scene::SceneManager::Instance().FindObjectsOfType<Engine::UI::Text>())
            texts.push_back(label->GetText());
        return texts;
    }
    // Compares whole labels: a label that holds the phrase among other words does not count.
    static bool Shows(const std::string& text) {
        const auto texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Used in failure messages. gtest evaluates the streamed part only when the check fails, so
    // the list is the screen as it was at that moment.
    static std::string Listed() {
        std::string list;
        for (const auto& text : Texts()) list += "\"" + text + "\" ";
        return list;
    }
    // Keeps the order of the events and their repeats, so a step that runs twice is listed twice.
    // A "tutorial" event without a "step" parameter adds nothing.
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (const auto& event : analytics->EventsNamed("tutorial"))
            for (const auto& parameter : event.parameters)
                if (parameter.name == "step") steps.push_back(parameter.value);
        return steps;
    }
    // Comes from the project container, not the level's, so it can be asked before and after a
    // level is replaced.
    std::shared_ptr<Game::Tutorial::TutorialProfile> Profile() const {
        return game->Project()
            ->Resolve<Core::Interface::Profile::IProfileManager>()
            ->Get<Game::Tutorial::TutorialProfile>();
    }

    // Members are destroyed in reverse order: the game goes before the host whose audio it was
    // built with, and both go before the log capture. The capture is also created ahead of them,
    // so it is in place when SetUp builds and starts the game.
    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    std::unique_ptr<Engine::Host::EngineHost> host;
    std::shared_ptr<GameComposition> game;
    std::unique_ptr<Core::Analytics::Testing::LoggedEvents> analytics;
};

TEST_F(LevelTutorialTest, TheFirstLevelPlayedWithTheHintedSwipesCompletesItsTutorial) {
    ASSERT_TRUE(loop.StepUntil([&] { return Playing(); })) << "the level did not start";
    // Held to the end of the test, so the tutorial manager can still be resolved from this level's
    // container after the level is won.
    auto scene = game->StateContainer();
    auto advisors = scene->Resolve<Game::Advisor::AdvisorController>();
    // The two hinted swipes, then the pointer on the main goal.
    std::shared_ptr<Game::Advisor::QuillonTapAdvisorModel> pointer;
    ASSERT_TRUE(PlayHinted([&] {
        const auto steps = Steps();
        return std::find(steps.begin(), steps.end(), "hard_core_03_01") != steps.end();
    })) << "the hinted swipes did not reach the goal pointer";
    // No step is made after the wait, so the hint has to be gone on the same poll that first sees
    // the pointer's id.
    EXPECT_EQ(SwipeHint(), nullptr) << "the swipe hint goes with the pointer";

    // The rest of the level by the autopilot: the first completed goal ends the tutorial.
    Game::Quillon::LevelAutopilot pilot;
    ASSERT_TRUE(loop.StepUntil(
        [&] {
            // The level may end some polls before the profile shows the completion, so the pilot
            // steers only during play while the wait goes on.
            if (Playing()) pilot.Steer(*scene);
            return Profile()->IsCompleted(LevelOneTutorial);
        },
        Apps::Game::Composition::Testing::PlayTimeout))
        << "the tutorial did not complete";
    // Level 1's words send theirs beside the swipe lesson's, "hard_core_01_01" from both.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"hard_core_01_01", "hard_core_01_01", "hard_core_02_01",
                                                 "hard_core_03_01", "hard_core_01_02", "hard_core_01_03",
                                                 "hard_core_03_02"}));
    std::shared_ptr<Game::Tutorial::TutorialRecord> record;
    // The retry test reads this same record while the tutorial is still running; completion
    // removes it.
    EXPECT_FALSE(Profile()->TryGetRecord(LevelOneTutorial, record)) << "a completed tutorial keeps no record";
    // Asks the level's manager by tutorial type, where the profile above was asked by script
    // reference; the two have to agree.
    EXPECT_TRUE(scene->Resolve<Game::Tutorial::TutorialManager>()
                    ->IsCompleted<Game::Quillon::Tutorials::TutorialLevel1>());
    EXPECT_TRUE(log.Contains("[Tutorial] TutorialLevel1 step completed: Step1"));
    EXPECT_TRUE(log.Contains("[TutorialManager] Tutorial 'TutorialLevel1' completed"));
    // Covers the whole run from the building of the game, not just the tutorial.
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty());
}

TEST_F(LevelTutorialTest, ARetryInTheMiddleOfTheFirstLevelRunsItsStepAgainFromItsStart) {
    ASSERT_TRUE(loop.StepUntil([&] { return Playing(); })) << "the level did not start";
    // The first hinted swipe: the tutorial is past its first wait.
    ASSERT_TRUE(PlayHinted([&] {
        // PlayHinted tests this before it swipes, so on the poll that first sees the second id no
        // swipe is sent.
        const auto steps = Steps();
        return std::find(steps.begin(), steps.end(), "hard_core_02_01") != steps.end();
    }));
    std::shared_ptr<Game::Tutorial::TutorialRecord> record;
    ASSERT_TRUE(Profile()->TryGetRecord(LevelOneTutorial, record));
    // One tutorial step spans several analytics ids: "hard_core_01_01" and "hard_core_02_01" have
    // both been sent, yet the record still names "Step1". That is why a retry goes back to the
    // first hint.
    EXPECT_EQ(record->Step(), "Step1");

    // Retry through the level's settings window: the level is entered again.
    auto huds = std::dynamic_pointer_cast<Core::UI::HUDManager>(
        game->Project()->Resolve<Core::Interface::GameState::IHUDManager>());
    auto hud = std::dynamic_pointer_cast<Game::LevelPlay::CoreHUD>(huds->Current());
    ASSERT_NE(hud, nullptr);
    auto windows = game->Project()->Resolve<Core::UI::WindowManager>();
    hud->ShowSettings();
    // The test gives up its hold on the level's HUD, and on the settings window after the click,
    // so that it does not keep them alive while the level is replaced.
    hud.reset();
    // The window takes some steps to appear, so the click waits until its showing is complete.
    ASSERT_TRUE(loop.StepUntil([&] { return windows->IsShowCompleted("CoreSettingsWindow"); }));
    std::shared_ptr<Game::Settings::SettingsWindow> settings;
    // Keeps the last window found; with none found `settings` stays null and the next check stops
    // the test.
    for (auto& window :
         Engine::Scene::SceneManager::Instance().FindObjectsOfType<Game::Settings::SettingsWindow>())
        settings = window;
    ASSERT_NE(settings, nullptr);
    // Weak, so the test does not itself keep the old level's container alive through the retry.
    std::weak_ptr<Engine::Container::Container> first = game->StateContainer();
    settings->OnRetryClick();
    settings.reset();
    // It costs the life in play, so it asks first, as the restart button does.
    ASSERT_NO_FATAL_FAILURE(Apps::Game::Composition::Testing::ConfirmRestart(loop));
    ASSERT_TRUE(loop.StepUntil([&] {
        // Playing() alone could still be true for the old level, so the container must also differ
        // from the first one. Once the old container is gone, first.lock() is null, and a live
        // container differs from that too.
        auto now = game->StateContainer();
        return now && now != first.lock() && Playing();
    })) << "the level is entered again";
    EXPECT_TRUE(log.Contains("[TutorialManager] Tutorial 'TutorialLevel1' aborted"));

    // "Step1" from its start: the left swipe is hinted and its id sent again.
    ASSERT_TRUE(loop.StepUntil([&] { return SwipeHint() != nullptr; }));
    // Left is the direction of the tutorial's first hint, so seeing it again shows that the step
    // was restarted and not resumed at the second swipe.
    EXPECT_EQ(SwipeHint()->Direction(), Direction::Left);
    // The first two "hard_core_01_01" come from the swipe lesson and level 1's words.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"hard_core_01_01", "hard_core_01_01", "hard_core_02_01",
                                                 "hard_core_01_01"}));
    // Aborting neither completes the tutorial nor drops its record, which still stands at "Step1".
    EXPECT_FALSE(Profile()->IsCompleted(LevelOneTutorial));
    ASSERT_TRUE(Profile()->TryGetRecord(LevelOneTutorial, record));
    EXPECT_EQ(record->Step(), "Step1");
}

TEST_F(LevelTutorialTest, TheFirstLevelSaysHowToSteerBesideTheArrowThenWhatToClean) {
    const std::string steer = "Swipe to steer the cleaner";
    const std::string clean = "Clean every tile to win the level";
    ASSERT_TRUE(loop.StepUntil([&] { return Playing(); })) << "the level did not start";
    ASSERT_TRUE(loop.StepUntil([&] {
        // Both are tested in one poll, so words that leave before the arrow has appeared do not
        // pass.
        auto hint = SwipeHint();
        return Shows(steer) && hint && hint->ShowCompletion().IsCompleted();
    })) << "the words and the arrow do not show together; the screen shows "
        << Listed();
    EXPECT_EQ(SwipeHint()->Direction(), Direction::Left);
    EXPECT_FALSE(Shows(clean));

    // The two hinted swipes: the words move on to the goal with the pointer.
    ASSERT_TRUE(PlayHinted([&] {
        const auto steps = Steps();
        return std::find(steps.begin(), steps.end(), "hard_core_03_01") != steps.end();
    }));
    // The words may change some steps after the id is sent, so this waits for the new text to be
    // there and the old one to be gone at the same time.
    ASSERT_TRUE(loop.StepUntil([&] { return Shows(clean) && !Shows(steer); }))
        << "the second hint did not follow the swipes; the screen shows " << Listed();

    // It stays until the win, and leaves with it.
    auto scene = game->StateContainer();
    Game::Quillon::LevelAutopilot pilot;
    ASSERT_TRUE(loop.StepUntil(
        [&] {
            if (Playing()) pilot.Steer(*scene);
            // Any of three things ends the wait: the gameplay manager is gone, the level has
            // ended, or the words have left. The check after it accepts only the second.
            auto gameplay = Gameplay();
            return !gameplay || gameplay->IsGameEnd() || !Shows(clean);
        },
        60 * 120));
    // If the words leave during play, the wait stops with IsGameEnd() still false and the test
    // fails here. The first operand covers a container without a gameplay manager.
    ASSERT_TRUE(Gameplay() && Gameplay()->IsGameEnd()) << "the hint went before the level ended";
    EXPECT_TRUE(loop.StepUntil([&] { return !Shows(clean); }));
    EXPECT_TRUE(loop.StepUntil([&] {
        return scene->Resolve<Game::Tutorial::TutorialManager>()
            ->IsCompleted<Game::Quillon::Tutorials::Tutorial1>();
    }));
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty());
}

TEST_F(LevelTutorialTest, TheThirdLevelShowsItsRouteArrowsUnderItsWordsThroughItsCheckpointsInOrder) {
    const std::string words = "Steer around the holes to reach every tile";
    ASSERT_TRUE(loop.StepUntil([&] { return Playing(); })) << "the first level did not start";
    auto progression = game->Project()->Resolve<::Game::Interface::Progression::IProgressionManager>();
    // Two wins recorded directly move the progress from the first level to the third. The scene
    // still runs the first level until EnterLevel below.
    progression->LevelWin(false);
    progression->LevelWin(false);
    // Without this the wait below could pass at once on the first level, which is still being
    // played.
    std::weak_ptr<Game::Quillon::QuillonGameplayManager> left = Gameplay();
    Apps::Game::Composition::Testing::EnterLevel(*game, progression->GroupLevelID());
    ASSERT_TRUE(loop.StepUntil([&] {
        auto current = Gameplay();
        return current && current != left.lock() && Playing();
    })) << "the third level did not start";

    // The background hint does not hold back the checkpoints' arrows: both show.
    ASSERT_TRUE(loop.StepUntil(
        [&] {
            auto hint = SwipeHint();
            return hint && hint->ShowCompletion().IsCompleted();
        },
        60 * 20))
        << "no route arrow on the third level; the screen shows " << Listed();
    EXPECT_TRUE(Shows(words)) << "the screen shows " << Listed();

    // Following the arrows takes the cleaner through the first two checkpoints in order, each
    // sending its id; an arrow on to the next one and the words stay.
    ASSERT_TRUE(PlayHinted([&] {
        const auto steps = Steps();
        return std::find(steps.begin(), steps.end(), "hard_core_06_01") != steps.end();
    })) << "the arrows did not lead through the checkpoints";
    const auto steps = Steps();
    const auto first = std::find(steps.begin(), steps.end(), "hard_core_05_01");
    // Has to stop the test: without the first id, `first` would be the end iterator and the
    // comparison below would mean nothing.
    ASSERT_NE(first, steps.end());
    // Compares the indexes of the first occurrences; for example, ids at 3 and 5 pass as 3 < 5.
    // The second id is known to be present, because PlayHinted waited for it.
    EXPECT_LT(first - steps.begin(),
              std::find(steps.begin(), steps.end(), "hard_core_06_01") - steps.begin());
    // The swipe that reached the second checkpoint may also have carried the level to its end, and
    // then neither the arrow nor the words are expected.
    if (Playing()) {
        EXPECT_NE(SwipeHint(), nullptr) << "no arrow to the last checkpoint";
        EXPECT_TRUE(Shows(words)) << "the screen shows " << Listed();
    }
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty());
}

// What the first level of each new kind says of it: its tutorial's hint where the game has
// one for the kind, the goals popup's line where it has none.
struct LevelWords {
    // Counted from 1, while GlobalLevelID() counts from 0; the test adds 1 before it compares
    // them.
    int level;
    // The complete text of one label, since Shows() compares whole strings.
    std::string text;
};

// Inherits the fixture's SetUp and TearDown, so every parameter gets a fresh game that starts at
// the first level.
class LevelWordsTest : public LevelTutorialTest, public ::testing::WithParamInterface<LevelWords> {};

TEST_P(LevelWordsTest, TheFirstLevelOfANewKindNamesIt) {
    ASSERT_TRUE(loop.StepUntil([&] { return Playing(); })) << "the first level did not start";
    auto progression = game->Project()->Resolve<::Game::Interface::Progression::IProgressionManager>();
    // Wins one level fewer than the target: for level 6 `won` runs from 1 to 5, which leaves
    // GlobalLevelID() at 5, and 5 + 1 is 6.
    for (int won = 1; won < GetParam().level; ++won) progression->LevelWin(false);
    ASSERT_EQ(progression->GlobalLevelID() + 1, GetParam().level);
    // The unlocks of the levels skipped here were shown on those levels.
    game->Project()->Resolve<::Game::CoreKernel::FeatureUnlock::FeatureUnlockManager>()->UnlockAll();
    std::weak_ptr<Game::Quillon::QuillonGameplayManager> left = Gameplay();
    Apps::Game::Composition::Testing::EnterLevel(*game, progression->GroupLevelID());
    EXPECT_TRUE(loop.StepUntil(
        [&] {
            // The wait asks for the text and not for Playing(), so a line that shows before play
            // starts counts as well. The new gameplay manager rules out texts of the level being
            // left.
            auto current = Gameplay();
            return current && current != left.lock() && Shows(GetParam().text);
        },
        60 * 20))
        << "level " << GetParam().level << " never says \"" << GetParam().text << "\"; it shows " << Listed();
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty());
}

// Level 10 is listed twice because two separate texts are expected there; each entry is a test of
// its own.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LevelWordsTest,
    ::testing::Values(LevelWords{6, "Run into the box to break it open"},
                      LevelWords{7, "New: the tank chases you and pushes you away. Steer around it!"},
                      LevelWords{8,
                                 "New: sprinklers splash the tiles around them. Drive into one to break it!"},
                      LevelWords{10, "New: mosquitoes dirty the floor as they fly. Catch them!"},
                      LevelWords{10, "This area opens for free: tap it"}));

// The rims of the tutorial's swipe hint and pointer in the window: pixels of their violet
// within the box of half-size `half` around a point (from the top).
int RimPixels(const Engine::Testing::Frame& shot, int x, int y, int half) {
    int count = 0;
    // The box is half-open and clamped to the 540 by 960 window, so At() is not asked for a pixel
    // outside it. Around (270, 672) with `half` 75 it covers x 195 to 344 and y 597 to 746. A
    // point far outside the window gives empty loops and a count of 0.
    for (int py = std::max(0, y - half); py < std::min(960, y + half); ++py)
        for (int px = std::max(0, x - half); px < std::min(540, x + half); ++px)
            if (Engine::Testing::Near(shot.At(px, py), Engine::Render::Rgba8::FromHex("#5A4FCF"))) ++count;
    return count;
}

// Looks at the same two areas in both captures, the arrow's disc and the place of the hand. The
// violet must be at the first and absent from the second before the swipes, and the other way
// round after them.
TEST(LevelTutorialScreenshotTest, TheFirstLevelShowsTheSwipeHintThenThePointerOnTheGoal) {
    Apps::Game::Composition::Testing::ComposedGame composed(
        "tutorial-screenshot", Apps::Game::Composition::Testing::ComposedGame::InHiddenWindow{});
    auto& host = composed.host;
    auto& game = composed.game;
    ASSERT_FALSE(host->Headless());
    // Unlike the fixture's SwipeHint(), this also gives null before the start sequence ends and
    // while a hint is still appearing, so it can be polled from the very first step.
    auto hint = [&]() -> std::shared_ptr<Game::Quillon::TutorialSwipeHintModel> {
        auto scene = game->Started() ? game->StateContainer() : nullptr;
        auto hints = scene ? scene->TryResolve<Game::Quillon::CoreTutorialHintController>() : nullptr;
        auto swipe = hints
                         ? std::dynamic_pointer_cast<Game::Quillon::TutorialSwipeHintModel>(hints->Current())
                         : nullptr;
        return swipe && swipe->ShowCompletion().IsCompleted() ? swipe : nullptr;
    };
    Engine::Runtime::StepUntil([&] { return hint() != nullptr; }, [&] { host->Step(); },
                               Apps::Game::Composition::Testing::PlayTimeout);
    ASSERT_NE(hint(), nullptr) << "no swipe hint";
    for (int i = 0; i < 30; ++i) host->Step();  // its show animation

    auto scene = game->StateContainer();
    auto camera = scene->Resolve<Engine::Render::Camera>(Game::Interface::GameFlow::CameraId::UI);
    const auto goal = Core::UI::AnchorManager::GetAnchor("level_main_goal");
    ASSERT_NE(goal, nullptr);
    const auto goalOnScreen = camera->WorldToScreenPoint(goal->Position());
    // The hand hangs below and right of the point it taps.
    const int handX = static_cast<int>(goalOnScreen.x) + 30;
    // The camera's y grows upwards and the capture's downwards, so it is flipped before 60 is
    // added to go further down. A goal at y 900 gives 960 - 1 - 900 + 60 = 119.
    const int handY = 960 - 1 - static_cast<int>(goalOnScreen.y) + 60;

    auto first = Engine::Testing::Capture(*host, "tutorial-swipe-hint.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(first.Valid());
    // The arrow in its disc, a little below the middle of the screen; no pointer yet.
    EXPECT_TRUE(Engine::Testing::Near(first.At(270, 672), Engine::Render::Rgba8::FromHex("#FFFFFF")))
        << "the arrow";
    // The limits are loose on purpose of the count: over 400 of the 22500 pixels in this box must
    // match, and fewer than 20 around the hand, so a few stray pixels of a similar colour do no
    // harm.
    EXPECT_GT(RimPixels(first, 270, 672, 75), 400) << "the arrow's rim";
    EXPECT_LT(RimPixels(first, handX, handY, 60), 20) << "no pointer before the swipes";

    // The two hinted swipes; then the pointer taps the main goal and the hint is gone.
    auto input = scene->Resolve<Game::Quillon::IJoystickInput>();
    // The same rule as in PlayHinted, one swipe per hint and direction, written out here because
    // this test steps the host itself.
    std::shared_ptr<Game::Quillon::TutorialSwipeHintModel> answered;
    Direction answeredWith = Direction::None;
    int frames = 0;
    // Before the first answer a missing hint does not end the loop; afterwards the first frame
    // without a fully shown hint does. 3600 frames is the upper bound.
    for (; frames < 3600 && (hint() || answered == nullptr); ++frames) {
        if (auto shown = hint(); shown && (shown != answered || shown->Direction() != answeredWith)) {
            answered = shown;
            answeredWith = shown->Direction();
            input->SetInput(Game::Quillon::LevelAutopilot::InputFor(answeredWith), true);
        }
        host->Step();
    }
    // Fails when the loop used up its frames with a hint still on screen.
    ASSERT_EQ(hint(), nullptr) << "the swipe hint did not go";
    for (int i = 0; i < 40; ++i) host->Step();  // the pointer's show animation

    auto second = Engine::Testing::Capture(*host, "tutorial-goal-pointer.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(second.Valid());
    EXPECT_GT(RimPixels(second, handX, handY, 60), 200) << "the hand on the goal";
    EXPECT_LT(RimPixels(second, 270, 672, 75), 50) << "the swipe hint has gone";

    // The container is released last, after the camera, the input and the hint that were obtained
    // through it.
    camera.reset();
    input.reset();
    answered.reset();
    scene.reset();
}

}  // namespace
