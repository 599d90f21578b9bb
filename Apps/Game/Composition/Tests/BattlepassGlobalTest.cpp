/*
 * Drives the battlepass through the fully composed game. A pass put into the catalog, or brought
 * by a development server's campaign, becomes the manager's model, and the home widget, main
 * screen, offer and shop button all read from that model. Points and purchases go in through the
 * item manager and the sandbox store, and the tests then check the views, the item amounts and the
 * clips played. Work is spread over frames, so nearly every step is an action followed by stepping
 * the loop until its effect shows. The catalog entry has to be in place before stepping begins,
 * and the polled conditions often act as well, closing windows as they appear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/DevServerRun.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Core/ActionQueue/ActionQueue.h"
#include "Core/Common/Time/Time.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/Interface/Notifications/INotificationProducer.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Core/Rewards/RewardScreen.h"
#include "Core/UI/Hud/HUDManager.h"
#include "Core/UI/Tooltips/TooltipContentText.h"
#include "Engine/Audio/HeadlessAudioBackend.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Sdk/AdMediation.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassGlobalConfig.h"
#include "Game/Battlepass/BattlepassGlobalModel.h"
#include "Game/Battlepass/BattlepassNotificationProducer.h"
#include "Game/Battlepass/BattlepassOffer.h"
#include "Game/Battlepass/UI/BattlepassInfoWindow.h"
#include "Game/Battlepass/UI/BattlepassMainScreen.h"
#include "Game/Battlepass/UI/BattlepassOfferViews.h"
#include "Game/Battlepass/UI/BattlepassPurchaseHelper.h"
#include "Game/Battlepass/UI/BattlepassWidget.h"
#include "Game/DailyReward/DailyRewardWindow.h"
#include "Game/Interface/Bank/IBankManager.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Lives/ILivesManager.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Offers/OfferProductIAPView.h"
#include "Game/Offers/OfferProfile.h"
#include "Game/Offers/OfferTimer.h"
#include "Game/Offers/OfferWindow.h"
#include "Game/Tournaments/Sprints/UI/SprintsWelcomeWindow.h"

// The game's pass in the composed game, from the catalog as a campaign would bring it: its
// widget on the home HUD, the main screen opened from it with its grid, a claim.
namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::FirstOfType;
using Apps::Game::Composition::Testing::OpenWindow;
using namespace ::Game::Battlepass;

// Has to equal the Reference inside PassJson, since Pass() builds the config's reference from this
// constant and not from the parsed text.
constexpr const char* Guid = "ba770000000040000000000000000011";
// The clip names are compared whole with what the mixer noted, so a renamed asset makes the counts
// read zero rather than fail to load.
constexpr const char* ClaimClip = "Audio/SeasonClaim.wav";
constexpr const char* LevelUpClip = "Audio/SeasonLevelUp.wav";
constexpr const char* FillClip = "Audio/SeasonFill.wav";
// The same id stands as _scoreReference in PassJson. That link is what turns a transaction of this
// consumable into points of the pass.
constexpr const char* ScoreGuid = "ba775c00000040000000000000000012";

// Levels 0, 100, 250, 450; a free line of coins and a paid line that is never bought here.
constexpr const char* PassJson = R"({"Reference":"ba770000000040000000000000000011","Retention":20,
 "Timing":{"__type":"DurationBattlepassTiming","Duration":3600},
 "Settings":{"__type":"TriggerBattlepassSettings","AutoDisplay":false},
 "Balance":{"ScoreConfigs":[{"__type":"GameplayScoreConfig","_id":"bp_global","_scoreReference":"ba775c00000040000000000000000012"}],
  "Segmentation":[{"__type":"BattlepassSegment","GUID":"seg-all","ID":"all","Config":{"__type":"BattlepassRewardConfig",
   "Levels":[0,100,250,450],
   "Lines":[{"Levels":[
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001","Amount":11}}}]}}]},
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001","Amount":22}}}]}}]},
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001","Amount":33}}}]}}]},
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001","Amount":44}}}]}}]}]},
    {"Requirement":{"__type":"RequirementDISABLED"},"Levels":[
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"9e350000000040000000000000000002","Amount":1}}}]}}]},
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"9e350000000040000000000000000002","Amount":2}}}]}}]},
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"9e350000000040000000000000000002","Amount":3}}}]}}]},
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"9e350000000040000000000000000002","Amount":4}}}]}}]}]}]}}]},
 "Visual":{"__type":"BattlepassGlobalVisual","Main":"Battlepass/Main","Widget":"Battlepass/Widget","WidgetRoot":"widgets",
  "ResultState":"MetaState","LevelsToUnlock":0,"RewardScreenHeader":"battlepass.reward.header"},
 "Notifications":[{"_id":"battlepass_progress","_priority":5,"_delay":600,"_range":600,
  "_title":"battlepass.notif.progress.head","_text":"battlepass.notif.progress.desc","_sound":true}]})";

// A pass whose basic tier is sold by its offer for the shop's "coins_small" product.
constexpr const char* SoldPassJson = R"({"Reference":"ba770000000040000000000000000021","Retention":20,
 "Timing":{"__type":"DurationBattlepassTiming","Duration":3600},
 "Settings":{"__type":"TriggerBattlepassSettings","AutoDisplay":false},
 "Balance":{"PassItems":["ba77a550000040000000000000000023"],
  "ScoreConfigs":[{"__type":"GameplayScoreConfig","_id":"bp_sold","_scoreReference":"ba775c00000040000000000000000022"}],
  "Segmentation":[{"__type":"BattlepassSegment","GUID":"seg-all","ID":"all","Config":{"__type":"BattlepassRewardConfig",
   "OfferConfig":{"__type":"BattlepassOfferConfig","Reference":"ba770ffe000040000000000000000024",
    "Timing":{"Duration":3600},"Settings":{"__type":"BattlepassOfferSettings"},
    "Balance":{"Products":[{"ProductId":"coins_small","Reward":{"Entries":[
      {"Item":{"Pack":{"__type":"PermanentPack","Reference":"ba77a550000040000000000000000023","Status":2}}}]}}]},
    "Visual":{"Window":"Battlepass/Offer","RewardScreen":{"Header":"battlepass.reward.header"}}},
   "Levels":[0,100],
   "Lines":[{"Levels":[
     {"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001","Amount":11}}}]}}]}]}]}}]},
 "Visual":{"__type":"BattlepassGlobalVisual","Main":"Battlepass/Main","Widget":"Battlepass/Widget","WidgetRoot":"widgets",
  "ResultState":"None","LevelsToUnlock":0}})";

// The silent mixer, noting the clips it starts.
class PlayedClips final : public Engine::Audio::HeadlessAudioBackend {
public:
    // Notes the name before handing over to the headless backend, whose voice id is returned
    // unchanged, so callers see ordinary playback. A null clip is noted as an empty name: it keeps
    // its place in the list but matches none of the clip constants.
    Engine::Audio::VoiceId Play(const std::shared_ptr<const Engine::Audio::AudioClip>& clip, bool loop,
                                float volume) override {
        played.push_back(clip ? clip->Name() : std::string());
        return HeadlessAudioBackend::Play(clip, loop, volume);
    }
    // Counts starts since the mixer was made, looped or not. The list is not cleared between
    // steps, so a check on one step compares with an earlier count or expects the running total.
    int Count(const std::string& clip) const {
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }
    std::vector<std::string> played;
};

// Reads the amount held at the moment of the call. The tests take it before and after an action
// and compare the difference, which keeps them independent of what the player starts with.
int Amount(::Core::Items::ItemManager& items, const ::Core::Interface::Items::ItemReference& item) {
    return items.Get<::Core::Items::ConsumablePack>(item)->Amount();
}

// Finds the first component of the type whose object is alive and active in the whole hierarchy.
// An object under a hidden parent therefore counts as not shown. Null means none yet, which lets
// callers poll it from a stepping condition.
template <class T>
std::shared_ptr<T> Shown() {
    for (auto& found : Engine::Scene::SceneManager::Instance().FindObjectsOfType<T>())
        if (Engine::Scene::IsAlive(found) && found->GetGameObject()->ActiveInHierarchy()) return found;
    return nullptr;
}

// Builds a fresh config on each call, so tests do not share one. The reference is set by hand
// after parsing because it also carries a name, which the JSON does not hold.
std::shared_ptr<BattlepassGlobalConfig> Pass() {
    auto config = BattlepassGlobalConfig::FromJson(PassJson);
    if (config) config->SetReference(BattlepassReference(Guid, "GlobalSeason"));
    return config;
}

// The catalog's pass runs as the game's, with 120 points: the third level is worked towards.
std::shared_ptr<BattlepassGlobalModel> RunPass(ComposedGame& play, const std::function<void()>& step) {
    auto manager = play.Get<BattlepassGlobalManager>();
    std::shared_ptr<BattlepassGlobalModel> model;
    // The condition assigns the model on each poll, so the variable holds the manager's latest one
    // when the wait ends.
    Engine::Runtime::StepUntil(
        [&] { return (model = manager->Model()) && model->Status() == BattlepassStatus::Active; }, step);
    if (!model) return nullptr;
    auto items = play.Get<::Core::Items::ItemManager>();
    // With levels at 0, 100, 250 and 450, 120 points reach the first two levels and leave 20 of
    // the 150 points towards the third.
    items->Apply(std::make_shared<::Core::Items::Transaction>(
        ::Core::Interface::Items::TransactionType::Game,
        std::make_shared<::Core::Items::ConsumablePack>(::Core::Interface::Items::ItemReference(ScoreGuid),
                                                        120),
        "test"));
    return model;
}

// The home HUD shows the pass's widget, which plays the points gained since the last home
// screen and opens the main screen (which the first home visit has opened by itself); there the grid shows
// its reached cells ready, the paid line locked, and a tap pays a cell once.
TEST(BattlepassGlobalTest, TheWidgetOpensTheMainScreenWhereACellIsClaimed) {
    auto mixer = std::make_shared<PlayedClips>();
    ComposedGame play("battlepass-global", mixer);
    // Added before the first step of the loop, so that the manager finds the pass when the game
    // starts running.
    play.Get<BattlepassCatalog>()->Battlepass().push_back(Pass());
    auto model = RunPass(play, [&] { play.loop.Step(); });
    ASSERT_NE(model, nullptr) << "the pass did not run";
    EXPECT_NE(play.Get<BattlepassGlobalManager>()->GetWidget(), nullptr);

    play.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    ASSERT_TRUE(play.loop.StepUntil(
        [&] { return play.game->StateName() == "MetaState" && !play.game->InTransition(); }));
    // Never shown yet: the home state queues the screen by itself, beside the day's first daily
    // reward window; each is closed as it shows, in whichever order the queue runs them.
    std::string source;
    // Remembers that the daily window came at all. Without it the wait could end before that
    // window had been queued, and it would then open over the later steps.
    bool daily = false;
    // The condition does the closing itself, once per frame, because the order of the windows is
    // not fixed. It ends only when both the pass's screen and the daily window have been seen and
    // neither is open any more.
    ASSERT_TRUE(play.loop.StepUntil([&] {
        // The development server's sprint introduces itself on the same visit.
        if (auto sprint = OpenWindow<::Game::Tournaments::Sprints::SprintsWelcomeWindow>())
            sprint->OnCloseClick();
        if (auto window = OpenWindow<::Game::DailyReward::DailyRewardWindow>()) {
            daily = true;
            window->OnCloseClick();
        }
        if (auto screen = OpenWindow<BattlepassMainScreen>()) {
            // Read before the close. A filled source also serves as the flag that the screen has
            // been seen.
            source = screen->Model()->Source();
            screen->OnCloseClick();
        }
        return daily && !source.empty() && !OpenWindow<BattlepassMainScreen>() &&
               !OpenWindow<::Game::DailyReward::DailyRewardWindow>();
    })) << "the pass did not open by itself";
    EXPECT_EQ(source, "auto");
    // The level at which the screen showed itself is stored. The same value is checked again after
    // the widget's tap, to prove that opening by hand leaves it alone.
    EXPECT_EQ(model->Data()->LevelAutoShow(), 3);
    EXPECT_NE(model->Record()->DisplayTimestamp(), 0);
    std::shared_ptr<BattlepassMainScreen> screen;

    std::shared_ptr<BattlepassWidget> widget;
    // The fill is 20 / 150, about 0.133, hence the narrow range instead of an exact float. The
    // badge and fill reach these values only after the widget has played its gain, so they are
    // polled.
    ASSERT_TRUE(play.loop.StepUntil([&] {
        widget = Shown<BattlepassWidget>();
        return widget && widget->Badge() == "3" && widget->Fill() > 0.13f && widget->Fill() < 0.14f;
    })) << "the home HUD shows no played widget";
    EXPECT_EQ(widget->State(), BattlepassWidget::ACTIVE_STATE);
    // The widget keeps its own record of the points it has already played. Once that equals the
    // 120 held, the next home visit has no gain left to play.
    EXPECT_EQ(model->Data()->WidgetVisualScore(), 120);

    widget->OnClick();
    ASSERT_TRUE(play.loop.StepUntil([&] { return (screen = OpenWindow<BattlepassMainScreen>()) != nullptr; }))
        << "the widget opened no main screen";
    EXPECT_EQ(screen->Model()->Source(), "widget");
    EXPECT_EQ(model->Data()->LevelAutoShow(), 3) << "opened by hand";
    // The first screen was closed before it played: the points since then play now.
    auto hud = std::dynamic_pointer_cast<::Core::UI::HUDManager>(
        play.game->Project()->Resolve<::Core::Interface::GameState::IHUDManager>());
    ASSERT_NE(hud, nullptr);
    // The screen's opening animation has to finish before its texts and cells are read, because
    // they follow the points as they play.
    ASSERT_TRUE(play.loop.StepUntil([&] { return screen->Playing().IsCompleted(); }));
    EXPECT_EQ(hud->Visibility(), 0) << "the home HUD hides under the screen";
    // Going from 0 to 120 crosses the level at 100, so the bar fills once completely and then
    // again up to 20 of 150. That makes at least two starts of the clip.
    EXPECT_GE(mixer->Count(FillClip), 2) << "a whole fill and the part of the level in progress";
    // The season's countdown, and the level bar's tooltip in the shipped words.
    const auto format = [](std::int64_t seconds) {
        return ::Core::Common::Time::Format(seconds, ::Core::Common::TimeFormat::d_h_m_s_short, " ");
    };
    // The label may have been written just before the countdown dropped by a second, so the value
    // one second higher is accepted too.
    EXPECT_TRUE(screen->TimerText() == format(model->Countdown()) ||
                screen->TimerText() == format(model->Countdown() + 1))
        << screen->TimerText();
    screen->OnProgressBarClick();
    std::string tooltip;
    // The tooltip and its text component may take some frames to appear. The text is copied out
    // inside the condition, so the checks below do not depend on the tooltip still being there.
    ASSERT_TRUE(play.loop.StepUntil([&] {
        auto line = Shown<::Core::UI::TooltipContentText>();
        auto text = line ? line->GetGameObject()->GetComponentInChildren<Engine::UI::Text>() : nullptr;
        if (text) tooltip = text->GetText();
        return !tooltip.empty();
    })) << "the level bar showed no tooltip";
    EXPECT_TRUE(tooltip.starts_with("Win levels to earn season points")) << tooltip;
    // The level shown is the one being worked towards, not the last one reached: 100 is passed and
    // 250 is not, which gives the third.
    EXPECT_EQ(screen->LevelText(), "3");
    // Both numbers count from the level already reached: 120 - 100 = 20 and 250 - 100 = 150.
    EXPECT_EQ(screen->ProgressText(), "20/150");
    EXPECT_EQ(screen->PassKey(), BattlepassMainScreen::ActivateKey);
    ASSERT_EQ(screen->Cells().size(), 8u) << "four levels of a free and a paid cell";
    std::vector<std::string> states;
    for (const auto& cell : screen->Cells()) states.push_back(cell->State());
    // Cells run level by level, free before paid, so the index is twice the level plus one for the
    // paid line. At 120 points the free cells 0 and 2 are ready and 4 and 6 are not reached, while
    // the paid ones read notBought whatever their level.
    EXPECT_EQ(states, (std::vector<std::string>{"ready", "notBought", "ready", "notBought", "notReached",
                                                "notBought", "notReached", "notBought"}));
    // The screen has its own record of points played, separate from the widget's. It catches up
    // with the score once the animation is over.
    EXPECT_EQ(model->Data()->VisualScore(), 120);

    auto items = play.Get<::Core::Items::ItemManager>();
    const auto coins = play.Get<::Core::Items::ItemConfig>()->Soft;
    // Taken before the claim, so the check at the end measures only what the taps below have paid.
    const int before = Amount(*items, coins);
    EXPECT_TRUE(play.loop.StepUntil([&] { return mixer->Count(LevelUpClip) == 1; }))
        << "the level reached sounds once";
    const int levelUps = mixer->Count(LevelUpClip);
    // Cell 2 is the free cell of the second level, worth 22 coins. The click returns true only
    // when it pays, which the refused taps below rely on.
    EXPECT_TRUE(screen->Cells()[2]->OnClick());
    EXPECT_EQ(screen->Cells()[2]->State(), "claimed");
    EXPECT_TRUE(play.loop.StepUntil([&] { return mixer->Count(ClaimClip) == 1; })) << "the claim's sound";
    EXPECT_FALSE(screen->Cells()[2]->OnClick()) << "paid once";
    EXPECT_EQ(mixer->Count(LevelUpClip), levelUps) << "no level reached since it opened";
    EXPECT_FALSE(screen->Cells()[1]->OnClick()) << "the paid line is not bought";
    // Exactly one payment of 22: neither the second tap on the claimed cell nor the tap on the
    // locked paid cell has added coins.
    EXPECT_EQ(Amount(*items, coins), before + 22);

    screen->OnCloseClick();
    // Closing takes some frames, and the HUD's visibility is read only after the window is gone.
    ASSERT_TRUE(play.loop.StepUntil([&] { return OpenWindow<BattlepassMainScreen>() == nullptr; }));
    EXPECT_EQ(hud->Visibility(), 1) << "the home HUD is back";
    hud.reset();

    // Its notification producer is the scheduler's.
    bool produced = false;
    // The project may hold several producers behind the same interface, so the pass's one is
    // recognised by its concrete type.
    for (const auto& producer :
         play.game->Project()->ResolveAll<::Core::Interface::Notifications::INotificationProducer>())
        if (std::dynamic_pointer_cast<BattlepassNotificationProducer>(producer)) produced = true;
    EXPECT_TRUE(produced);
    screen.reset();
    widget.reset();
    // The timelapse is set through a static call and so outlasts the composed game. Zero leaves no
    // shifted clock to the tests that run after this one.
    Core::Common::TimeMachine::SetTimelapse(0);
}

// The main screen's pass button opens the pass's offer, registered because no tier is held;
// the basic tier bought through the sandbox store is granted on its screen, and the offer stays
// open for the next tier.
TEST(BattlepassGlobalTest, ThePassButtonSellsATierThroughTheStoreAndTheOfferStaysOpen) {
    ComposedGame play("battlepass-sold");
    auto config = BattlepassGlobalConfig::FromJson(SoldPassJson);
    ASSERT_NE(config, nullptr);
    // The reference repeats the one in SoldPassJson, this time with a name of its own.
    config->SetReference(BattlepassReference("ba770000000040000000000000000021", "SoldSeason"));
    play.Get<BattlepassCatalog>()->Battlepass().push_back(config);
    auto manager = play.Get<BattlepassGlobalManager>();
    std::shared_ptr<BattlepassGlobalModel> model;
    // This pass needs no points, so it waits for the active model directly instead of going
    // through RunPass.
    ASSERT_TRUE(play.loop.StepUntil(
        [&] { return (model = manager->Model()) && model->Status() == BattlepassStatus::Active; }));
    auto offers = play.Get<::Game::Offers::OfferManager>();
    std::shared_ptr<BattlepassGlobalOfferModel> offer;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        // The offer is registered under the pass's own id, which is how the two are matched.
        // Registration may come some frames after the pass turns active.
        return (offer = offers->TryGet<BattlepassGlobalOfferModel>(model->ID())) != nullptr;
    })) << "no tier held: the offer registers";

    // The pass does not display itself here, but the day's other windows do. They are cleared
    // first so that the screen asked for next is not left waiting behind them.
    ASSERT_TRUE(play.EnterHomeAndCloseTheDaysWindows());
    model->Show("test");
    std::shared_ptr<BattlepassMainScreen> screen;
    ASSERT_TRUE(
        play.loop.StepUntil([&] { return (screen = OpenWindow<BattlepassMainScreen>()) != nullptr; }));
    EXPECT_EQ(screen->PassKey(), BattlepassMainScreen::ActivateKey);
    screen->OnPassClick();
    std::shared_ptr<::Game::Offers::OfferWindow> window;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        return (window = OpenWindow<::Game::Offers::OfferWindow>()) != nullptr;
    })) << "the pass button opened no offer";
    // The wait accepts any offer window, and this cast then proves that it is the pass's own kind.
    EXPECT_NE(std::dynamic_pointer_cast<BattlepassOfferWindow>(window), nullptr);
    // Views are looked up by the product id given in the offer's JSON, so the id there and here
    // must stay equal.
    auto view = window->ProductView("coins_small");
    ASSERT_NE(view, nullptr);
    // Invokes the button's own click event, so the purchase runs through the same handlers as a
    // tap.
    view->BuyButton()->OnClick().Invoke();
    view.reset();
    std::shared_ptr<::Core::Rewards::RewardScreen> reward;
    // Reward screens are searched by type and filtered by their own shown flag, since one may
    // exist in the scene without being on show.
    ASSERT_TRUE(play.loop.StepUntil([&] {
        for (auto& each :
             Engine::Scene::SceneManager::Instance().FindObjectsOfType<::Core::Rewards::RewardScreen>())
            if (each->Shown()) reward = each;
        return reward != nullptr;
    })) << "the purchase showed no reward screen";
    // Taking the reward closes the purchase flow, and the tier is checked only after it. The
    // product grants the permanent item listed under the pass's PassItems, and holding that item
    // is what makes the pass partly activated.
    reward->Take();
    reward.reset();
    ASSERT_TRUE(play.loop.StepUntil([&] { return model->IsPartlyActivated(); }))
        << "the tier was not granted";
    EXPECT_FALSE(offer->IsFulfill()) << "the offer stays open for the next tier";
    // The purchase is recorded by product id although the offer is not fulfilled, so the two facts
    // are kept apart.
    EXPECT_EQ(offer->Record()->Purchases(), (std::vector<std::string>{"coins_small"}));
    window.reset();
    screen.reset();
    offer.reset();
    Core::Common::TimeMachine::SetTimelapse(0);
}

// Under the staging addresses the development server's campaign brings the game's pass: it
// runs under the campaign's id and calendar, opens its screen by itself at the first home
// visit, sits on the home HUD, and its offer follows the campaign's clock. A level reached
// sounds when the screen opens again, the ad cell pays after the ad-mediation stand-in's
// rewarded ad, with the claim sound, and the paid line opens once the basic tier, bought
// through the sandbox store, is held.
TEST(BattlepassGlobalTest, UnderStagingTheShippedCampaignsPassRunsOnTheHome) {
    // Declared before the game so that it is destroyed after it: the server stays up for as long
    // as the game may still send requests.
    Apps::Game::Composition::Testing::ServerRun run("battlepass-staging");
    const int port = run.server->Port();
    auto mixer = std::make_shared<PlayedClips>();
    // The third argument is a callable that yields the server addresses. Its true selects staging
    // on the local port, where the production test passes false.
    ComposedGame play("battlepass-staging", mixer,
                      [&] { return Apps::Game::Composition::Testing::ShippedServersOn(port, true); });
    auto manager = play.Get<BattlepassGlobalManager>();
    std::shared_ptr<BattlepassGlobalModel> model;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        return (model = manager->Model()) && model->Status() == BattlepassStatus::Active;
    })) << "the campaign brought no pass";
    // No pass is added by hand in this test, so this id can only have come from the campaign.
    EXPECT_EQ(model->ID(), "season_pass_1");
    ASSERT_NE(model->GlobalConfig(), nullptr);
    EXPECT_GT(model->Countdown(), 0);
    EXPECT_FALSE(model->IsPartlyActivated());
    auto offers = play.Get<::Game::Offers::OfferManager>();
    std::shared_ptr<BattlepassGlobalOfferModel> offer;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        return (offer = offers->TryGet<BattlepassGlobalOfferModel>(model->ID())) != nullptr;
    })) << "no tier held: the offer registers";
    ASSERT_NE(offer->Timer(), nullptr);
    // Both countdowns are read one after the other and may fall on different sides of a tick,
    // hence the two seconds of tolerance.
    EXPECT_NEAR(static_cast<double>(offer->Timer()->Countdown()), static_cast<double>(model->Countdown()),
                2.0)
        << "the offer ends with the campaign";

    // The pass's screen opens by itself at home among the day's windows: read as it shows.
    std::string source;
    std::vector<std::string> cells;
    // The callback can meet the same screen on several frames. Once source is filled the later
    // calls return at once, so cells holds one set of states and no repeats.
    ASSERT_TRUE(play.EnterHomeAndCloseTheDaysWindows([&] {
        auto shown = OpenWindow<BattlepassMainScreen>();
        if (!shown || !source.empty()) return;
        source = shown->Model()->Source();
        for (const auto& cell : shown->Cells()) cells.push_back(cell->State());
    }));
    EXPECT_EQ(source, "auto") << "the pass opened by itself";
    // Guards the two index reads below. Cell 0 is the first level's free cell and cell 1 its paid
    // neighbour.
    ASSERT_GE(cells.size(), 2u);
    EXPECT_EQ(cells[0], "ready");
    EXPECT_EQ(cells[1], "notBought");
    std::shared_ptr<BattlepassMainScreen> screen;

    std::shared_ptr<BattlepassWidget> widget;
    ASSERT_TRUE(play.loop.StepUntil([&] { return (widget = Shown<BattlepassWidget>()) != nullptr; }))
        << "the home HUD shows no pass";
    EXPECT_EQ(widget->State(), BattlepassWidget::ACTIVE_STATE);
    // Shows that the automatic opening made no level sound, so the count of one expected later
    // belongs to the points granted next.
    EXPECT_EQ(mixer->Count(LevelUpClip), 0) << "no level reached yet";
    // Four levels won: the second level of the pass.
    auto items = play.Get<::Core::Items::ItemManager>();
    // A transaction stands in for playing the levels. The item is the campaign's score item, which
    // differs from the one in PassJson.
    items->Apply(std::make_shared<::Core::Items::Transaction>(
        ::Core::Interface::Items::TransactionType::Game,
        std::make_shared<::Core::Items::ConsumablePack>(
            ::Core::Interface::Items::ItemReference("ba775c00000040000000000000000b04"), 100),
        "test"));
    widget->OnClick();
    ASSERT_TRUE(play.loop.StepUntil([&] { return (screen = OpenWindow<BattlepassMainScreen>()) != nullptr; }))
        << "the widget opened no main screen";
    EXPECT_EQ(screen->Model()->Source(), "widget");
    EXPECT_TRUE(play.loop.StepUntil([&] { return mixer->Count(LevelUpClip) == 1; })) << "a level reached";
    EXPECT_FALSE(screen->Cells()[1]->OnClick()) << "the paid line waits for the pass";
    // The info button opens the campaign's rules over the screen.
    screen->OnInfoClick();
    std::shared_ptr<BattlepassInfoWindow> info;
    ASSERT_TRUE(play.loop.StepUntil([&] { return (info = OpenWindow<BattlepassInfoWindow>()) != nullptr; }))
        << "the info button opened nothing";
    info->OnCloseClick();
    info.reset();
    // The info window has to be gone before the cells beneath it are used.
    ASSERT_TRUE(play.loop.StepUntil([&] { return OpenWindow<BattlepassInfoWindow>() == nullptr; }));

    // The second level's free cell is paid by a rewarded ad, once, even when the screen has
    // closed while the ad played.
    const auto hard = play.Get<::Core::Items::ItemConfig>()->Hard;
    // The balance before the ad. Both the payout and the later refused tap are measured against
    // it.
    const int gems = Amount(*items, hard);
    EXPECT_EQ(screen->Cells()[2]->State(), BattlepassCellView::ADS);
    auto mediation = play.Get<Engine::Sdk::AdMediation>();
    // The ad loads over some frames, so the tap waits until one is ready to show.
    ASSERT_TRUE(play.loop.StepUntil([&] { return mediation->IsAdReady("rewarded_main"); }));
    // False means nothing has been paid yet, not that the tap was ignored: the next check finds an
    // ad on show.
    EXPECT_FALSE(screen->Cells()[2]->OnClick()) << "the ad plays first";
    ASSERT_TRUE(mediation->ShowingAd().has_value());
    // Closes the screen and drops the test's own reference while the ad is still up, so the payout
    // cannot depend on the cell's view being there.
    screen->OnCloseClick();
    screen.reset();
    // Both parts are needed: the ad must have gone and the balance must stand at exactly five
    // more, so a double payout would fail the wait as well.
    ASSERT_TRUE(play.loop.StepUntil([&] {
        return !mediation->ShowingAd() && Amount(*items, hard) == gems + 5;
    })) << "the watched ad paid nothing";
    widget->OnClick();
    ASSERT_TRUE(
        play.loop.StepUntil([&] { return (screen = OpenWindow<BattlepassMainScreen>()) != nullptr; }));
    // A newly opened screen reads the cell as claimed, so the claim was kept in the pass and not
    // only in the closed view.
    EXPECT_EQ(screen->Cells()[2]->State(), BattlepassCellView::CLAIMED);
    EXPECT_FALSE(screen->Cells()[2]->OnClick()) << "claimed once";
    EXPECT_EQ(Amount(*items, hard), gems + 5);

    screen->OnPassClick();
    std::shared_ptr<BattlepassOfferWindow> window;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        return (window = OpenWindow<BattlepassOfferWindow>()) != nullptr;
    })) << "the pass button opened no offer";
    EXPECT_EQ(window->State(), BattlepassOfferWindow::ACTIVE_STATE);
    auto basic = window->ProductView("battlepass_basic");
    ASSERT_NE(basic, nullptr);
    // The tiers' rows: the basic one's lives, the gold one's raised lives cap and tokens.
    auto basicRow = std::dynamic_pointer_cast<BattlepassBasicOfferView>(basic);
    ASSERT_NE(basicRow, nullptr) << "the campaign names the basic tier's row";
    EXPECT_EQ(basicRow->State(), BattlepassBasicOfferView::LIVES_STATE);
    EXPECT_EQ(basicRow->LivesCount(), "+5");
    EXPECT_EQ(basicRow->TokensCount(), "") << "lives are shown instead";
    basicRow.reset();
    auto goldRow = std::dynamic_pointer_cast<BattlepassGoldOfferView>(window->ProductView("battlepass_gold"));
    ASSERT_NE(goldRow, nullptr) << "the campaign names the gold tier's row";
    // The row shows the lives cap before and after the purchase. The rise from 5 to 7 is the +2
    // checked on the lives manager at the end.
    EXPECT_EQ(goldRow->InitialCap(), "5");
    EXPECT_EQ(goldRow->FinalCap(), "7");
    EXPECT_EQ(goldRow->RewardsCount(), "150");
    goldRow.reset();
    // Each tier's goods show their lives: those held after the basic tier, the cap after the gold.
    std::shared_ptr<BattlepassLivesCapBundleItemView> livesHeld;
    std::shared_ptr<BattlepassLivesCapBundleRewardView> capRaised;
    // The lives texts are filled in some time after the views appear, so the wait asks for
    // non-empty texts as well as for the views.
    ASSERT_TRUE(play.loop.StepUntil([&] {
        livesHeld = Shown<BattlepassLivesCapBundleItemView>();
        capRaised = Shown<BattlepassLivesCapBundleRewardView>();
        return livesHeld && capRaised && !livesHeld->FinalLives().empty() && !capRaised->FinalLives().empty();
    })) << "the tiers' rows show no lives among their goods";
    // The basic row promises +5 lives, so a final 10 means five are held before the purchase. The
    // cap view next to it shows 7, the same as the gold row's final cap.
    EXPECT_EQ(livesHeld->FinalLives(), "10");
    EXPECT_EQ(capRaised->FinalLives(), "7");
    livesHeld.reset();
    capRaised.reset();
    basic->BuyButton()->OnClick().Invoke();
    basic.reset();
    std::shared_ptr<::Core::Rewards::RewardScreen> reward;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        for (auto& each :
             Engine::Scene::SceneManager::Instance().FindObjectsOfType<::Core::Rewards::RewardScreen>())
            if (each->Shown()) reward = each;
        return reward != nullptr;
    })) << "the purchase showed no reward screen";
    EXPECT_EQ(reward->Model()->ViewAddress(), "Battlepass/RewardScreen") << "the campaign's reward window";
    EXPECT_EQ(reward->Model()->Notice, "battlepass.offer.reward.desc");
    reward->Take();
    reward.reset();
    // Polled because the tier is granted after the reward is taken, not inside that call.
    ASSERT_TRUE(play.loop.StepUntil([&] { return model->IsPartlyActivated(); }))
        << "the tier was not granted";
    EXPECT_FALSE(model->IsFullActivated());
    int paidReady = 0;
    // A cell counts as paid when its line carries a requirement. The state comes from the model
    // and not from the screen, whose paid column may still be waiting to play its unlocking.
    for (const auto& cell : model->Rewards())
        if (cell->Line() && cell->Line()->Requirement() &&
            model->GetStatus(*cell) == BattlepassRewardItemStatus::Available)
            ++paidReady;
    // The screen under the offer unlocks its paid column once the reward screen has gone.
    EXPECT_TRUE(play.loop.StepUntil([&] {
        return model->Data()->PaidVisual() && screen->Cells()[1]->State() != BattlepassCellView::NOT_BOUGHT;
    })) << "the paid column stayed locked";
    EXPECT_EQ(screen->PassKey(), BattlepassMainScreen::UpgradeKey);
    // 100 points granted earlier plus the 50 that come with the basic tier.
    EXPECT_EQ(model->GetScore(), 150) << "the tier's 50 tokens";
    EXPECT_EQ(paidReady, 2) << "the paid line opens with the pass, up to the level reached";
    window->OnCloseClick();
    // Waits on the base type, so no offer window of another kind may remain open either before the
    // shop is shown.
    ASSERT_TRUE(play.loop.StepUntil([&] { return OpenWindow<::Game::Offers::OfferWindow>() == nullptr; }));
    window.reset();

    // The shop's pass button opens the offer again, the basic tier now sold out.
    play.Get<::Game::Interface::Bank::IBankManager>()->Show("test");
    std::shared_ptr<BattlepassPurchaseHelper> shopButton;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        return (shopButton = Shown<BattlepassPurchaseHelper>()) != nullptr;
    })) << "the shop shows no pass button";
    EXPECT_TRUE(shopButton->Display());
    shopButton.reset();
    std::shared_ptr<BattlepassOfferWindow> again;
    ASSERT_TRUE(
        play.loop.StepUntil([&] { return (again = OpenWindow<BattlepassOfferWindow>()) != nullptr; }));
    // With the basic tier held the window changes state as a whole, yet the gold product can still
    // be bought from it.
    EXPECT_EQ(again->State(), BattlepassOfferWindow::SOLD_OUT_STATE);
    // The gold tier bought next: its reward screen tells the raised lives cap.
    again->ProductView("battlepass_gold")->BuyButton()->OnClick().Invoke();
    std::shared_ptr<BattlepassLivesCapRewardEntryView> capLine;
    // Searches again for a shown reward screen. The extra filters on taken and active skip the
    // basic tier's one, which would otherwise be picked up and taken a second time.
    ASSERT_TRUE(play.loop.StepUntil([&] {
        for (auto& each :
             Engine::Scene::SceneManager::Instance().FindObjectsOfType<::Core::Rewards::RewardScreen>())
            // The basic tier's screen, taken and closing, still reads as shown.
            if (each->Shown() && !each->Taken() && each->GetGameObject()->ActiveInHierarchy()) reward = each;
        capLine = Shown<BattlepassLivesCapRewardEntryView>();
        return reward && capLine && !capLine->FinalLives().empty();
    })) << "the gold tier's reward screen shows no lives cap";
    EXPECT_EQ(capLine->InitialLives(), "5");
    EXPECT_EQ(capLine->FinalLives(), "7");
    capLine.reset();
    // Taken, the screen closes and the gold tier is granted once: the full pass, its tokens
    // and the raised cap.
    const int scoreBefore = model->GetScore();
    auto lives = play.Get<::Game::Interface::Lives::ILivesManager>();
    const int capBefore = lives->MaximumLives();
    reward->Take();
    // Only a weak reference is kept, so the test does not itself hold the closing screen in
    // memory.
    std::weak_ptr<::Core::Rewards::RewardScreen> taken = reward;
    reward.reset();
    ASSERT_TRUE(play.loop.StepUntil([&] {
        auto left = taken.lock();
        // The screen counts as closed in three cases: its memory is released, the object is
        // destroyed while something still refers to it, or it is alive but inactive.
        const bool closed =
            !left || !Engine::Scene::IsAlive(left) || !left->GetGameObject()->ActiveInHierarchy();
        return closed && model->IsFullActivated();
    })) << "the gold tier's reward screen stayed open or granted nothing";
    // Ten further frames give a repeated grant time to arrive, which the exact sums below would
    // then reveal.
    play.loop.StepFrames(10);
    EXPECT_EQ(model->GetScore(), scoreBefore + 150) << "the gold tier's 150 tokens, once";
    EXPECT_EQ(lives->MaximumLives(), capBefore + 2) << "the lives cap raised once";
    // The list keeps the order of buying, basic before gold, and has no duplicates.
    EXPECT_EQ(offer->Record()->Purchases(),
              (std::vector<std::string>{"battlepass_basic", "battlepass_gold"}));
    reward.reset();
    again.reset();
    screen.reset();
    widget.reset();
    offer.reset();
    Core::Common::TimeMachine::SetTimelapse(0);
}

// Under the production addresses, empty as shipped, the game asks no live-ops server and
// runs no pass.
TEST(BattlepassGlobalTest, UnderProductionNoPassRuns) {
    Apps::Game::Composition::Testing::ServerRun run("battlepass-production");
    const int port = run.server->Port();
    // No mixer is passed, since no sound is checked here.
    ComposedGame play("battlepass-production", nullptr,
                      [&] { return Apps::Game::Composition::Testing::ShippedServersOn(port, false); });
    ASSERT_TRUE(play.EnterHomeAndCloseTheDaysWindows());
    // An absence cannot be waited for, so a fixed number of frames gives a pass the chance to turn
    // up before the checks say that none did.
    play.loop.StepFrames(30);
    EXPECT_EQ(play.Get<BattlepassGlobalManager>()->Model(), nullptr);
    EXPECT_EQ(Shown<BattlepassWidget>(), nullptr);
    // The shop has no pass button, and one made by hand does nothing.
    play.Get<::Game::Interface::Bank::IBankManager>()->Show("test");
    play.loop.StepFrames(10);
    EXPECT_EQ(Shown<BattlepassPurchaseHelper>(), nullptr);
    // Builds the shop's button outside the shop, to check that it copes with a manager whose model
    // is null.
    auto object = Engine::Scene::GameObject::CreateUI("ShopButton");
    auto helper = object->AddComponent<BattlepassPurchaseHelper>();
    helper->SetManager(play.Get<BattlepassGlobalManager>());
    // False reports that nothing was opened. The frames that follow confirm that no offer window
    // appears later either.
    EXPECT_FALSE(helper->Display());
    play.loop.StepFrames(5);
    EXPECT_EQ(OpenWindow<::Game::Offers::OfferWindow>(), nullptr);
    // The component's reference is dropped before the object that owns it is destroyed.
    helper.reset();
    Engine::Scene::Destroy(object);
    EXPECT_EQ(play.log.Count("[DevServer] POST /liveops/manifest"), 0);
    // Wider than the count above: no log line may start with the server's tag, whatever the
    // request.
    for (const auto& line : play.log.Texts()) EXPECT_FALSE(line.starts_with("[DevServer]")) << line;
}

// Whether the frame holds a patch of that colour: a cell's or a bar's face, wherever the
// layout puts it.
bool Holds(const Engine::Testing::Frame& shot, const char* hex) {
    const auto colour = Engine::Render::Rgba8::FromHex(hex);
    for (int y = 0; y < 960; y += 2)
        for (int x = 0; x < 540; x += 2)
            if (Engine::Testing::Near(shot.At(x, y), colour, 6) &&
                Engine::Testing::Near(shot.At(x + 1, y + 1), colour, 6))
                return true;
    return false;
}

// The window draws the main screen with the level bar partly filled and ready, claimed and
// locked cells, and, closed, the home HUD with the pass's widget and its level badge.
TEST(BattlepassGlobalScreenshotTest, TheMainScreenAndTheWidgetAreDrawn) {
    // Chosen before anything is built, so the game starts with no saved progress. The path is put
    // back at the end of the test.
    Apps::Game::Composition::Testing::UseFreshDataFolder("battlepass-screenshot");
    Engine::Runtime::TestLoop loop;
    // The scene manager is one instance for the whole process, so objects left by earlier tests
    // are cleared before this game is built.
    Engine::Scene::SceneManager::Instance().Reset();
    // SDL reads these variables when its subsystems start, so they must be set before the host is
    // created. The dummy drivers allow a run without a display or a sound device.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto host = Apps::Game::Composition::Testing::ShippedHost(true);
    ASSERT_FALSE(host->Headless());
    auto game = Apps::Game::Composition::GameComposition::Build(nullptr, host->Audio());
    // Added between Build and Start, so the pass is already in the catalog when the game begins.
    game->Project()->Resolve<BattlepassCatalog>()->Battlepass().push_back(Pass());
    game->Start();
    // Frames are driven through the host here, since it also draws them. This is why the test
    // repeats the steps of RunPass, which needs a ComposedGame.
    const auto step = [&] { host->Step(); };
    auto manager = game->Project()->Resolve<BattlepassGlobalManager>();
    std::shared_ptr<BattlepassGlobalModel> model;
    ASSERT_TRUE(Engine::Runtime::StepUntil(
        [&] {
            // The manager's model is looked at only once the game reports that it has started,
            // thanks to the short circuit.
            return game->Started() && (model = manager->Model()) &&
                   model->Status() == BattlepassStatus::Active;
        },
        step));
    auto items = game->Project()->Resolve<::Core::Items::ItemManager>();
    items->Apply(std::make_shared<::Core::Items::Transaction>(
        ::Core::Interface::Items::TransactionType::Game,
        std::make_shared<::Core::Items::ConsumablePack>(::Core::Interface::Items::ItemReference(ScoreGuid),
                                                        120),
        "test"));
    game->Project()->Resolve<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    std::shared_ptr<BattlepassMainScreen> screen;
    // Only the daily window is closed. The pass's screen opens by itself and is kept for the
    // picture, which is taken once nothing else lies over it.
    ASSERT_TRUE(Engine::Runtime::StepUntil(
        [&] {
            if (auto window = OpenWindow<::Game::DailyReward::DailyRewardWindow>()) window->OnCloseClick();
            screen = OpenWindow<BattlepassMainScreen>();
            return screen && !OpenWindow<::Game::DailyReward::DailyRewardWindow>();
        },
        step));
    // Claims the first level's free cell, so that one frame holds all three kinds: cell 0 claimed,
    // cell 2 still ready and the paid ones locked.
    ASSERT_TRUE(screen->Cells()[0]->OnClick());
    // Some frames for the claim and the bar to settle before the picture is taken.
    for (int i = 0; i < 10; ++i) host->Step();
    auto shot = Engine::Testing::Capture(*host, "battlepass-main.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    EXPECT_TRUE(Holds(shot, "#FFC83D")) << "a ready cell and the bar's fill";
    EXPECT_TRUE(Holds(shot, "#D5D8E3")) << "the claimed cell, muted";
    EXPECT_TRUE(Holds(shot, "#B8BCCF")) << "a locked paid cell";
    EXPECT_TRUE(Holds(shot, "#2E2878")) << "the unfilled part of the bar";

    screen->OnCloseClick();
    screen.reset();
    auto queue = game->Project()->Resolve<::Core::ActionQueue::ActionQueue>();
    // The home is ready for its picture when the queue is neither held nor draining, no window is
    // left and the widget has played up to its badge. Checking the windows alone could end the
    // wait between two queued ones.
    ASSERT_TRUE(Engine::Runtime::StepUntil(
        [&] {
            // The day's daily reward window may come after the pass's screen: the visit's queue
            // has run out first.
            if (auto window = OpenWindow<::Game::DailyReward::DailyRewardWindow>()) window->OnCloseClick();
            auto widget = Shown<BattlepassWidget>();
            return !queue->IsHeld() && !queue->IsDraining() && !OpenWindow<BattlepassMainScreen>() &&
                   !OpenWindow<::Game::DailyReward::DailyRewardWindow>() &&
                   !FirstOfType<::Game::DailyReward::DailyRewardWindow>() && widget && widget->Badge() == "3";
        },
        step));
    for (int i = 0; i < 10; ++i) host->Step();
    auto home = Engine::Testing::Capture(*host, "battlepass-home.png");
    ASSERT_TRUE(home.Valid());
    EXPECT_TRUE(Holds(home, "#FF8A3D")) << "the widget's face";
    EXPECT_TRUE(Holds(home, "#FFD23F")) << "its crown";
    // The claimed cell's colour was found in the first picture, so its absence here is a real sign
    // that the screen has gone.
    EXPECT_FALSE(Holds(home, "#D5D8E3")) << "the main screen is gone";

    // The test lets go of its references into the project before the game shuts down.
    queue.reset();
    model.reset();
    manager.reset();
    items.reset();
    // The quit event is raised first, so its listeners run while the game is still whole; Shutdown
    // follows.
    loop.Loop().Events().Quit.Invoke();
    game->Shutdown();
    // Undoes the folder chosen at the start, which like the timelapse is process-wide and would
    // carry over to later tests.
    Engine::Device::DataFolder::ResetPath();
    Core::Common::TimeMachine::SetTimelapse(0);
}

}  // namespace
