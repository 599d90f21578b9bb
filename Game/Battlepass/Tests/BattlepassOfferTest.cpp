/*
 * Drives the battlepass's shop offer end to end against the fixture's profile, queue and
 * analytics. Offer() builds a config, stores a record for it in the profile, and ties both to a
 * timer and a model; the tests then prepare products, report purchases, end the offer or display
 * it through a controller. Results are read back from the model, from the record's data, or from
 * what the queue, the event log and the refresh counter collected. The last test needs no running
 * offer: it reads settings from JSON and looks at the screen model they give.
 */
#include <gtest/gtest.h>
#include "Core/Json/Json.h"
#include "Core/Rewards/RewardModel.h"
#include "Core/Rewards/RewardScreenModel.h"

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/ActionQueue/Testing/QueueFakes.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/RechargedPack.h"
#include "Core/Rewards/Reward.h"
#include "Core/Rewards/RewardEntry.h"
#include "Core/Rewards/RewardItem.h"
#include "Core/Testing/MemoryProfile.h"
#include "Game/Battlepass/BattlepassGlobalInstaller.h"
#include "Game/Battlepass/BattlepassOffer.h"
#include "Game/Battlepass/Tests/BattlepassFixture.h"
#include "Game/Interface/Bank/BankEvent.h"
#include "Game/Interface/Lives/ILivesManager.h"
#include "Game/Offers/OfferProfile.h"
#include "Game/Offers/OfferTimer.h"

namespace BattlepassTesting {

using Game::Offers::OfferProduct;
using Game::Offers::OfferStatus;

// The count changes only when a test writes held; consuming, recovering and forfeiting do nothing.
// The cap is fixed at 5, so held = 3 reads as 2 missing.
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

// Both recharged packs of the first test raise this same item, so only their type and position
// tell them apart.
const ItemReference LivesCap("11000000000000000000000000000001", "lives");

Core::Rewards::Reward::EntryPtr Entry(Core::Interface::Items::PackPtr pack) {
    return std::make_shared<Core::Rewards::RewardEntry>(
        std::make_shared<Core::Rewards::RewardItem>(std::move(pack)), nullptr);
}

// The reward sits behind a shared pointer, and its identity matters: one test compares that
// pointer to see whether a product came back untouched.
OfferProduct Product(std::string id, std::vector<Core::Rewards::Reward::EntryPtr> entries) {
    OfferProduct product;
    product.ProductId = std::move(id);
    product.Reward = std::make_shared<Core::Rewards::Reward>(std::move(entries));
    return product;
}

// Borrows the pack from the product, so the result must not outlive it. An index past the end
// throws from at(), and a pack of another kind gives null, which the callers dereference
// unchecked: pass only the index of a recharged pack.
const Core::Items::RechargedPack* Recharged(const OfferProduct& product, std::size_t index) {
    const auto& entry = product.Reward->Entries().at(index);
    return dynamic_cast<const Core::Items::RechargedPack*>(entry->Item()->Pack().get());
}

class BattlepassOfferTest : public BattlepassFixture {
protected:
    void SetUp() override {
        BattlepassFixture::SetUp();
        BattlepassGlobalInstaller::RegisterTypes();
        Listen(refreshes);
    }
    // The pass's offer over two tiers, running `duration` seconds from now (none: no end).
    std::shared_ptr<BattlepassGlobalOfferModel> Offer(std::int64_t duration) {
        auto config = std::make_shared<BattlepassOfferConfig>();
        config->Id = "bp_offer";
        config->SetReference(Game::Offers::OfferReference("0f000000000000000000000000000001"));
        // With a duration of zero or less Timing stays null, which is how Offer(0) gets an offer
        // that never runs out.
        if (duration > 0) {
            config->Timing = std::make_shared<Game::Offers::OfferTiming>();
            config->Timing->Duration = duration;
        }
        // Two tiers, so that buying one leaves another unsold. The second has no entries because
        // the tests need only its id.
        config->Balance.Products = {
            Product("basic",
                    {Entry(std::make_shared<Core::Items::PermanentPack>(Pass, PermanentStatus::Acquired))}),
            Product("full", {})};
        // The purchase calls below name this record id as "offer:bp_offer_1", and the no-lives
        // requirement repeats the config's reference; change them together.
        auto record = offers->Add("bp_offer_1", config->Reference());
        // The offer's time runs from this stamp, so it has to be the current time for the
        // countdown to start near the full duration.
        record->SetProduceTimestamp(Core::Common::TimeMachine::NowUnixSeconds(true));
        // Timer and model get the same config and record objects, so a change to the record is
        // seen by both.
        auto timer = std::make_shared<Game::Offers::OfferTimer>(config, record, nullptr);
        Game::Offers::OfferModel::Services services;
        services.Dispatcher = dispatcher;
        services.Analytics = qan;
        services.Queue = queue;
        auto model = std::make_shared<BattlepassGlobalOfferModel>();
        model->Setup(config, record, timer, services);
        model->OnSetup();
        return model;
    }

    // Initialised while the fixture is constructed, before SetUp runs, so the base class must
    // already hold a usable profile by then.
    std::shared_ptr<Game::Offers::OfferProfile> offers = profile->Get<Game::Offers::OfferProfile>();
    std::shared_ptr<Refreshes> refreshes = std::make_shared<Refreshes>();
};

// A lives-cap raise bought with a tier lasts as long as the offer has left; only the first
// recharged pack is re-timed, and an offer without time to give keeps the configured period.
TEST_F(BattlepassOfferTest, TheFirstRechargedPackLastsAsLongAsTheOffer) {
    using Core::Items::RechargeType;
    // The consumable pack comes first so that the first recharged pack is at index 1: the choice
    // goes by the kind of pack, not by its place in the list.
    const auto product = Product(
        "basic",
        {Entry(std::make_shared<Core::Items::ConsumablePack>(Coins, 5)),
         Entry(std::make_shared<Core::Items::RechargedPack>(LivesCap, RechargeType::Capacity, 2, 86400)),
         Entry(std::make_shared<Core::Items::RechargedPack>(LivesCap, RechargeType::Interval, 3, 600))});
    auto offer = Offer(3600);
    // The clock may tick between reading the countdown and preparing the product. An attempt
    // counts only if the countdown is the same on both sides; 3600 before and 3599 after would be
    // tried again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto countdown = offer->Timer()->Countdown();
        const auto prepared = offer->PrepareProduct(product);
        if (offer->Timer()->Countdown() != countdown) continue;
        EXPECT_EQ(Recharged(prepared, 1)->Period(), countdown);
        EXPECT_EQ(Recharged(prepared, 1)->Amount(), 2);
        EXPECT_EQ(Recharged(prepared, 1)->Type(), RechargeType::Capacity);
        EXPECT_EQ(Recharged(prepared, 2)->Period(), 600) << "only the first";
        break;
    }
    // The reward is shared, so preparing has to work on a copy; writing the new period in place
    // would alter the configured 86400 for later purchases.
    EXPECT_EQ(Recharged(product, 1)->Period(), 86400) << "the configured product stays";
    const auto plain = Product("full", {Entry(std::make_shared<Core::Items::ConsumablePack>(Coins, 5))});
    // Compares pointers: with no recharged pack to re-time, the same reward object comes back, not
    // an equal copy.
    EXPECT_EQ(offer->PrepareProduct(plain).Reward, plain.Reward);
    // The prepared product is a temporary that lives to the end of this expression, which is long
    // enough for the borrowed pack to be read.
    EXPECT_EQ(Recharged(Offer(0)->PrepareProduct(product), 1)->Period(), 86400) << "no end to last until";
}

// Buying a tier leaves the offer open for the other; its end redraws the shop.
TEST_F(BattlepassOfferTest, APurchaseLeavesTheOfferOpenAndItsEndRefreshesTheShop) {
    auto offer = Offer(3600);
    // Setting up the model must leave data of the pass's own class on the record; the no-lives
    // timestamp is kept there.
    EXPECT_NE(std::dynamic_pointer_cast<BattlepassOfferData>(offer->Record()->Data()), nullptr);
    EXPECT_TRUE(offer->Handle("basic"));
    offer->OnPurchaseSuccess({"basic", "offer:bp_offer_1", "battlepass_main"});
    offer->OnPurchaseSuccess({"full", "offer:bp_offer_1", "battlepass_main"});
    EXPECT_FALSE(offer->IsFulfill()) << "every product bought, still open";
    EXPECT_EQ(offer->Record()->Purchases(), (std::vector<std::string>{"basic", "full"}));
    const auto tracked = logged.EventsNamed("offer_purchase_success");
    ASSERT_EQ(tracked.size(), 2u);
    // Read before the offer ends, so the single refresh counted afterwards can come only from
    // Fulfill.
    EXPECT_EQ(refreshes->count, 0);
    offer->Fulfill(OfferStatus::Timeout, "Complete");
    EXPECT_EQ(refreshes->count, 1);
}

// Every display is queued; only a state change's to a player without lives is remembered,
// and the requirement counts from it.
TEST_F(BattlepassOfferTest, ANoLivesDisplayIsRememberedOnlyFromAStateChange) {
    auto lives = std::make_shared<Lives>();
    auto checker = std::make_shared<BattlepassOfferRequirementChecker>();
    checker->SetProfile(profile);
    RequirementBattlepassNoLivesOfferDisplayPeriod recent;
    recent.SetReference(Game::Offers::OfferReference("0f000000000000000000000000000001"));
    // Asks whether the last display without lives lies within one day.
    recent.SetPeriod(Core::Common::Period::D1);
    recent.SetValue(true);
    EXPECT_FALSE(checker->Check(recent)) << "no run of the offer";

    auto offer = Offer(3600);
    BattlepassOfferController controller(offer, nullptr, lives);
    const auto data = std::dynamic_pointer_cast<BattlepassOfferData>(offer->Record()->Data());
    // The timestamp is still 0, so the time elapsed is the whole Unix time, far more than a day.
    EXPECT_FALSE(checker->Check(recent)) << "never shown without lives: the whole clock has passed";
    struct Case {
        const char* source;
        int lives;
        bool remembered;
    };
    // The remembering case must stay last. All cases share one data object and a timestamp once
    // set remains, so any case after it would no longer find 0. The first fails on lives, the next
    // two on the source, and the last meets both conditions.
    for (const Case& each :
         {Case{"GameStateChangedTrigger", 3, false}, Case{"LevelLostTrigger", 0, false},
          Case{"ApplicationStartedTrigger", 0, false}, Case{"GameStateChangedTrigger", 0, true}}) {
        SCOPED_TRACE(each.source);
        lives->held = each.lives;
        const auto queued = queue->queued.size();
        controller.ExecuteDisplay(each.source);
        EXPECT_EQ(queue->queued.size(), queued + 1) << "queued whatever the source";
        EXPECT_EQ(data->NoLivesDisplayTimestamp() != 0, each.remembered);
    }
    EXPECT_TRUE(checker->Check(recent));
    // Moves the stamp back 172800 seconds, twice the period asked for.
    data->SetNoLivesDisplayTimestamp(Core::Common::TimeMachine::NowUnixSeconds(true) - 2 * 86400);
    EXPECT_FALSE(checker->Check(recent)) << "two days ago";

    offer->Record()->SetData(nullptr);
    EXPECT_TRUE(checker->Check(recent)) << "a run of other data counts as just now";
    // The value travels as std::any, and the cast throws unless it holds exactly a 64-bit integer.
    EXPECT_EQ(std::any_cast<std::int64_t>(checker->EvalCurrent(recent)), 0);
    // The displays were queued but not ended by the test, so each is terminated before the queue
    // lets go of it.
    for (auto& [priority, action] : queue->queued) action->Terminate();
    queue->queued.clear();
}

// A campaign names the pass's reward screen by its class: the offer's texts on the window it
// names, or on the common one when it names none.
TEST_F(BattlepassOfferTest, TheRewardScreenSettingsShowTheOffersTextsOnTheirWindow) {
    struct Case {
        const char* screen;
        const char* address;
    };
    // The screen fragment starts with its own comma because it is appended after the Footer field;
    // an empty one leaves the JSON valid without a "_screen" key.
    for (const Case& each : {Case{R"(,"_screen":"Battlepass/RewardScreen")", "Battlepass/RewardScreen"},
                             Case{"", Core::Rewards::RewardScreenModel::DefaultTemplate}}) {
        SCOPED_TRACE(each.address);
        const auto config = Core::Json::Json::Deserialize<BattlepassOfferConfig>(
            std::string(R"({"Visual":{"RewardScreen":{"__type":"BattlepassOfferRewardsScreen",)"
                        R"("Header":"h.key","Description":"d.key","Footer":"f.key")") +
            each.screen + "}}}");
        auto settings = std::dynamic_pointer_cast<BattlepassOfferRewardsScreen>(config.Visual.RewardScreen);
        ASSERT_NE(settings, nullptr) << "read as the pass's class";
        const Core::Rewards::RewardModel bought({std::make_shared<Core::Rewards::Reward>()}, "offer");
        auto screen = settings->GetModel(bought);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->ViewAddress(), each.address);
        EXPECT_EQ(screen->Header, "h.key");
        // The settings' Description arrives as the screen's Notice, while Header and Footer keep
        // their names.
        EXPECT_EQ(screen->Notice, "d.key");
        EXPECT_EQ(screen->Footer, "f.key");
    }
}

}  // namespace BattlepassTesting
