/*
 * Plays the winstreak ladder screen against a real model, window service and reward manager, frame
 * by frame. A test makes a model, uses Place to set what the player last saw against where they
 * stand now, and opens the screen, which animates from the one to the other. Reward windows are
 * caught by a presenter and closed by hand, so a test decides how long a climb waits. The screen
 * stays locked while InAnimation holds, and a window must have closed before the next Open. Other
 * tests compare pixels of the drawn ladder and check how the welcome tooltip merges reward packs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/ActionQueue/Testing/QueueFakes.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/UI/PackListView.h"
#include "Core/UI/Base/TouchZone.h"
#include "Core/UI/Lists/ProgressBar.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/Interface/GameFlow/ICoreRunner.h"
#include "Game/Winstreak/Tests/WinstreakFixture.h"
#include "Game/Winstreak/UI/WinstreakLadderViews.h"
#include "Game/Winstreak/UI/WinstreakMainScreen.h"
#include "Game/Winstreak/UI/WinstreakTemplates.h"
#include "Game/Winstreak/UI/WinstreakTooltip.h"

namespace Game::Winstreak::Testing {
namespace {

using Engine::Scene::GameObject;

// Stands in for the runner that starts a level: it counts the presses that reach it and returns
// `answer`, where true means the run takes over from the screen.
class Runner final : public Game::Interface::GameFlow::ICoreRunner {
public:
    bool Play() override {
        ++plays;
        return answer;
    }
    bool answer = false;
    int plays = 0;
};

// The ladder screen shown through the real window service, over a model whose reward
// screens are recorded and closed by the test.
class WinstreakMainScreenTest : public ::testing::Test, public WindowTesting::WindowFixture {
protected:
    static constexpr std::int64_t Start = 1'800'000'000;

    // Item and winstreak types are registered once for the suite; templates are registered per
    // test in the constructor.
    static void SetUpTestSuite() {
        Core::Items::ItemTypes::Register();
        WinstreakInstaller::RegisterTypes();
    }
    // The order matters: the reward manager gets its profile, items, queue and presenter before
    // Initialize, and the runner and sounds are bound before the fixture's queue is prepared and
    // executed.
    WinstreakMainScreenTest() {
        WinstreakTemplates::Register();
        Core::Common::TimeMachine::SetClockSource(clock);
        items->Register(provider);
        rewards->Set(profile, items, std::make_shared<Core::Interface::ActionQueue::Testing::NoQueue>());
        // Records the reward screen and shows nothing, so its hiding happens when a test completes
        // the two sources.
        rewards->SetPresenter(
            [this](const Core::Rewards::RewardManager::ScreenPtr& screen) { screens.push_back(screen); });
        rewards->Initialize();
        container->Bind<Game::Interface::GameFlow::ICoreRunner>().FromInstance(runner);
        container->Bind<Core::Interface::Audio::IAudioManager>().FromInstance(sounds);
        queue->Prepare();
        queue->Execute();
    }
    ~WinstreakMainScreenTest() override {
        rewards->Dispose();
        Core::Common::TimeMachine::SetClockSource(nullptr);
    }

    // Builds, initializes and starts a campaign whose checkpoints need the given wins. The model
    // replaces the member, so tests that loop over cases call it again for a fresh one.
    // `saveOnCheckpoints` decides whether a loss falls back to the last checkpoint or to the
    // start.
    std::shared_ptr<WinstreakModel> Make(const std::vector<int>& wins, bool saveOnCheckpoints = true) {
        auto json = Config(Segment("a", wins), saveOnCheckpoints);
        // Points the main window at the real screen's template. The 15 characters are the address
        // and its closing quote, so a longer address with the same beginning does not match. If
        // the text were absent, replace would throw std::out_of_range.
        json.replace(json.find("Winstreak/Main\""), 15,
                     std::string(WinstreakTemplates::MainScreenAddress) + "\"");
        auto config = Core::Json::Json::Deserialize<ConfigDocument>("{\"Config\":" + json + "}").Config;
        auto campaign = std::make_shared<Core::Quorrel::Campaign>(
            "winstreak_1", "Winstreak", "winstreak", 1, 1, std::nullopt, Core::Quorrel::QuorrelStatus::ACTIVE,
            Core::Quorrel::Distribution("dated", Start, Start, Start + 7 * 86400, Start + 8 * 86400));
        model = std::make_shared<WinstreakModel>(campaign, config,
                                                 std::make_shared<LoadableWinstreakRecord>("winstreak_1"));
        // Just the reward manager, the profile and the window service are supplied; the six
        // services between them are null in these tests.
        model->Set({rewards, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, profile, windows});
        bool done = false;
        // The coroutine takes the model and the flag as parameters because the lambda itself is
        // gone before the task may have finished.
        [](WinstreakModel& m,
           bool& ok) -> Engine::Tasks::Task<> { ok = co_await m.Initialize(); }(*model, done).Forget();
        EXPECT_TRUE(loop.StepUntil([&] { return done; }));
        model->Start("test", false);
        return model;
    }
    // Puts the record at a position without playing to it. The first pair is where the player
    // stands and the second what the ladder last showed; the difference is what the next opening
    // animates. Checkpoints below the last shown one count as collected, so a climb pays just the
    // new ones.
    void Place(int checkpoint, int streak, int lastCheckpoint, int lastStreak) {
        const auto& record = model->Record();
        record->SetCurrentCheckpoint(checkpoint);
        record->SetCurrentStreak(streak);
        record->SetLastCheckpoint(lastCheckpoint);
        record->SetLastStreak(lastStreak);
        record->SetCollectedCheckpoints(lastCheckpoint);
        record->SetMaxCheckpoint(std::max(checkpoint, lastCheckpoint));
        // The best streak belongs to the higher checkpoint. Place(1, 1, 0, 0) gives max(1, 0) = 1,
        // as the old streak lies on a lower checkpoint; Place(1, 2, 1, 2) compares both and gives
        // 2; a current checkpoint below the last keeps the last streak.
        record->SetMaxStreak(checkpoint >= lastCheckpoint
                                 ? std::max(streak, checkpoint == lastCheckpoint ? lastStreak : 0)
                                 : lastStreak);
        // Skips the scroll over the whole ladder that a first opening plays.
        record->SetMainOpened(true);
    }
    // Opens the ladder and waits until it is visible.
    std::shared_ptr<WinstreakMainScreen> Open() {
        // The task is kept because it completes when the window closes. Tests wait for it before
        // opening again, since the search below takes the first screen it finds.
        opened = model->ShowMainWindow("user");
        std::shared_ptr<WinstreakMainScreen> screen;
        EXPECT_TRUE(loop.StepUntil([&] {
            auto all = Views<WinstreakMainScreen>();
            screen = all.empty() ? nullptr : all.front();
            // Being in the hierarchy is not enough: the fade-in has to have reached full alpha.
            // The climb may already be running by then, so some steps can stand before a test
            // takes its first look.
            return screen && screen->GetGameObject()->ActiveInHierarchy() &&
                   screen->Parts().group->Alpha() == 1.f;
        }));
        return screen;
    }
    // Until the result has released the lock (a reward screen that opens is closed at once
    // when `closeRewards`).
    bool Settle(const std::shared_ptr<WinstreakMainScreen>& screen, bool closeRewards = true) {
        return loop.StepUntil(
            [&] {
                // Closing happens on each check and not once up front, because a climb over
                // several checkpoints opens its reward windows one after another.
                if (closeRewards) CloseRewards();
                return !screen->InAnimation();
            },
            3000);
    }
    // Runs over screens closed earlier too, as they stay in the list; TrySetResult leaves a source
    // that is already completed as it was.
    void CloseRewards() {
        for (const auto& screen : screens) {
            screen->HideInitiationSource->TrySetResult();
            screen->HideCompletionSource->TrySetResult();
        }
    }
    // Counts inactive objects as well but leaves out destroyed ones, so a leftover of an earlier
    // opening would raise the number.
    int Named(const std::shared_ptr<WinstreakMainScreen>& screen, const std::string& name) const {
        int count = 0;
        for (auto& child : screen->GetGameObject()->GetComponentsInChildren<Engine::Scene::Transform>(true))
            if (child->GetGameObject()->Name() == name && Engine::Scene::IsAlive(child)) ++count;
        return count;
    }
    // The distance along x plus the distance along y from the token to its resting place: 22 above
    // the newest step, or the start position when there are no steps. A step at (100, 300) and a
    // token at (100, 322) give 0.
    static float TokenToTopStep(const WinstreakMainScreen& screen) {
        const auto& cells = screen.Cells();
        const auto token = screen.Parts().token->Position();
        const auto target = cells.empty() ? screen.Parts().startTokenPosition->Position()
                                          : cells.back()->GetTransform()->Position();
        return std::abs(token.x - target.x) + std::abs(token.y - target.y - (cells.empty() ? 0.f : 22.f));
    }

    std::shared_ptr<Core::Common::ManualClockSource> clock =
        std::make_shared<Core::Common::ManualClockSource>(
            Core::Common::UtcDateTime(std::chrono::seconds(Start + 3600)));
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Core::Items::Testing::MemoryItemProvider> provider =
        std::make_shared<Core::Items::Testing::MemoryItemProvider>(
            "TestProvider", std::vector<Core::Interface::Items::ItemReference>{Coins, Booster});
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Rewards::RewardManager> rewards = std::make_shared<Core::Rewards::RewardManager>();
    std::shared_ptr<Runner> runner = std::make_shared<Runner>();
    std::shared_ptr<WindowTesting::Sounds> sounds = std::make_shared<WindowTesting::Sounds>();
    // Holds the reward screens in the order they opened, closed ones included, so its size tells
    // how many rewards have been shown.
    std::vector<Core::Rewards::RewardManager::ScreenPtr> screens;
    std::shared_ptr<WinstreakModel> model;
    // The last opening's task; its result tells whether the screen ended through play.
    Engine::Tasks::Task<bool> opened;
};

TEST_F(WinstreakMainScreenTest, TheFirstOpeningShowsTheWholeLadderOnceAndLaterOnesStartAtTheToken) {
    Make({2, 3, 4});
    auto screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(model->Record()->MainOpened()) << "stored as the scroll starts";
    // One slot for each win of the ladder: 2 + 3 + 4 = 9.
    EXPECT_EQ(Named(screen, "Slot") + Named(screen, "EmptySlot"), 9);
    // Three checkpoints are configured, but the last is drawn as the finish and has no checkpoint
    // view.
    EXPECT_EQ(screen->CheckpointViews().size(), 2u);
    EXPECT_TRUE(screen->Cells().empty());
    EXPECT_LT(TokenToTopStep(*screen), 1.f) << "the token waits at the start";
    auto scroll = screen->Parts().scrollRect;
    // 1 is the top of the ladder and 0 its bottom, so the scroll runs from the finish down to the
    // token.
    EXPECT_GT(scroll->VerticalNormalizedPosition(), 0.95f);
    loop.StepSeconds(1.0);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 0.1f) << "in-out cubic is half way at half time";
    EXPECT_TRUE(screen->InAnimation());
    // Together with the second before it this passes the scroll's two seconds.
    loop.StepSeconds(1.1);
    // At the bottom; the result's follow then keeps the bar's top in view.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.f, 0.05f);
    ASSERT_TRUE(Settle(screen));

    // Closed and opened again: built anew, nothing left over, no scroll to wait for.
    screen->OnCloseClick();
    EXPECT_TRUE(loop.StepUntil([&] { return opened.IsCompleted(); }));
    EXPECT_FALSE(opened.Result());
    screen = Open();
    EXPECT_EQ(Named(screen, "Slot") + Named(screen, "EmptySlot"), 9);
    EXPECT_EQ(Named(screen, "Checkpoint"), 2);
    EXPECT_EQ(Named(screen, "Finish"), 1);
    EXPECT_NEAR(screen->Parts().scrollRect->VerticalNormalizedPosition(), 0.f, 0.05f);
    loop.StepFrames(3);
    EXPECT_FALSE(screen->InAnimation());
}

TEST_F(WinstreakMainScreenTest, AClimbAcrossACheckpointWaitsForItsRewardThenTicksIt) {
    Make({2, 3, 4});
    // Last shown at the start, now one win past checkpoint 0. The finished climb has four cells:
    // two steps, the checkpoint's own and one more step.
    Place(1, 1, 0, 0);
    auto screen = Open();
    ASSERT_NE(screen, nullptr);
    // Locked while it climbs: play does nothing.
    screen->OnPlayClick();
    EXPECT_EQ(runner->plays, 0);
    ASSERT_TRUE(loop.StepUntil([&] { return !screens.empty(); }, 600));
    EXPECT_EQ(screen->Cells().size(), 3u) << "two steps, then the checkpoint's";
    EXPECT_EQ(screens.size(), 1u);
    // Claimed, stored and not yet granted in one frame: a kill from here on restores the
    // stored reward at the next start, and the ladder never claims it again.
    EXPECT_EQ(model->Record()->CollectedCheckpoints(), 1);
    EXPECT_EQ(rewards->Profile()->Records().size(), 1u);
    EXPECT_EQ(items->Get<Core::Items::ConsumablePack>(Coins)->Amount(), 0);
    // Two seconds with the reward window open must change nothing. This tells a climb that waits
    // from one that is merely slow.
    loop.StepSeconds(2.0);
    const std::vector<std::string> climbed(3, WinstreakTemplates::StepSound);
    EXPECT_EQ(sounds->played, climbed) << "a tick per step, no chime before the reward closes";
    EXPECT_EQ(screen->Cells().size(), 3u) << "waits for the reward window";
    EXPECT_FALSE(screen->CheckpointViews()[0]->Reached());
    EXPECT_TRUE(screen->InAnimation());
    // Settle closes the reward window, and the tick, the chime and the fourth step follow in that
    // order.
    ASSERT_TRUE(Settle(screen));
    EXPECT_TRUE(screen->CheckpointViews()[0]->Reached());
    EXPECT_EQ(screen->CheckpointViews()[0]
                  ->GetComponent<Engine::Animation::Animator>()
                  ->GetCurrentAnimatorStateInfo(0)
                  .name,
              "Active");
    EXPECT_FALSE(screen->CheckpointViews()[1]->Reached());
    EXPECT_EQ(screen->Cells().size(), 4u);
    EXPECT_EQ(screens.size(), 1u) << "one checkpoint, one reward";
    EXPECT_EQ(sounds->played,
              (std::vector<std::string>{WinstreakTemplates::StepSound, WinstreakTemplates::StepSound,
                                        WinstreakTemplates::StepSound, WinstreakTemplates::CheckpointSound,
                                        WinstreakTemplates::StepSound}));
    EXPECT_EQ(items->Get<Core::Items::ConsumablePack>(Coins)->Amount(), 100);
    EXPECT_TRUE(rewards->Profile()->Records().empty());
    // The lock is released before the token and the view have come to rest, so the position is
    // read after a pause.
    loop.StepSeconds(1.2);
    EXPECT_LT(TokenToTopStep(*screen), 1.f) << "the token ends on the newest step";
    const auto& record = model->Record();
    EXPECT_EQ(record->LastCheckpoint(), 1);
    EXPECT_EQ(record->LastStreak(), 1);
    // Touches reach the screen again once the result has been shown and stored.
    EXPECT_TRUE(screen->Parts().touchZone->RaycastTarget());
    EXPECT_EQ(screen->Parts().currentCheckpointInfo->Checkpoint(), 1);
    EXPECT_EQ(screen->Parts().currentCheckpointInfo->CurrentStreak(), 1);
    EXPECT_NEAR(screen->Parts().progressBar->Value(), screen->GetProgressValue(1, 1), 1e-4f);
    screen->OnMarkerTopClick();
    EXPECT_EQ(sounds->played.back(), WinstreakTemplates::MarkerSound);
    ASSERT_TRUE(loop.StepUntil([&] { return !screen->InAnimation(); })) << "the marker's scroll ends";

    // Opened again: the same steps stand, and nothing moves or pays.
    screen->OnCloseClick();
    ASSERT_TRUE(loop.StepUntil([&] { return opened.IsCompleted(); }));
    screen = Open();
    EXPECT_EQ(screen->Cells().size(), 4u);
    ASSERT_TRUE(Settle(screen));
    // Still the one reward from the first opening, since the climb was stored as shown.
    EXPECT_EQ(screens.size(), 1u);
}

TEST_F(WinstreakMainScreenTest, AClimbSquashesTheTokenRaisesEachStepAndPopsTheReachedTick) {
    Make({2, 3, 4});
    Place(1, 1, 0, 0);
    auto screen = Open();
    ASSERT_NE(screen, nullptr);
    const auto scale = [](const std::shared_ptr<GameObject>& object) {
        return object->GetTransform()->LocalScale();
    };
    const auto token = screen->Parts().token->GetGameObject();
    auto tick = screen->CheckpointViews()[0]->GetGameObject()->FindChild("Band/Tick");
    ASSERT_NE(tick, nullptr);
    const auto tickShape = tick->GetComponent<Engine::UI::Graphic>();
    // The extremes start at the resting value of 1, so an animation that does not play fails the
    // comparisons below.
    float squash = 1.f, stretch = 1.f, tickFaint = 1.f;
    std::vector<std::pair<std::shared_ptr<GameObject>, float>> risen;  // a new step's smallest scale
    // Steps already standing when Open returns have missed their measurement, so just later ones
    // are followed. Of the climb's four cells one stands by then, which leaves the three expected
    // below.
    const std::size_t before = screen->Cells().size();
    for (int frame = 0; frame < 3000 && screen->InAnimation(); ++frame) {
        CloseRewards();
        loop.Step();
        squash = std::min(squash, scale(token).y);
        stretch = std::max(stretch, scale(token).y);
        // Continues after the cells already taken in. With one at the start and two followed, the
        // next index is 3.
        for (std::size_t i = before + risen.size(); i < screen->Cells().size(); ++i)
            risen.emplace_back(screen->Cells()[i], 1.f);
        // The smallest scale is updated in the same frame a step appears, so the beginning of its
        // growth is caught.
        for (auto& [cell, smallest] : risen)
            smallest = std::min(smallest, scale(cell->FindChild("Visual")).x);
        // An inactive tick is left out, as its alpha would say nothing about a fade the player
        // sees.
        if (tick->ActiveSelf()) tickFaint = std::min(tickFaint, tickShape->Alpha());
    }
    ASSERT_FALSE(screen->InAnimation());
    loop.StepSeconds(1.2);
    EXPECT_LT(squash, 0.9f);
    EXPECT_GT(stretch, 1.1f);
    // After the climb the shapes must be back at exactly their resting scale, or the distortion
    // would build up over later climbs.
    EXPECT_FLOAT_EQ(scale(token).x, 1.f);
    EXPECT_FLOAT_EQ(scale(token).y, 1.f);
    ASSERT_EQ(risen.size(), 3u);
    for (auto& [cell, smallest] : risen) {
        EXPECT_LT(smallest, 0.8f);
        EXPECT_FLOAT_EQ(scale(cell->FindChild("Visual")).x, 1.f);
    }
    EXPECT_LT(tickFaint, 0.5f) << "the tick fades in";
    EXPECT_FLOAT_EQ(tickShape->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(scale(tick).x, 1.f);
}

TEST_F(WinstreakMainScreenTest, AFallingStepShrinksAndFadesBeforeItGoes) {
    Make({2, 3, 4});
    Place(1, 2, 1, 2);
    // Shown two steps above checkpoint 0 and now back on it, so two steps have to fall.
    model->Record()->SetCurrentStreak(0);
    auto screen = Open();
    ASSERT_NE(screen, nullptr);
    std::vector<std::shared_ptr<GameObject>> standing = screen->Cells();
    std::vector<std::weak_ptr<GameObject>> fallen;
    float faded = 1.f, shrunk = 1.f;
    for (int frame = 0; frame < 3000 && screen->InAnimation(); ++frame) {
        loop.Step();
        // A falling step leaves Cells() while its object is still fading. Comparing the previous
        // frame's cells with the present ones finds it, and the weak pointer lets it be followed
        // without keeping it alive.
        for (auto& cell : standing)
            if (std::find(screen->Cells().begin(), screen->Cells().end(), cell) == screen->Cells().end())
                fallen.push_back(cell);
        standing = screen->Cells();
        for (auto& weak : fallen) {
            auto cell = weak.lock();
            if (!cell || !Engine::Scene::IsAlive(cell)) continue;
            const float alpha = cell->FindChild("Visual/Top")->GetComponent<Engine::UI::Graphic>()->Alpha();
            // The recorded alpha is held at 0.5 or more: 0.7 is kept as 0.7, but 0.2 becomes 0.5.
            // The check below 0.9 needs no more than one frame in which the step is partly faded.
            if (alpha < 0.99f) faded = std::min(faded, std::max(alpha, 0.5f));
            shrunk = std::min(shrunk, cell->FindChild("Visual")->GetTransform()->LocalScale().x);
        }
    }
    ASSERT_FALSE(fallen.empty());
    EXPECT_LT(faded, 0.9f) << "seen midway through the fade";
    EXPECT_LT(shrunk, 0.7f);
    loop.StepSeconds(1.2);
    for (auto& weak : fallen) {
        auto cell = weak.lock();
        EXPECT_TRUE(!cell || !Engine::Scene::IsAlive(cell)) << "gone once faded";
    }
}

TEST_F(WinstreakMainScreenTest, ALossDropsTheStepsItTookAwayOneAtATime) {
    struct Case {
        bool kept;
        std::vector<std::size_t> steps;
        std::size_t rewards;
    };
    // Kept: (1, 2) shown, back to (1, 0): the two steps above the checkpoint fall. Not
    // kept: (1, 1) reached unseen from (0, 1), back to the start: the climb to it (paying
    // checkpoint 0) plays first, then every step falls.
    for (const auto& c : {Case{true, {4, 3}, 0}, Case{false, {2, 3, 4, 3, 2, 1, 0}, 1}}) {
        SCOPED_TRACE(c.kept);
        // The screens and sounds outlive a case, so they are emptied for the counts to start from
        // zero.
        screens.clear();
        sounds->played.clear();
        Make({2, 3, 4}, c.kept);
        const auto& record = model->Record();
        if (c.kept) {
            Place(1, 2, 1, 2);
        } else {
            Place(0, 1, 0, 1);
            // The maximum marks the peak at (1, 1) that the player reached but was not shown, and
            // that is what makes the climb play before the fall.
            record->SetMaxCheckpoint(1);
            record->SetMaxStreak(1);
        }
        // The loss itself, written after the position has been placed.
        record->SetCurrentStreak(0);
        ASSERT_TRUE(model->IsProgressLower());
        auto screen = Open();
        ASSERT_NE(screen, nullptr);
        std::vector<std::size_t> steps{screen->Cells().size()};
        std::vector<int> falls;
        for (int frame = 0; frame < 3000 && screen->InAnimation(); ++frame) {
            CloseRewards();
            loop.Step();
            // Records the number of cells when it changes, so the list holds the order of climbs
            // and falls and not their timing.
            if (screen->Cells().size() == steps.back()) continue;
            if (screen->Cells().size() < steps.back()) falls.push_back(frame);
            steps.push_back(screen->Cells().size());
        }
        EXPECT_FALSE(screen->InAnimation());
        EXPECT_EQ(steps, c.steps);
        // 40 frames at 60 a second are 0.667 s. The first case has a single fall left to see and
        // nothing to compare; the second has four falls and so three gaps.
        for (std::size_t i = 1; i < falls.size(); ++i)
            EXPECT_NEAR(falls[i] - falls[i - 1], 40, 2) << "a step every 0.667 s";
        EXPECT_EQ(screens.size(), c.rewards);
        // The fall's tone once, then the landing; an unseen climb ticks and chimes before it.
        ASSERT_GE(sounds->played.size(), 2u);
        EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), WinstreakTemplates::FallSound), 1);
        EXPECT_EQ(sounds->played.end()[-2], WinstreakTemplates::FallSound);
        EXPECT_EQ(sounds->played.back(), WinstreakTemplates::LandingSound);
        EXPECT_EQ(
            std::count(sounds->played.begin(), sounds->played.end(), WinstreakTemplates::CheckpointSound),
            static_cast<std::ptrdiff_t>(c.rewards));
        loop.StepSeconds(1.2);
        EXPECT_LT(TokenToTopStep(*screen), 1.f) << "landed";
        // The fall has been stored as shown, so the next opening has nothing to animate.
        EXPECT_EQ(model->CalculateLastPosition(), model->CalculateCurrentPosition()) << "saved";
        EXPECT_EQ(screen->Parts().currentCheckpointInfo->CurrentStreak(), 0);
        // 1 in both cases: Place had set it in the first, and the climb has just paid it in the
        // second.
        EXPECT_EQ(record->CollectedCheckpoints(), 1) << "nothing paid twice";
        screen->OnCloseClick();
        ASSERT_TRUE(loop.StepUntil([&] { return opened.IsCompleted(); }));
    }
}

TEST_F(WinstreakMainScreenTest, PlayClosesTheScreenUnlessTheRunTakesOver) {
    Make({2, 3});
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        runner->answer = answer;
        auto screen = Open();
        ASSERT_TRUE(Settle(screen));
        // Kept before the press, since the screen may close while the model's flag still has to be
        // read.
        auto shown = screen->Model();
        screen->OnPlayClick();
        loop.StepFrames(30);
        EXPECT_EQ(shown->PlayClicked, answer);
        EXPECT_EQ(opened.IsCompleted(), !answer) << "hidden when the run does not take over";
        // With a false answer the window is closed already and this second close has no effect on
        // the result; with a true answer it is what ends the waiting.
        screen->OnCloseClick();
        ASSERT_TRUE(loop.StepUntil([&] { return opened.IsCompleted(); }));
        EXPECT_EQ(opened.Result(), answer);
    }
    EXPECT_EQ(runner->plays, 2);
}

TEST_F(WinstreakMainScreenTest, TheBestResultMarkerStandsOnlyAboveThePlayerAndOffTheFinish) {
    struct Case {
        int best;
        const char* where;
    };
    // Ladder 2, 3, 4: checkpoint 0 ends at 2, checkpoint 1 at 5, the finish at 9; the player at 1.
    for (const auto& c : {Case{0, "none"}, Case{1, "none"}, Case{2, "Checkpoint"}, Case{4, "Slot"},
                          Case{5, "Checkpoint"}, Case{8, "Slot"}, Case{9, "finish"}}) {
        SCOPED_TRACE(c.best);
        Make({2, 3, 4});
        Place(0, 1, 0, 1);
        model->SetBestResult(c.best);
        auto screen = Open();
        ASSERT_NE(screen, nullptr);
        auto marker = screen->BestResultMarker();
        std::string where = "none";
        if (marker) {
            // On a checkpoint the marker sits in a "BestScore" holder two levels below the named
            // object; on a slot its parent is the named object.
            auto parent = marker->GetTransform()->Parent()->GetGameObject();
            where = parent->Name() == "BestScore"
                        ? parent->GetTransform()->Parent()->Parent()->GetGameObject()->Name()
                        : parent->Name();
            // Reached and empty slots count as the same place here.
            if (where == "EmptySlot") where = "Slot";
        }
        // A marker on the ladder together with the finish's own score gives "both", which no case
        // expects and so fails.
        if (screen->Finish()->BestScoreShown()) where = marker ? "both" : "finish";
        EXPECT_EQ(where, c.where);
        ASSERT_TRUE(Settle(screen));
        screen->OnCloseClick();
        ASSERT_TRUE(loop.StepUntil([&] { return opened.IsCompleted(); }));
    }
}

TEST_F(WinstreakMainScreenTest, AClimbEndedByAFailureReleasesTheScreenAndKeepsTheRestForNextTime) {
    Make({2, 3, 4});
    // Two checkpoints lie between the last shown position and the present one, so a full climb
    // would open two reward windows.
    Place(2, 0, 0, 0);
    auto screen = Open();
    ASSERT_TRUE(loop.StepUntil([&] { return !screens.empty(); }, 600));
    // The first reward window breaks while it hides.
    screens[0]->HideInitiationSource->TrySetResult();
    screens[0]->HideCompletionSource->TrySetException(
        std::make_exception_ptr(std::runtime_error("window lost")));
    // The rewards are not closed here, so that the failure alone has to release the lock.
    ASSERT_TRUE(Settle(screen, false));
    EXPECT_TRUE(screen->Parts().touchZone->RaycastTarget());
    EXPECT_EQ(screens.size(), 1u) << "the climb stopped at the failure";
    EXPECT_FALSE(log.Texts(Engine::Log::Level::Error).empty());
    const auto& record = model->Record();
    EXPECT_EQ(record->LastCheckpoint(), 1) << "the paid checkpoint counts as shown";
    EXPECT_EQ(record->CollectedCheckpoints(), 1);
    // The follow loop has stopped: the player's drag position holds.
    screen->Parts().scrollRect->SetVerticalNormalizedPosition(0.8f);
    loop.StepFrames(10);
    EXPECT_NEAR(screen->Parts().scrollRect->VerticalNormalizedPosition(), 0.8f, 0.05f);
    // The runner answers false, so this press also closes the screen, and the wait for `opened`
    // below relies on it.
    screen->OnPlayClick();
    EXPECT_EQ(runner->plays, 1) << "controls answer again";

    // The next opening climbs the rest and pays checkpoint 1 once.
    ASSERT_TRUE(loop.StepUntil([&] { return opened.IsCompleted(); }));
    screen = Open();
    ASSERT_TRUE(Settle(screen));
    // One reward per opening: the failed climb paid checkpoint 0 and this one pays checkpoint 1.
    EXPECT_EQ(screens.size(), 2u);
    EXPECT_EQ(record->CollectedCheckpoints(), 2);
    // Positions count wins from the bottom, so the end of checkpoint 1 is 2 + 3 = 5.
    EXPECT_EQ(model->CalculateLastPosition(), 5);
}

TEST_F(WinstreakMainScreenTest, ARecordFromALongerLadderClimbsNoHigherThanThisOne) {
    // The bundle's segments changed under a record at checkpoint 4 of a longer ladder.
    Make({2, 3});
    // Checkpoint 4 does not exist on a ladder of two, so the climb has to stop at the ladder's own
    // end.
    Place(4, 1, 0, 0);
    auto screen = Open();
    ASSERT_TRUE(Settle(screen));
    // 2 + 3 steps and a cell for each of the two checkpoints make 7.
    EXPECT_EQ(screen->Cells().size(), 7u) << "every step and checkpoint of this ladder";
    EXPECT_EQ(screens.size(), 2u) << "its two checkpoints paid once each";
    EXPECT_TRUE(screen->Parts().touchZone->RaycastTarget());
}

TEST_F(WinstreakMainScreenTest, AScreenDestroyedWhileItsRewardWindowIsOpenEndsQuietly) {
    Make({2, 3, 4});
    Place(1, 1, 0, 0);
    auto screen = Open();
    ASSERT_TRUE(loop.StepUntil([&] { return !screens.empty(); }, 600));
    // Watches the screen without holding it, as a shared pointer kept here would hide whether it
    // goes away.
    std::weak_ptr<WinstreakMainScreen> weak = screen;
    // The reward window's closing takes the ladder with it.
    screens[0]->HideInitiationSource->TrySetResult();
    // The climb is waiting on the reward window at this point, between the start and the end of
    // its hiding.
    Engine::Scene::Destroy(screen->GetGameObject());
    screen.reset();
    // The destruction gets two frames to take effect before the reward's completion resumes the
    // waiting climb.
    loop.StepFrames(2);
    screens[0]->HideCompletionSource->TrySetResult();
    // Long enough for further steps to have come if the climb had gone on; the counts below show
    // that no second reward opened.
    loop.StepSeconds(3.0);
    EXPECT_TRUE(weak.expired() || !Engine::Scene::IsAlive(weak.lock()));
    EXPECT_EQ(screens.size(), 1u);
    EXPECT_EQ(model->Record()->CollectedCheckpoints(), 1);
}

}  // namespace
}  // namespace Game::Winstreak::Testing

namespace Game::Winstreak::Testing {
namespace {

using Engine::Render::Rgba8;
using Engine::Testing::Near;

// Where a view's centre lands in the 540 x 960 screenshot (the overlay's world is the screen).
std::pair<int, int> Pixel(const std::shared_ptr<Engine::Scene::Transform>& transform) {
    // The transform has to be a RectTransform, as the cast's result is used directly. Corners 0
    // and 2 are opposite, so their mean is the centre, and y is turned over for the picture:
    // corners (100, 200) and (140, 260) give the centre (120, 230) and the pixel (120, 730).
    const auto corners = std::dynamic_pointer_cast<Engine::Scene::RectTransform>(transform)->WorldCorners();
    const float x = (corners[0].x + corners[2].x) / 2.f;
    const float y = (corners[0].y + corners[2].y) / 2.f;
    return {static_cast<int>(x), 960 - static_cast<int>(y)};
}

TEST_F(WinstreakMainScreenTest, TheLadderDrawsItsStepsTokenAndBarWhereTheLayoutPutsThem) {
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());
    // Done before the window opens, so the ladder is laid out at the scale on which the pixel
    // positions below rest.
    ScaleToReference();
    Make({2, 3, 4});
    Place(1, 1, 0, 0);
    // Open is not used because it steps the fixture's loop, while the captured frames have to come
    // from the host.
    opened = model->ShowMainWindow("user");
    std::shared_ptr<WinstreakMainScreen> screen;
    // Mid-climb: two steps up, the checkpoint's coming and its reward not yet shown.
    Engine::Runtime::StepUntil(
        [&] {
            auto all = Views<WinstreakMainScreen>();
            screen = all.empty() ? nullptr : all.front();
            return screen && screen->Cells().size() == 2;
        },
        [&] { host->Step(); });
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Cells().size(), 2u);
    // Lets the second step and the token move on before the capture; the third cell has not been
    // waited for.
    for (int i = 0; i < 20; ++i) host->Step();
    auto shot = Engine::Testing::Capture(*host, "winstreak-ladder.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());

    // The frame: the title band on top, the current checkpoint's panel in it, the play button.
    EXPECT_TRUE(Near(shot.At(20, 20), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    EXPECT_TRUE(Near(shot.At(100, 165), Rgba8::FromHex("#FFFFFF"))) << "the current checkpoint's panel";
    EXPECT_TRUE(Near(shot.At(150, 870), Rgba8::FromHex("#3DC25B"))) << "the play button";
    // The ladder: the token, each step's platform, the bar's fill and checkpoint 0's box.
    const auto token = Pixel(screen->Parts().token);
    EXPECT_TRUE(Near(shot.At(token.first, token.second), Rgba8::FromHex("#FFD23F"))) << "the token";
    for (const auto& cell : screen->Cells()) {
        const auto at = Pixel(cell->GetTransform()->GetChild(0));
        // The token stands over the newest step and hides its platform, so a step within 30 pixels
        // of it in both directions is left out.
        if (std::abs(at.first - token.first) < 30 && std::abs(at.second - token.second) < 30) continue;
        const auto colour = shot.At(at.first, at.second);
        // A platform may have one of three colours, and the check does not say which step has
        // which.
        EXPECT_TRUE(Near(colour, Rgba8::FromHex("#E9ECF5")) || Near(colour, Rgba8::FromHex("#D7DBEA")) ||
                    Near(colour, Rgba8::FromHex("#FFC83D")))
            << "a step at " << at.first << ", " << at.second;
    }
    auto fill = screen->Parts().progressFill;
    // A fill with hardly any height would put its centre on the bar's edge, so the height is
    // checked before the colour.
    ASSERT_GT(fill->Height(), 10.f);
    const auto bar = Pixel(fill);
    EXPECT_TRUE(Near(shot.At(bar.first, bar.second), Rgba8::FromHex("#6EE7C8"))) << "the bar's fill";
    auto box = screen->CheckpointViews()[0]->GetGameObject()->FindChild("Band")->FindChild("Box");
    const auto boxAt = Pixel(box->GetTransform());
    // 25 pixels left of the centre and 25 below it, since rows grow downwards in the picture.
    EXPECT_TRUE(Near(shot.At(boxAt.first - 25, boxAt.second + 25), Rgba8::FromHex("#FFC83D")))
        << "checkpoint 0's reward box";
}

}  // namespace
}  // namespace Game::Winstreak::Testing

namespace Game::Winstreak::Testing {
namespace {

TEST_F(WinstreakMainScreenTest, TheWelcomeTooltipListsEachItemOnceInTheGivenOrder) {
    // Coins lie in three checkpoints and the booster in one, so merging has to add 100 + 200 + 300
    // = 600 coins and keep the 2 boosters.
    const std::string segment = R"({"_id": "a", "_requirement": null, "_checkpoints": [)" +
                                Checkpoint(1, Pack(Coins, 100)) + "," + Checkpoint(1, Pack(Coins, 200)) +
                                "," + Checkpoint(1, Pack(Coins, 300) + "," + Pack(Booster, 2)) + "]}";
    auto config =
        Core::Json::Json::Deserialize<ConfigDocument>("{\"Config\":" + Config(segment) + "}").Config;
    // Refers into the configuration, which stays in scope for the rest of the test.
    const auto& ladder =
        std::dynamic_pointer_cast<LoadableWinstreakConfig>(config)->Config().Segments()[0].Checkpoints();
    struct Case {
        std::vector<Core::Interface::Items::ItemReference> order;
        std::vector<std::string> shown;
    };
    // An item the order does not name comes first.
    for (const auto& c :
         {Case{{Booster, Coins}, {"booster 2", "coins 600"}},
          Case{{Coins, Booster}, {"coins 600", "booster 2"}}, Case{{Coins}, {"booster 2", "coins 600"}}}) {
        std::vector<std::string> shown;
        for (const auto& pack : WinstreakTooltips::Merged(ladder, c.order)) {
            auto amount = std::dynamic_pointer_cast<const Core::Items::ConsumablePack>(pack);
            shown.push_back(std::string(pack->Reference() == Coins ? "coins" : "booster") + " " +
                            std::to_string(amount ? amount->Amount() : -1));
        }
        EXPECT_EQ(shown, c.shown);
    }
    // The configured packs stay as they were.
    EXPECT_EQ(WinstreakTooltips::Packs(ladder[0]).size(), 1u);
    // Adding up the coins must not write into the first checkpoint's own pack, which still has its
    // 100 after three merges.
    EXPECT_EQ(
        std::dynamic_pointer_cast<const Core::Items::ConsumablePack>(WinstreakTooltips::Packs(ladder[0])[0])
            ->Amount(),
        100);

    // The content lists one item view per pack, each with its amount.
    auto root = Engine::Scene::TemplateRegistry::Instance().Instantiate(
        WinstreakTemplates::TooltipContentAddress, canvas->GetGameObject());
    // The tree is instantiated directly here, so its components, inactive ones included, are
    // injected by hand; transforms are passed over.
    for (auto& component : root->GetComponentsInChildren<Engine::Scene::Component>(true))
        if (!dynamic_cast<Engine::Scene::Transform*>(component.get())) container->Inject(component);
    auto content = root->GetComponent<WinstreakTooltipContent>();
    auto initialized = content->Initialize(std::make_shared<WinstreakTooltipContentInjection>(
        WinstreakTooltips::Merged(ladder, {Coins, Booster}), WinstreakTemplates::TooltipContentAddress,
        INT_MAX));
    ASSERT_TRUE(loop.StepUntil([&] { return initialized.IsCompleted(); }));
    std::vector<std::string> counts;
    for (const auto& item : content->Items()->ActiveInstances<WinstreakRewardItemView>())
        counts.push_back(item->Count()->GetText());
    // The same sums as above, in the order of the packs handed in: coins first, then the booster.
    EXPECT_EQ(counts, (std::vector<std::string>{"600", "2"}));
}

}  // namespace
}  // namespace Game::Winstreak::Testing
