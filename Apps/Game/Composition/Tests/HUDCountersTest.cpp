// The HUDs' counters over the shipped content: the level's coins counter says what coins are
// for when tapped, gems, which no counter shows, land on the shop buttons, and the counters
// answer each of their items' landings.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/PositionTransactionContext.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/UI/ItemWidget.h"
#include "Core/Items/UI/ItemWidgetWithNotice.h"
#include "Core/UI/Base/UIManager.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Core/UI/Notices/TextNotice.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/HeadlessAudioBackend.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Game/HUD/CounterReactions.h"
#include "Game/HUD/HUDCounters.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Lives/LivesManager.h"
#include "Game/Meta/MetaHUD.h"

namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::FirstOfType;
using Apps::Game::Composition::Testing::Level;
using Apps::Game::Composition::Testing::LevelHUD;
using ::Game::HUD::HUDCounters;

// Where a flight of the item lands now, or null.
std::shared_ptr<Engine::Scene::Transform> LandingOf(const Core::Interface::Items::ItemReference& item) {
    // The out parameter is returned only when the lookup reports a hit; a miss gives null whatever
    // it left in it, so a comparison with a real transform then fails.
    Core::UI::AnchorManager::TransformPtr found;
    return Core::UI::AnchorManager::TryGetAnchor(item.AssetGUID(), found) ? found : nullptr;
}

// The texts of the notices on screen.
std::vector<std::string> Notices() {
    // Notices without a model or a locale are skipped, as the text is read through the locale.
    // Callers compare the whole list, so a second notice on screen at the same time counts as a
    // mismatch.
    std::vector<std::string> texts;
    for (auto& notice : Engine::Scene::SceneManager::Instance().FindObjectsOfType<Core::UI::TextNotice>())
        if (notice->Model() && notice->Locale()) texts.push_back(notice->Locale()->Target()->GetText());
    return texts;
}

// The clips the game plays, by name.
class PlayedClips final : public Engine::Audio::HeadlessAudioBackend {
public:
    // Records the clip's name before handing the call on to the headless backend, which still
    // supplies the voice id. A null clip is noted as an empty name, so it takes a place in the
    // list but matches no real clip.
    Engine::Audio::VoiceId Play(const std::shared_ptr<const Engine::Audio::AudioClip>& clip, bool loop,
                                float volume) override {
        played.push_back(clip ? clip->Name() : std::string());
        return HeadlessAudioBackend::Play(clip, loop, volume);
    }
    // Total since the backend was made. The list is not cleared between steps of a test, so a
    // caller takes the count before an action and subtracts it afterwards.
    long Count(const std::string& clip) const { return std::count(played.begin(), played.end(), clip); }

    std::vector<std::string> played;
};

// What a counter's icon went through, frame by frame.
struct Reactions {
    // Both numbers count entries into a state, not frames spent in it.
    int reacts = 0;
    int completes = 0;
    std::string last;

    // Call it once a frame. A count goes up only when the state differs from the one seen last:
    // frames showing React, React, Complete, Complete give one react and one complete. A state
    // entered and left between two calls goes unseen.
    void See(const Engine::Animation::Animator& animator) {
        const auto state = animator.GetCurrentAnimatorStateInfo(0).name;
        // With nothing seen yet the last state is an empty name, so an animator already reacting
        // at the first call counts as one react.
        if (state != last && state == ::Game::HUD::CounterReactions::ReactState) ++reacts;
        if (state != last && state == ::Game::HUD::CounterReactions::CompleteState) ++completes;
        last = state;
    }
};

// Coins and lives that fly to the home counters: landings clink and swell the icon, the last
// landing swells it once more; a spend flies nothing and the counter stays still.
TEST(HUDCountersTest, EachLandingOnACounterClinksAndSwellsItsIcon) {
    // The test keeps its own pointer to the backend it hands to the game, so it can read the
    // played clips while the game runs.
    auto mixer = std::make_shared<PlayedClips>();
    ComposedGame play("hud-counters-react", mixer);
    ASSERT_TRUE(play.loop.StepUntil([&] { return play.game->Started(); }));
    auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
    for (int level = 0; level < 10; ++level) progression->LevelWin(true);
    auto lives = play.Get<::Game::Lives::LivesManager>();
    lives->RecoverLives();
    play.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    // Both conditions matter: the state's name has to be the home state's and the transition into
    // it has to be over before the HUD is looked up.
    ASSERT_TRUE(play.loop.StepUntil(
        [&] { return play.game->StateName() == "MetaState" && !play.game->InTransition(); }));
    auto hud = FirstOfType<::Game::Meta::MetaHUD>();
    ASSERT_NE(hud, nullptr);
    // Finds the counter by the item's asset GUID, first match first. The last return spells out
    // the pointer type because a lambda with two returns needs the same type from both; a bare
    // nullptr would not compile.
    const auto counterOf = [&](const Core::Interface::Items::ItemReference& item) {
        for (auto& widget : hud->GetGameObject()->GetComponentsInChildren<Core::Items::UI::ItemWidget>(true))
            if (widget->Item().AssetGUID() == item.AssetGUID()) return widget;
        return std::shared_ptr<Core::Items::UI::ItemWidget>();
    };
    auto items = play.Get<Core::Items::ItemManager>();
    // Flights start from the position of the UI layer's canvas.
    const auto middle =
        play.Get<Core::UI::UIManager>()->GetCanvasTransform(Core::Interface::UI::UILayer::UI)->Position();
    const std::string clink = "Audio/PickUp.wav";

    // The amount is what is granted, not how many icons fly. The checks below branch on the number
    // of flights found at run time, not on which case is running.
    const struct {
        const char* name;
        Core::Interface::Items::ItemReference item;
        int amount;
    } cases[] = {{"coins", HUDCounters::Coins(), 100}, {"a life", HUDCounters::Lives(), 1}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        auto counter = counterOf(each.item);
        ASSERT_NE(counter, nullptr);
        auto animator = counter->Icon()->GetGameObject()->GetComponent<Engine::Animation::Animator>();
        ASSERT_NE(animator, nullptr) << "the icon answers landings";
        // Lives were recovered before coming home, so one is used up and lost first; the life
        // granted below then fills a gap.
        if (each.item == HUDCounters::Lives()) {
            lives->ConsumeLives();
            lives->ForfeitLives();
        }
        // Taken anew for each case, because the clinks of the coins case are still in the list
        // when the life case runs.
        const long before = mixer->Count(clink);
        // Kept in a variable because the flights are read back from this context once the
        // transaction is applied.
        auto context = std::make_shared<Core::Items::PositionTransactionContext>(middle);
        ASSERT_TRUE(items->Apply(std::make_shared<Core::Items::Transaction>(
            Core::Interface::Items::TransactionType::Free,
            std::make_shared<Core::Items::ConsumablePack>(each.item, each.amount), "test", context)));
        // The flights must not be empty: the all-landed check below is true for an empty list and
        // would end the wait without anything having flown.
        const auto flights = context->GetAnimationSources(each.item);
        ASSERT_FALSE(flights.empty()) << "they fly";
        Reactions seen;
        int reactsInFlight = 0;
        const auto landed = [&] {
            return std::all_of(flights.begin(), flights.end(), [](const auto& f) { return f.IsCompleted(); });
        };
        // The order inside the wait matters. The animator is sampled first, then the reacts so far
        // are noted only while something is still in the air, so a react first seen once all have
        // landed does not count as one in flight. The wait ends when all have landed and a
        // complete has been seen.
        EXPECT_TRUE(play.loop.StepUntil([&] {
            seen.See(*animator);
            if (!landed()) reactsInFlight = seen.reacts;
            return landed() && seen.completes > 0;
        }));
        // Completes are counted from the start of the flights, so one played for an earlier
        // landing as well would make this two.
        EXPECT_EQ(seen.completes, 1) << "once, after the last landing";
        const long clinks = mixer->Count(clink) - before;
        // A lone flight has no neighbour to share a clink with, so the count is exact, and no
        // react is demanded while others fly.
        if (flights.size() == 1) {
            EXPECT_EQ(clinks, 1);
        } else {
            // Landings in a row swell the icon as they come; the mixer lets a clink restart only
            // after a while, so close landings share one.
            EXPECT_GE(reactsInFlight, 1) << "the icon swells while the rest are still flying";
            EXPECT_GE(clinks, 1);
            // With five flights, for example, one to five clinks pass and six do not.
            EXPECT_LE(clinks, static_cast<long>(flights.size()));
        }
    }

    // Coins spent fly nothing to the counter: no clink, no swell.
    auto coins = counterOf(HUDCounters::Coins());
    auto animator = coins->Icon()->GetGameObject()->GetComponent<Engine::Animation::Animator>();
    const long before = mixer->Count(clink);
    // A spend is the same kind of transaction with a negative amount. It still carries a position
    // context, so a lack of flights cannot be put down to a missing starting point.
    ASSERT_TRUE(items->Apply(std::make_shared<Core::Items::Transaction>(
        Core::Interface::Items::TransactionType::Free,
        std::make_shared<Core::Items::ConsumablePack>(HUDCounters::Coins(), -50), "test",
        std::make_shared<Core::Items::PositionTransactionContext>(middle))));
    // A fresh record counts whatever state it sees first, so the icon has to be at rest again by
    // now for the sum below to stay zero.
    Reactions seen;
    // Nothing happening gives no event to wait for, so a fixed 60 frames are watched, each sampled
    // before the step that follows it.
    for (int frame = 0; frame < 60; ++frame) {
        seen.See(*animator);
        play.loop.Step();
    }
    EXPECT_EQ(mixer->Count(clink), before);
    EXPECT_EQ(seen.reacts + seen.completes, 0);
}

// Moves the game to level 8, taps the coins counter once with coins and once without, then looks
// up where gems would land. The taps depend on their order: the first needs the coins that the
// second has to find gone.
TEST(HUDCountersTest, TheLevelsCoinsCounterSaysWhatCoinsAreForAndGemsLandOnItsShopButton) {
    ComposedGame play("hud-counters-level");
    // The level may not exist yet while the game starts, so it is checked for null before it is
    // asked whether it has started.
    ASSERT_TRUE(play.loop.StepUntil(
        [&] { return play.game->Started() && Level(*play.game) && Level(*play.game)->IsStarted(); }));
    // Level 8: no tutorial holds its HUD.
    auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
    // Seven wins from level 1 lead to level 8.
    for (int won = 0; won < 7; ++won) progression->LevelWin(false);
    play.Get<::Game::Lives::LivesManager>()->RecoverLives();  // as the wins would
    // Held weakly, so the test does not keep the old level alive after the game lets it go.
    std::weak_ptr<::Game::Quillon::QuillonGameplayManager> first = Level(*play.game);
    Apps::Game::Composition::Testing::EnterLevel(*play.game, progression->GroupLevelID());
    // The new level must differ from the first one, since the level being left has started as well
    // and could end the wait too early. If the old one is already gone, the lock gives null and
    // any started level passes.
    ASSERT_TRUE(play.loop.StepUntil([&] {
        auto now = Level(*play.game);
        return !play.game->InTransition() && now && now != first.lock() && now->IsStarted();
    }));
    auto hud = LevelHUD(*play.game);
    ASSERT_NE(hud, nullptr);
    auto counter = hud->GetGameObject()->GetComponentInChildren<Core::Items::UI::ItemWidgetWithNotice>(true);
    ASSERT_NE(counter, nullptr);
    // The lookup takes the first counter with a notice, so this makes sure that the taps below go
    // to the coins.
    ASSERT_EQ(counter->Item(), HUDCounters::Coins());
    auto texts = play.Get<Core::Interface::Localization::ILocalizationManager>();

    // A new player holds coins; then none.
    auto tap = counter->GetGameObject()->GetComponent<Engine::UI::Button>();
    ASSERT_NE(tap, nullptr);
    tap->OnClick().Invoke();
    // The expected text comes from the game's own localization, so a change of wording in the
    // content does not break the test.
    const std::string held = texts->Localize(HUDCounters::CoinsNotice, {});
    EXPECT_TRUE(play.loop.StepUntil([&] { return Notices() == std::vector<std::string>{held}; }))
        << "no notice reads \"" << held << "\"";
    // The first notice has to be gone before the second tap, or the list would hold its text too
    // and not match the single one expected.
    EXPECT_TRUE(play.loop.StepUntil([&] { return Notices().empty(); }));
    auto items = play.Get<Core::Items::ItemManager>();
    // The amount is read rather than assumed and spent exactly: 500 held would mean a change of
    // -500, leaving 0. It must be above zero, which also confirms that the first tap was made with
    // coins in hand.
    const int coins = items->Get<Core::Items::ConsumablePack>(HUDCounters::Coins())->Amount();
    ASSERT_GT(coins, 0);
    ASSERT_TRUE(items->Apply(std::make_shared<Core::Items::Transaction>(
        Core::Interface::Items::TransactionType::Free,
        std::make_shared<Core::Items::ConsumablePack>(HUDCounters::Coins(), -coins), "test")));
    tap->OnClick().Invoke();
    const std::string none = texts->Localize(HUDCounters::CoinsNoticeEmpty, {});
    EXPECT_TRUE(play.loop.StepUntil([&] { return Notices() == std::vector<std::string>{none}; }))
        << "no notice reads \"" << none << "\"";

    auto shop = hud->GetGameObject()->FindChild("TopBar")->FindChild("ShopButton");
    ASSERT_NE(shop, nullptr);
    // Compares the transforms themselves, so a different object at the same place would not pass.
    EXPECT_EQ(LandingOf(HUDCounters::Gems()), shop->GetTransform());
}

// Gets home with the same steps as the test of the home counters, but applies no transaction: it
// only asks the anchors where gems and coins would land.
TEST(HUDCountersTest, GemsLandOnTheHomeShopButton) {
    ComposedGame play("hud-counters-home");
    ASSERT_TRUE(play.loop.StepUntil([&] { return play.game->Started(); }));
    auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
    for (int level = 0; level < 10; ++level) progression->LevelWin(true);
    play.Get<::Game::Lives::LivesManager>()->RecoverLives();
    play.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    ASSERT_TRUE(play.loop.StepUntil(
        [&] { return play.game->StateName() == "MetaState" && !play.game->InTransition(); }));
    // Stays null unless a button of that name is found under a home HUD, which the assertion after
    // the search reports.
    std::shared_ptr<Engine::Scene::GameObject> shop;
    for (auto& hud : Engine::Scene::SceneManager::Instance().FindObjectsOfType<::Game::Meta::MetaHUD>())
        for (auto& button : hud->GetGameObject()->GetComponentsInChildren<Engine::UI::Button>())
            if (button->GetGameObject()->Name() == "ShopButton") shop = button->GetGameObject();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(LandingOf(HUDCounters::Gems()), shop->GetTransform());
    EXPECT_NE(LandingOf(HUDCounters::Coins()), shop->GetTransform()) << "coins keep their counter";
}

}  // namespace
