/*
 * Tests the home screen's play button: the level number it shows around a walk, the animations of
 * a level change, and what a press does. The fixture adds lives, restore and tutorial lock objects
 * to the project container, and the tests steer the button by changing these shared instances. The
 * button itself is made by MakeButton after EnterHome, since it is injected from the home scene. A
 * final test uses the base fixture alone and closes the map from inside the arrival event.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Game/Interface/GameFlow/CoreStateParams.h"
#include "Game/Interface/Lives/ILivesManager.h"
#include "Game/Interface/Lives/ILivesRestoreManager.h"
#include "Game/JourneyMeta/PlayButton.h"
#include "Game/JourneyMeta/Tests/JourneyFixture.h"

namespace {

using namespace JourneyTesting;
using Game::JourneyMeta::View::PlayButton;

// A lives manager whose answers all derive from held, out of a maximum of 5: held 0 means no lives
// and five missing. Consuming, recovering and forfeiting change nothing, so a test sets held
// itself.
class Lives final : public Game::Interface::Lives::ILivesManager {
public:
    int CurrentLives() const override { return held; }
    int MaximumLives() const override { return 5; }
    int MissingLives() const override { return 5 - held; }
    bool HasLives() const override { return held > 0; }
    bool HasTransientLives() const override { return false; }
    bool HasUnlimitedLives() const override { return false; }
    void ConsumeLives() override {}
    void RecoverLives() override {}
    void ForfeitLives() override {}
    int held = 5;
};

// Records each restore request as a placement and source pair and completes at once, so a test can
// compare the calls right after a press.
class Restore final : public Game::Interface::Lives::ILivesRestoreManager {
public:
    Engine::Tasks::Task<> TryRestoreLivesAsync(std::string placement, std::string source) override {
        asked.emplace_back(std::move(placement), std::move(source));
        return Engine::Tasks::CompletedTask();
    }
    // Gives a default result and leaves no trace in asked.
    Engine::Tasks::Task<Game::Interface::Lives::LivesRestoreResult> ShowRestoreWindowAsync(std::string,
                                                                                           bool) override {
        co_return Game::Interface::Lives::LivesRestoreResult{};
    }
    std::vector<std::pair<std::string, std::string>> asked;
};

class PlayButtonTest : public JourneyFixture {
protected:
    // Bound in the constructor, before a test body enters home. The instances are shared with the
    // fixture, so later changes to lives or locker reach whoever resolved them.
    PlayButtonTest() {
        project->Bind<Game::Interface::Lives::ILivesManager>().FromInstance(lives);
        project->Bind<Game::Interface::Lives::ILivesRestoreManager>().FromInstance(restore);
        project->Bind<Core::UI::UITutorialLocker>().FromInstance(locker);
    }
    ~PlayButtonTest() override {
        // This body runs before the base fixture is torn down, so the HUD goes while the
        // containers it was injected from still exist. The check covers tests that made no button.
        if (hud) Engine::Scene::DestroyImmediate(hud);
    }

    // The home HUD's button, injected from the home scene as the HUD is.
    std::shared_ptr<PlayButton> MakeButton() {
        hud = Engine::Scene::GameObject::CreateUI("HUD");
        auto button = Game::JourneyMeta::JourneyTemplates::AddPlayButton(hud);
        // Injection comes after the button's tree is built, so inactive children are included as
        // well. Transforms are skipped; the other components are injected one by one.
        for (auto& component : hud->GetComponentsInChildren<Engine::Scene::Component>(true))
            if (!dynamic_cast<Engine::Scene::Transform*>(component.get())) scene->Inject(component);
        return button;
    }

    // Reads the number from the text's first localization parameter instead of the rendered
    // string. The result is -1 when no parameter has been set; a parameter that is not a 64-bit
    // integer makes std::get throw.
    static int Number(const std::shared_ptr<PlayButton>& button) {
        auto text = button->GetComponentInChildren<Core::Localization::LocalizationModule>(true);
        if (text->Parameters().empty()) return -1;
        return static_cast<int>(std::get<std::int64_t>(text->Parameters()[0].Get()));
    }

    std::shared_ptr<Lives> lives = std::make_shared<Lives>();
    std::shared_ptr<Restore> restore = std::make_shared<Restore>();
    std::shared_ptr<Core::UI::UITutorialLocker> locker = std::make_shared<Core::UI::UITutorialLocker>();
    std::shared_ptr<Engine::Scene::GameObject> hud;
};

// Stored 2 and global 3 leave a walk pending, so the button shows level 2 as number 3 and moves to
// 4 only after the arrival.
TEST_F(PlayButtonTest, PendingWalkShowsTheLevelUnderTheTokenUntilItArrives) {
    SetLevels(2, 3);
    EnterHome();
    auto button = MakeButton();
    EXPECT_EQ(Number(button), 3);
    StateChanged();
    auto walk = StartQueued();
    ASSERT_TRUE(loop.StepUntil([&] { return arrivals->count == 1; }, 600));
    // The loop stopped on the arrival itself, so the old number must still be there; the next wait
    // allows sixty steps for the change.
    EXPECT_EQ(Number(button), 3) << "switches after its delay";
    ASSERT_TRUE(loop.StepUntil([&] { return Number(button) == 4; }, 60));
    ASSERT_TRUE(loop.StepUntil([&] { return walk.IsCompleted(); }, 600));

    // Without a walk to show it has the global level's number at once.
    EnterHome();
    EXPECT_EQ(Number(MakeButton()), 4);
}

// With a walk pending the button shows the level below the global one. At global level 0 that
// would be -1, shown as 0, so it has to stay at level 0, number 1.
TEST_F(PlayButtonTest, NeverAsksForTheLevelBeforeTheFirst) {
    SetLevels(3, 0);  // only the journey cheat makes these differ
    EnterHome();
    auto button = MakeButton();
    EXPECT_EQ(button->ShownLevel(), 0);
    EXPECT_EQ(Number(button), 1);
}

TEST_F(PlayButtonTest, DisappearPlaysOnlyWhenLeavingALookOtherThanNormal) {
    for (auto [difficulty, plays] : {std::pair{Difficulty::Normal, 1}, std::pair{Difficulty::Hard, 2}}) {
        // Only the level being left, 4, changes its difficulty between the two rounds. Each
        // animation is counted by its log line: one when leaving Normal, two when leaving Hard.
        progression->difficulties = {{4, difficulty}};
        SetLevels(4, 5);
        EnterHome();
        auto button = MakeButton();
        // Capturing starts after the button is made, so log lines from its setup do not enter the
        // count.
        Engine::Log::LogCapture log;
        auto change = button->ChangeLevelAnimation();
        ASSERT_TRUE(loop.StepUntil([&] { return change.IsCompleted(); }, 60));
        EXPECT_EQ(log.Count("Duration: "), plays) << static_cast<int>(difficulty);
        EXPECT_EQ(button->ShownLevel(), 5);
    }
}

// The global level is 17 while the active group is at 2, so the expected LevelId of 2 can only
// come from the group.
TEST_F(PlayButtonTest, PressEntersTheActiveGroupsLevelOrOffersTheRefill) {
    SetLevels(17, 17);
    progression->group = "high_end_core_loop";
    progression->groupLevel = 2;
    EnterHome();
    auto button = MakeButton();
    button->OnClick();
    ASSERT_EQ(gateway->core.size(), 1u);
    const auto& params = gateway->core[0]->Params();
    EXPECT_EQ(params->LevelGroupId, "high_end_core_loop");
    EXPECT_EQ(params->LevelId, 2);
    EXPECT_EQ(params->Source, "meta");
    EXPECT_TRUE(restore->asked.empty());

    // Without lives the press goes to the restore manager and the number of core state requests
    // stays at one.
    lives->held = 0;
    button->OnClick();
    EXPECT_EQ(gateway->core.size(), 1u) << "no state change without a life";
    EXPECT_EQ(restore->asked,
              (std::vector<std::pair<std::string, std::string>>{{"play", "restore_lives_play"}}));

    locker->SetLocked(true);
    // Lives are given back so that the lock is the only thing left to stop the press. Neither list
    // may grow: a locked press also offers no refill.
    lives->held = 5;
    button->OnClick();
    EXPECT_EQ(gateway->core.size(), 1u);
    EXPECT_EQ(restore->asked.size(), 1u);
}

TEST_F(PlayButtonTest, HiddenButtonIsDroppedByTheWalksEvent) {
    SetLevels(4, 5);
    EnterHome();
    auto button = MakeButton();
    hud->SetActive(false);
    EXPECT_TRUE(button->IsListenerKilled());
    // Sent directly, with no walk running, so the button's reaction is tested by itself.
    dispatcher->Dispatch(Game::JourneyMeta::View::JourneyEvent());
    // Leaves time for a delayed level change; the shown level must still be 4 afterwards.
    loop.StepFrames(30);
    EXPECT_EQ(button->ShownLevel(), 4);
}

// A handler of the walk's arrival that closes the home screen: the board, its cells and the
// token go while the walk still holds them.
TEST_F(JourneyFixture, ArrivalHandlerThatDestroysTheMapEndsTheWalkCleanly) {
    SetLevels(4, 5);
    EnterHome();
    StateChanged();
    auto walk = StartQueued();
    class Closer final : public Engine::Container::IInjectable, public Core::Events::HandlesEvents<Closer> {
    public:
        // Nothing needs injecting, but the object has to pass through the container's Inject
        // below, the only step here that can connect its handler table to the events.
        void Inject(Engine::Container::Injector&) override {}
        static void DeclareHandlers(Core::Events::HandlerTable<Closer>& table) {
            table.On(Game::JourneyMeta::View::JourneyEvent::LEVEL_CHANGE, &Closer::OnArrival, 0);
        }
        void OnArrival() { close(); }
        // A local class cannot reach the test's fixture, so the closing steps are handed in as a
        // function.
        std::function<void()> close;
    };
    auto closer = std::make_shared<Closer>();
    // The token and the board are destroyed first, while views still leads to them; leaving home
    // comes last. All of it happens inside the event, with the walk's coroutine still suspended or
    // running above it.
    closer->close = [this] {
        Engine::Scene::DestroyImmediate(views->Token()->GetGameObject());
        Engine::Scene::DestroyImmediate(views->Board()->GetGameObject());
        LeaveHome();
    };
    project->Inject(closer);
    // Only completion is required, since the walk may end either way once its objects are gone.
    // The extra frames afterwards give leftover tweens a chance to touch them.
    ASSERT_TRUE(loop.StepUntil([&] { return walk.IsCompleted(); }, 600));
    loop.StepFrames(60);
    EXPECT_EQ(Stored(), 5);
}

}  // namespace
