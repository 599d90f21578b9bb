#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Common/Time/Time.h"
#include "Core/Interface/Audio/Testing/SoundRecorder.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Items/Transaction.h"
#include "Core/Requirements/RequirementTypes.h"
#include "Core/Rewards/RewardTypes.h"
#include "Core/UI/Hud/HUDManager.h"
#include "Core/UI/Hud/HUDTemplates.h"
#include "Core/UI/Hud/TopBarHUD.h"
#include "Core/UI/Lists/ScrollRectExtensions.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Core/UI/Tooltips/TooltipContentTextInjection.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Core/UI/Tooltips/TooltipTemplates.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Battlepass/BattlepassGlobalInstaller.h"
#include "Game/Battlepass/BattlepassGlobalModel.h"
#include "Game/Battlepass/UI/BattlepassInfoWindow.h"
#include "Game/Battlepass/UI/BattlepassMainScreen.h"
#include "Game/Battlepass/UI/BattlepassSounds.h"
#include "Game/Battlepass/UI/BattlepassTemplates.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Interface/Progression/Testing/ProgressionStub.h"
#include "Game/Score/ScoreInstaller.h"

namespace {

using namespace Game::Battlepass;
using Core::Interface::Items::ItemReference;

const ItemReference Score("5c000000000000000000000000000001", "bp_score");

// Five levels: 0, 100, 250, 450, 700.
constexpr const char* PassJson = R"({"Reference":"a0000000000000000000000000000001",
  "Timing":{"__type":"DurationBattlepassTiming","Duration":3600},
  "Balance":{"ScoreConfigs":[{"__type":"GameplayScoreConfig","_id":"s","_scoreReference":"5c000000000000000000000000000001"}],
   "Segmentation":[{"__type":"BattlepassSegment","GUID":"g1","ID":"all",
     "Config":{"__type":"BattlepassRewardConfig","Levels":[0,100,250,450,700]}}]},
  "Visual":{"__type":"BattlepassGlobalVisual","Main":"Battlepass/Main","Widget":"Battlepass/Widget",
    "Info":"Battlepass/Info","WidgetRoot":"widgets"}})";

// Ten levels 100 apart with a free cell of coins on each, and a paid line of gems when asked:
// more rows than the list shows.
std::string TenLevelsJson(bool paid = false) {
    std::string levels;
    std::string cells;
    for (int level = 0; level < 10; ++level) {
        levels += (level ? "," : "") + std::to_string(level * 100);
        cells += std::string(level ? "," : "") +
                 R"({"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack",)"
                 R"("Reference":"c01e5000000040000000000000000001","Amount":)" +
                 std::to_string(level + 1) + "}}}]}}]}";
    }
    std::string paidCells;
    for (int level = 0; paid && level < 10; ++level)
        paidCells += std::string(level ? "," : "") +
                     R"({"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack",)"
                     R"("Reference":"9e350000000040000000000000000002","Amount":1}}}]}}]})";
    const std::string paidLine =
        paid ? R"(,{"Requirement":{"__type":"RequirementDISABLED"},"Levels":[)" + paidCells + "]}" : "";
    return R"({"Reference":"a0000000000000000000000000000002",
  "Timing":{"__type":"DurationBattlepassTiming","Duration":3600},
  "Balance":{"ScoreConfigs":[{"__type":"GameplayScoreConfig","_id":"s","_scoreReference":"5c000000000000000000000000000001"}],
   "Segmentation":[{"__type":"BattlepassSegment","GUID":"g1","ID":"all",
     "Config":{"__type":"BattlepassRewardConfig","Levels":[)" +
           levels + R"(],"Lines":[{"Levels":[)" + cells + "]}" + paidLine + R"(]}}]},
  "Visual":{"__type":"BattlepassGlobalVisual","Main":"Battlepass/Main","Widget":"Battlepass/Widget",
    "Info":"Battlepass/Info","WidgetRoot":"widgets"}})";
}

class BattlepassMainScreenTest : public ::testing::Test, public WindowTesting::WindowFixture {
protected:
    BattlepassMainScreenTest() {
        Core::Items::ItemTypes::Register();
        Core::Rewards::RewardTypes::Register();
        Core::Requirements::RequirementTypes::Register();
        Game::Score::ScoreInstaller::RegisterTypes();
        BattlepassGlobalInstaller::RegisterTypes();
        BattlepassTemplates::Register();
        container->Bind<Game::Interface::Progression::IProgressionManager>().FromInstance(progression);
        container->Bind<Core::Interface::Audio::IAudioManager>().FromInstance(sounds);
        queue->Prepare();
        queue->Execute();
    }
    ~BattlepassMainScreenTest() override {
        if (model) model->Destroy();
    }

    // A running pass at `score` whose screen last showed `shown`, its screen opened.
    // `before` runs on the pass before its screen opens.
    std::shared_ptr<BattlepassMainScreen> Open(
        int score, int shown, const std::string& json = PassJson,
        const std::function<void(BattlepassGlobalModel&)>& before = {}) {
        // A fresh wallet: each opening starts from its own score.
        items = std::make_shared<Core::Items::ItemManager>();
        auto config = BattlepassGlobalConfig::FromJson(json);
        EXPECT_NE(config, nullptr);
        if (!config) return nullptr;
        auto record =
            std::make_shared<BattlepassRecord>(config->Reference(), 1, BattlepassRetention::KeepD30);
        model = std::make_shared<BattlepassGlobalModel>(config, record, nullptr);
        BattlepassModel::Services services;
        services.Items = items;
        services.Dispatcher = dispatcher;
        services.Windows = windows;
        model->Set(services);
        EXPECT_TRUE(model->Initialize());
        model->Activate();
        EXPECT_TRUE(items->Apply(std::make_shared<Core::Items::Transaction>(
            Core::Interface::Items::TransactionType::Game,
            std::make_shared<Core::Items::ConsumablePack>(Score, score), "test")));
        model->Data()->SetVisualScore(shown);
        if (before) before(*model);
        auto shownScreen = model->Show("test");
        EXPECT_TRUE(Finish(shownScreen->ShowCompletion()));
        // The one open now: screens closed before may still be on their way out.
        for (const auto& view : Views<BattlepassMainScreen>())
            if (view->Model() && view->GetGameObject()->ActiveInHierarchy()) return view;
        return nullptr;
    }
    int Played(const Core::Interface::Audio::AudioReference& sound) const {
        return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), *sound.Guid()));
    }
    int LevelUps() const { return Played(BattlepassSounds::LevelUp()); }

    std::shared_ptr<Game::Interface::Progression::Testing::ProgressionStub> progression =
        std::make_shared<Game::Interface::Progression::Testing::ProgressionStub>(7);
    std::shared_ptr<Core::Interface::Audio::Testing::SoundRecorder> sounds =
        std::make_shared<Core::Interface::Audio::Testing::SoundRecorder>();
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<BattlepassGlobalModel> model;
};

// The level in progress, its points, and the list bar ending in the middle of the last row
// reached plus the share done of one row.
TEST_F(BattlepassMainScreenTest, APositionIsCountedFromTheThresholds) {
    auto screen = Open(120, 120);
    ASSERT_NE(screen, nullptr);
    const float total = 2 * BattlepassMainScreen::Padding + 5 * BattlepassMainScreen::RowHeight;
    EXPECT_EQ(screen->CalculateTotalHeight(), total);
    const auto at = screen->CalculateProgress(120);
    EXPECT_EQ(at.Level, 2);
    EXPECT_EQ(at.Points, 20);
    EXPECT_EQ(at.Size, 150);
    EXPECT_NEAR(at.Fraction, 0.1333f, 0.001f);
    EXPECT_NEAR(at.Fill, (200.f + 140.f + 200.f * 20.f / 150.f) / total, 0.0001f);
    EXPECT_EQ(screen->LevelText(), "3");
    EXPECT_EQ(screen->ProgressText(), "20/150");
    EXPECT_NEAR(screen->ListFill(), at.Fill, 0.0001f);
    const auto end = screen->CalculateProgress(700);
    EXPECT_EQ(end.Level, 5);
    EXPECT_EQ(end.Fill, 1.f);
    EXPECT_EQ(end.Fraction, 1.f);
    EXPECT_EQ(end.Points, 250);
    EXPECT_EQ(end.Size, 250);
    EXPECT_FALSE(screen->InAnimation()) << "nothing new to play";
    loop.StepFrames(60);
    EXPECT_EQ(LevelUps(), 0);
    screen->OnCloseClick();
    EXPECT_TRUE(
        loop.StepUntil([&] { return Views<BattlepassMainScreen>().empty() || !screen->Model(); }, 120))
        << "the buttons stay usable";
}

// Three levels since the last visit, counted from the thresholds (the stored level already
// follows the score): three whole fills, each with the fill sound and followed by the level's
// number and the level-up sound, then the partial fill with its sound, the score stored before the last
// partial fill; close is ignored meanwhile.
TEST_F(BattlepassMainScreenTest, LevelsGainedPlayAFillAndASoundEach) {
    auto screen = Open(500, 20);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->LevelText(), "2") << "opened on the score last shown";
    EXPECT_EQ(screen->ProgressText(), "20/100");
    std::vector<std::string> seen{screen->LevelText()};
    std::string text = screen->LevelText();
    int ups = 0;
    int fills = 0;
    int storedAtFirstSound = -1;
    int storedDuringLastFill = -1;
    bool closeIgnored = false;
    ASSERT_TRUE(loop.StepUntil(
        [&] {
            if (screen->LevelText() != text) seen.push_back(text = screen->LevelText());
            if (LevelUps() != ups) {
                ups = LevelUps();
                seen.push_back("sound");
                if (ups == 1) storedAtFirstSound = model->Data()->VisualScore();
            }
            if (Played(BattlepassSounds::Fill()) != fills) {
                fills = Played(BattlepassSounds::Fill());
                seen.push_back("fill");
            }
            if (ups == 3 && screen->InAnimation()) storedDuringLastFill = model->Data()->VisualScore();
            if (screen->InAnimation() && !closeIgnored) {
                screen->OnCloseClick();
                screen->OnInfoClick();
                closeIgnored = true;
            }
            return screen->Playing().IsCompleted();
        },
        600));
    EXPECT_TRUE(closeIgnored);
    EXPECT_NE(screen->Model(), nullptr) << "close was ignored while it played";
    EXPECT_TRUE(Views<BattlepassInfoWindow>().empty()) << "info was ignored while it played";
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "fill", "3", "sound", "fill", "4", "sound", "fill", "5",
                                              "sound", "fill"}));
    EXPECT_EQ(storedAtFirstSound, 20) << "stored only after the whole levels";
    EXPECT_EQ(storedDuringLastFill, 500) << "stored before the last fill";
    EXPECT_EQ(model->Data()->VisualScore(), 500);
    EXPECT_EQ(screen->ProgressText(), "50/250");
    EXPECT_NEAR(screen->FillAmount(), 0.2f, 0.001f);
    EXPECT_FALSE(screen->InAnimation());
    screen->OnCloseClick();
    EXPECT_TRUE(loop.StepUntil([&] { return !model->MainScreenModel(); }, 120)) << "closable once played";
}

// The opening jump, made while the screen is still transparent: to the first row with a
// claimable cell up to the level last shown, else to the level in progress (also when that
// cell is on the last row reached); a completed season starts at the list's top end.
TEST_F(BattlepassMainScreenTest, TheListOpensAtTheFirstClaimableRow) {
    struct Case {
        const char* name;
        int score;
        int claimedRows;  // rows 0 .. n-1 claimed before opening
        int row;          // the row centred when the screen turns opaque
    };
    // Last shown 350: rows 0 to 3 reached, level 4 in progress.
    const std::vector<Case> cases{
        {"an earlier row", 350, 1, 1},
        {"the last row reached only", 350, 3, 4},
        {"nothing claimable", 350, 4, 4},
        {"claimable rows past the level last shown do not count", 650, 4, 4},

    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = Open(c.score, 350, TenLevelsJson(), [&](BattlepassGlobalModel& pass) {
            for (int row = 0; row < c.claimedRows; ++row)
                pass.Record()->AddClaimed("0_" + std::to_string(row) + "_0");
        });
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->FirstUnclaimedRow(), c.row);
        auto group = screen->CanvasGroup();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->Alpha(), 0.f) << "transparent until it has jumped";
        ASSERT_TRUE(loop.StepUntil([&] { return group->Alpha() == 1.f; }, 30));
        auto scroll = screen->GetGameObject()->GetComponentInChildren<Engine::UI::ScrollRect>();
        ASSERT_NE(scroll, nullptr);
        const auto outside = [&](int row) {
            return Core::UI::ScrollRectExtensions::TestViewport(*scroll,
                                                                *screen->Row(row)->GetRectTransform());
        };
        EXPECT_EQ(outside(c.row), 0.f);
        // Centred on row 4 the list has left row 0 above it; on row 1 it cannot scroll that far.
        EXPECT_EQ(outside(0) != 0.f, c.row == 4);
        ASSERT_TRUE(loop.StepUntil([&] { return screen->Playing().IsCompleted(); }, 600));
        // Then to the level in progress, and on with the levels gained since.
        EXPECT_EQ(outside(c.score / 100), 0.f);
        screen->OnCloseClick();
        ASSERT_TRUE(loop.StepUntil([&] { return !model->MainScreenModel(); }, 120));
        model->Destroy();
        model.reset();
    }

    auto done = Open(900, 900, TenLevelsJson());
    ASSERT_NE(done, nullptr);
    auto scroll = done->GetGameObject()->GetComponentInChildren<Engine::UI::ScrollRect>();
    ASSERT_TRUE(loop.StepUntil([&] { return done->CanvasGroup()->Alpha() == 1.f; }, 30));
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.f, 0.01f) << "a completed season opens at the top";
    ASSERT_TRUE(loop.StepUntil([&] { return done->Playing().IsCompleted(); }, 600));
    EXPECT_EQ(Core::UI::ScrollRectExtensions::TestViewport(*scroll, *done->Row(9)->GetRectTransform()), 0.f)
        << "then it scrolls to the last row";
}

// The countdown to the season's end, and the level bar's tooltip, shown also while the levels
// play.
TEST_F(BattlepassMainScreenTest, TheScreenCountsDownAndExplainsItsBar) {
    Core::UI::TooltipTemplates::Register();
    auto screen = Open(500, 20);
    ASSERT_NE(screen, nullptr);
    const auto format = [](std::int64_t seconds) {
        return Core::Common::Time::Format(seconds, Core::Common::TimeFormat::d_h_m_s_short, " ");
    };
    const auto text = screen->TimerText();
    EXPECT_TRUE(text == format(model->Countdown()) || text == format(model->Countdown() + 1)) << text;
    EXPECT_NE(text, format(0));

    ASSERT_TRUE(loop.StepUntil([&] { return screen->InAnimation(); }, 60));
    screen->OnProgressBarClick();
    auto tooltips = container->Resolve<Core::UI::TooltipController>();
    ASSERT_TRUE(loop.StepUntil([&] { return tooltips->Current() != nullptr; }, 60))
        << "blocked by the levels playing";
    const auto& parameters = tooltips->Current()->Parameters();
    EXPECT_EQ(parameters.Position, Core::UI::TooltipPosition::Above);
    EXPECT_EQ(parameters.MaxWidth, 1200);
    EXPECT_EQ(parameters.MaxHeight, 0);
    EXPECT_EQ(parameters.Timeout, std::optional<float>(3.f));
    ASSERT_NE(parameters.Target, nullptr);
    EXPECT_EQ(parameters.Target->GetGameObject()->Name(), "Bar");
    const auto& contents = tooltips->Current()->Injections();
    ASSERT_EQ(contents.size(), 1u);
    auto line = std::dynamic_pointer_cast<Core::UI::TooltipContentTextInjection>(contents[0]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Text().Key(), BattlepassMainScreen::ProgressTooltipKey);
    EXPECT_EQ(line->InstanceID(), "text");
    EXPECT_EQ(line->Order(), std::numeric_limits<int>::max());

    ASSERT_TRUE(loop.StepUntil([&] { return screen->Playing().IsCompleted(); }, 600));
    EXPECT_FALSE(screen->InAnimation());
}

// The HUD hides while the screen shows and comes back when it starts to hide; its requests
// are counted, so a screen closed before it hid the HUD gives nothing back either.
TEST_F(BattlepassMainScreenTest, TheHUDHidesWhileTheScreenShowsAndComesBackWhenItCloses) {
    auto hud = std::dynamic_pointer_cast<Core::UI::HUDManager>(
        container->Resolve<Core::Interface::GameState::IHUDManager>());
    ASSERT_NE(hud, nullptr);
    Core::UI::HUDTemplates::Register();
    ASSERT_TRUE(Finish(hud->CreateHUD<Core::UI::TopBarHUD>(Core::UI::TopBarHUD::Address)));
    ASSERT_TRUE(Finish(hud->Show()));
    ASSERT_EQ(hud->Visibility(), 1);
    for (const bool closedAtOnce : {false, true}) {
        auto screen = Open(20, 20);
        ASSERT_NE(screen, nullptr) << closedAtOnce;
        if (!closedAtOnce) {
            ASSERT_TRUE(loop.StepUntil([&] { return hud->Visibility() == 0; }, 60));
            ASSERT_TRUE(loop.StepUntil([&] { return screen->Playing().IsCompleted(); }, 600));
        }
        screen->OnCloseClick();
        loop.StepFrames(30);
        EXPECT_EQ(hud->Visibility(), 1) << closedAtOnce;
    }
}

// The screen, the only owner of its views, destroyed while it plays a fill, the scroll after a
// level, or the paid column's unlock: nothing is drawn, sounded or stored after it.
TEST_F(BattlepassMainScreenTest, AScreenDestroyedWhileItPlaysTouchesNothingAfter) {
    struct Case {
        const char* name;
        int score;
        bool unlock;
        std::function<bool(const BattlepassMainScreen&)> when;
    };
    const std::vector<Case> cases{
        {"mid-fill", 500, false,
         [](const BattlepassMainScreen& s) { return s.LevelText() == "2" && s.FillAmount() > 0.4f; }},
        // The first level's fill is done and its scroll runs: its sound is still to come.
        {"mid-scroll", 500, false, [](const BattlepassMainScreen& s) { return s.LevelText() == "3"; }},
        {"mid-unlock", 350, true, [](const BattlepassMainScreen& s) { return s.InAnimation(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = Open(c.score, c.unlock ? c.score : 20, TenLevelsJson(true));
        ASSERT_NE(screen, nullptr);
        if (c.unlock) {
            ASSERT_TRUE(loop.StepUntil([&] { return screen->Playing().IsCompleted(); }, 600));
            screen->OnBattlepassAcquired();
            loop.StepFrames(3);
        }
        ASSERT_TRUE(loop.StepUntil([&] { return c.when(*screen); }, 600));
        ASSERT_TRUE(screen->InAnimation());
        const auto playing = screen->Playing();
        std::weak_ptr<BattlepassMainScreen> weak = screen;
        Engine::Scene::Destroy(screen->GetGameObject());
        screen.reset();
        ASSERT_TRUE(loop.StepUntil(
            [&] {
                auto held = weak.lock();
                return !held || !Engine::Scene::IsAlive(held);
            },
            10));
        // The cancelled waits end on the next frame.
        loop.StepFrames(2);
        EXPECT_TRUE(playing.IsCompleted()) << "the animation ends with the screen";
        const auto played = sounds->played.size();
        const int stored = model->Data()->VisualScore();
        loop.StepFrames(240);
        EXPECT_EQ(sounds->played.size(), played) << "a sound after the screen had gone";
        EXPECT_EQ(model->Data()->VisualScore(), stored) << "the score stored after the screen had gone";
        if (!c.unlock) EXPECT_EQ(stored, 20) << "the levels it did not finish play again next time";
        model->Destroy();
        model.reset();
        loop.StepFrames(2);
    }
}

}  // namespace
