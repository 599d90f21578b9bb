/*
 * Builds the battlepass offer rows and the lives cap reward views from their registered templates,
 * feeds them hand-made rewards and compares the texts they show. The fixture sets up a real
 * recharge manager with a lives cap of 5, so the expected figures for those views are sums on 5.
 * The two bundle views get their cap from a stub of the lives manager instead. In each case the
 * view is instantiated first, then given its source of lives where it has one, and handed its
 * reward last.
 */
#include <gtest/gtest.h>

#include <any>

#include <memory>
#include <string>
#include <vector>

#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/RechargeManager.h"
#include "Core/Items/RechargeableProfile.h"
#include "Core/Items/RechargeableRecord.h"
#include "Core/Items/RechargedPack.h"
#include "Core/Items/Testing/MemoryItemProvider.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/Rewards/Reward.h"
#include "Core/Rewards/RewardEntry.h"
#include "Core/Rewards/RewardItem.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Battlepass/UI/BattlepassOfferViews.h"
#include "Game/Battlepass/UI/BattlepassTemplates.h"
#include "Game/Interface/Lives/ILivesManager.h"
#include "Game/Lives/LivesConfig.h"
#include "Game/Offers/OfferTemplates.h"

namespace {

// Five lives at most, whatever is held.
class FiveLivesCap final : public Game::Interface::Lives::ILivesManager {
public:
    // Differs from the cap, so an expected total tells where the sum starts: in the bundle test a
    // pack of 5 must read 10, which is 5 + 5, while starting from these 3 would read 8.
    int CurrentLives() const override { return 3; }
    int MaximumLives() const override { return 5; }
    // Agrees with the two values above: 5 - 3 = 2.
    int MissingLives() const override { return 2; }
    bool HasLives() const override { return true; }
    bool HasTransientLives() const override { return false; }
    bool HasUnlimitedLives() const override { return false; }
    void ConsumeLives() override {}
    void RecoverLives() override {}
    void ForfeitLives() override {}
};

using namespace Game::Battlepass;
using Core::Interface::Items::ItemReference;
using Core::Interface::Items::PackPtr;

// Both references come from the constants in the templates class, so the packs built here name the
// same items as the battlepass UI.
const ItemReference Lives(BattlepassTemplates::LivesItem);
const ItemReference Tokens(BattlepassTemplates::TokenItem);
// Used in permanent packs alone, as goods that are neither lives nor tokens.
const ItemReference Tier("ba77a550000040000000000000000b02");

// Wraps each pack in its own reward item and keeps the order given. The gold row's test depends on
// that order, since the first of two raises has to win.
std::shared_ptr<Core::Rewards::Reward> RewardOf(const std::vector<PackPtr>& packs) {
    std::vector<std::shared_ptr<Core::Rewards::RewardItem>> items;
    for (const auto& pack : packs) items.push_back(std::make_shared<Core::Rewards::RewardItem>(pack));
    return std::make_shared<Core::Rewards::Reward>(items);
}
PackPtr Consumable(const ItemReference& item, int amount) {
    return std::make_shared<Core::Items::ConsumablePack>(item, amount);
}
// A raise names the lives item like a plain pack does, but its amount is added to the cap:
// Raise(2) over a cap of 5 gives 7. The difference in pack type is what several cases below turn
// on.
PackPtr Raise(int amount) {
    return std::make_shared<Core::Items::RechargedPack>(Lives, Core::Items::RechargeType{}, amount, 86400);
}

// Joins the integer parameters of the row's localized texts that use `key`, each followed by a
// semicolon, so 7 then 5 gives "7;5;". Parameters of another type are skipped. An empty result
// means that no text has this key or that none of its parameters is an integer, so a row showing
// another state can be checked with "".
std::string Parameters(const std::shared_ptr<Engine::Scene::GameObject>& row, const std::string& key) {
    std::string said;
    for (const auto& module : row->GetComponentsInChildren<Core::Localization::LocalizationModule>(true)) {
        if (module->Key() != key) continue;
        for (const auto& parameter : module->Parameters())
            if (const auto* number = std::get_if<std::int64_t>(&parameter.Get()))
                said += std::to_string(*number) + ";";
    }
    return said;
}

// The tiers' rows and the raised cap's reward line over a lives rule of 5.
class BattlepassOfferViewsTest : public ::testing::Test, public WindowTesting::WindowFixture {
protected:
    // The order matters: templates are registered before a test instantiates them, the provider
    // joins the item manager before the recharge manager receives it, and the lives rule is
    // registered last, once the recharge manager has its dispatcher and items.
    BattlepassOfferViewsTest() {
        BattlepassTemplates::Register();
        Game::Offers::OfferTemplates::Register();
        provider->recharge = std::make_shared<Core::Items::RechargeableProfile>();
        provider->consumable = {Lives};
        items->Register(provider);
        recharge->Set(nullptr, {}, dispatcher, items);
        // The 5 is the cap that the gold row and the reward line start from; changing it shifts
        // their expected texts, such as "7" after a raise of 2.
        recharge->Register(Core::Items::RechargeableConfig{Lives, 1800, 5},
                           std::make_shared<Core::Items::RechargeableRecord>(Lives, 0));
        // Names the same item as the recharge rule, so the gold row is given a rule and a config
        // that agree.
        livesConfig->Lives = Lives;
    }
    ~BattlepassOfferViewsTest() override { recharge->Dispose(); }

    // Instantiates the template at `address` under the fixture's canvas and fills its view with an
    // offer holding `reward`. The template must carry a V, because the view is used straight away.
    template <class V>
    std::shared_ptr<V> Row(const char* address, const std::shared_ptr<Core::Rewards::Reward>& reward) {
        auto object =
            Engine::Scene::TemplateRegistry::Instance().Instantiate(address, canvas->GetGameObject());
        auto view = object->GetComponent<V>();
        // The compile-time branch keeps this call out of the basic row's instantiation, so V needs
        // such a Set only when it is the gold view. It comes before Initialize so that the caps
        // can be worked out when the offer arrives.
        if constexpr (std::is_same_v<V, BattlepassGoldOfferView>) view->Set(recharge, livesConfig);
        view->Initialize(nullptr, Game::Offers::OfferProduct{"tier", reward});
        return view;
    }

    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Items::Testing::MemoryItemProvider> provider =
        std::make_shared<Core::Items::Testing::MemoryItemProvider>("lives",
                                                                   std::vector<ItemReference>{Lives});
    std::shared_ptr<Core::Items::RechargeManager> recharge = std::make_shared<Core::Items::RechargeManager>();
    std::shared_ptr<Game::Lives::LivesConfig> livesConfig = std::make_shared<Game::Lives::LivesConfig>();
};

// Lives as a plain consumable pack are shown before tokens; anything else falls back to tokens.
TEST_F(BattlepassOfferViewsTest, TheBasicRowShowsItsLivesElseItsTokens) {
    // One reward and what the row must show for it; `said` is the result of Parameters for the
    // lives sentence.
    struct Case {
        const char* name;
        std::vector<PackPtr> packs;
        const char* state;
        const char* lives;
        const char* tokens;
        const char* said;
    };
    // In the first case both packs are present, yet the token text stays empty because lives win.
    // In the second the lives are an UnlimitedPack, so the row turns to its 50 tokens. In the
    // third the raise names lives but is no consumable pack, and with no tokens either the token
    // state is left with an empty count.
    const std::vector<Case> cases{
        {"lives and tokens",
         {std::make_shared<Core::Items::PermanentPack>(Tier), Consumable(Lives, 5), Consumable(Tokens, 50)},
         BattlepassBasicOfferView::LIVES_STATE,
         "+5",
         "",
         "5;"},
        {"lives for a while",
         {std::make_shared<Core::Items::UnlimitedPack>(Lives, 1800), Consumable(Tokens, 50)},
         BattlepassBasicOfferView::TOKEN_STATE,
         "",
         "50",
         ""},
        {"no lives, tokens as another kind",
         {std::make_shared<Core::Items::PermanentPack>(Tier), Raise(1)},
         BattlepassBasicOfferView::TOKEN_STATE,
         "",
         "",
         ""}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        auto view =
            Row<BattlepassBasicOfferView>(BattlepassTemplates::BasicOfferAddress, RewardOf(each.packs));
        EXPECT_EQ(view->State(), each.state);
        EXPECT_EQ(view->LivesCount(), each.lives);
        EXPECT_EQ(view->TokensCount(), each.tokens);
        EXPECT_EQ(Parameters(view->GetGameObject(), "battlepass.offer.lives"), each.said);
    }
}

// The cap now, after the raise and in the sentence; without a raise both caps are today's.
TEST_F(BattlepassOfferViewsTest, TheGoldRowShowsTheLivesCapBeforeAndAfterItsRaise) {
    // Two raises tell "first" from "sum" and "largest": 5 + 2 = 7, whereas adding both would give
    // 16 and taking the larger 14.
    auto gold = Row<BattlepassGoldOfferView>(BattlepassTemplates::GoldOfferAddress,
                                             RewardOf({Raise(2), Raise(9), Consumable(Tokens, 150)}));
    EXPECT_EQ(gold->InitialCap(), "5");
    EXPECT_EQ(gold->FinalCap(), "7") << "the first raise of the lives";
    EXPECT_EQ(gold->RewardsCount(), "150");
    EXPECT_EQ(Parameters(gold->GetGameObject(), "battlepass.offer.livescap"), "7;");

    auto plain = Row<BattlepassGoldOfferView>(BattlepassTemplates::GoldOfferAddress,
                                              RewardOf({std::make_shared<Core::Items::PermanentPack>(Tier)}));
    EXPECT_EQ(plain->InitialCap(), "5");
    EXPECT_EQ(plain->FinalCap(), "5");
    EXPECT_EQ(plain->RewardsCount(), "") << "as the template has it";
}

// Here the raise arrives as a reward entry instead of an offer, and the cap comes from the
// recharge manager set before the model.
TEST_F(BattlepassOfferViewsTest, TheRaisedCapsRewardLineShowsBothCaps) {
    auto object = Engine::Scene::TemplateRegistry::Instance().Instantiate(
        BattlepassTemplates::LivesCapRewardAddress, canvas->GetGameObject());
    auto view = object->GetComponent<BattlepassLivesCapRewardEntryView>();
    ASSERT_NE(view, nullptr);
    view->SetRecharge(recharge);
    auto entry = std::make_shared<Core::Rewards::RewardEntry>(
        std::make_shared<Core::Rewards::RewardItem>(Raise(2)), nullptr);
    view->SetModel(entry);
    // The text is awaited for up to 60 steps, and the other texts are read only after it has
    // appeared.
    ASSERT_TRUE(loop.StepUntil([&] { return view->FinalLives() == "7"; }, 60));
    EXPECT_EQ(view->InitialLives(), "5");
    EXPECT_EQ(Parameters(object, "battlepass.reward.livescap"), "7;5;") << "the new cap, then the old";
}

// Among a tier's goods the lives held after a plain lives pack, and the cap after a raise;
// each view leaves the other kinds (and any other pack) as its template has them.
TEST_F(BattlepassOfferViewsTest, TheBundlesLivesShowTheLivesOrTheCapOnceGranted) {
    // `item` and `reward` are the texts expected from the two views, both of which get the same
    // pack in each case.
    struct Case {
        const char* name;
        PackPtr pack;
        const char* item;
        const char* reward;
    };
    // The first two cases mirror each other: 5 + 5 = 10 shows in the item view alone, 5 + 2 = 7 in
    // the reward view alone. The last pack names lives too, but neither view takes it.
    const std::vector<Case> cases{
        {"a lives pack", Consumable(Lives, 5), "10", ""},
        {"a raise of the cap", Raise(2), "", "7"},
        {"lives for a while", std::make_shared<Core::Items::UnlimitedPack>(Lives, 1800), "", ""}};
    auto lives = std::make_shared<FiveLivesCap>();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        auto& templates = Engine::Scene::TemplateRegistry::Instance();
        auto item =
            templates.Instantiate(BattlepassTemplates::LivesCapBundleItemAddress, canvas->GetGameObject())
                ->GetComponent<BattlepassLivesCapBundleItemView>();
        auto reward =
            templates.Instantiate(BattlepassTemplates::LivesCapBundleRewardAddress, canvas->GetGameObject())
                ->GetComponent<BattlepassLivesCapBundleRewardView>();
        ASSERT_NE(item, nullptr);
        ASSERT_NE(reward, nullptr);
        item->SetLives(lives);
        reward->SetLives(lives);
        // std::any gives its content back only under the exact type stored, so the item view is
        // passed a PackPtr and the reward view a shared pointer to a RewardEntry. Swapping or
        // converting them would change what the views can read.
        auto itemDone = item->Initialize(std::any(each.pack), {});
        auto rewardDone =
            reward->Initialize(std::any(std::make_shared<Core::Rewards::RewardEntry>(
                                   std::make_shared<Core::Rewards::RewardItem>(each.pack), nullptr)),
                               {});
        // Both must have finished before the texts are compared; otherwise an expected empty text
        // could pass merely because the view had not been filled yet.
        ASSERT_TRUE(loop.StepUntil([&] { return itemDone.IsCompleted() && rewardDone.IsCompleted(); }, 120));
        EXPECT_EQ(item->FinalLives(), each.item);
        EXPECT_EQ(reward->FinalLives(), each.reward);
    }
}

}  // namespace
