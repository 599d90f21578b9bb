/*
 * Drives the win screen's model without a view and checks which packs it shows as bonuses join the
 * base reward. Each parameterized case sets the config's multipliers, injects the model, reports
 * the ad and the full board as its flags say, and compares both bonuses and the shown list. A
 * bonus holds just the extra part, base times (multiplier - 1), and the shown packs are the base
 * plus the bonuses already reported. A separate test covers bonus rewards attached to the model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Rewards/Reward.h"
#include "Core/Rewards/RewardItem.h"
#include "Engine/Container/Container.h"
#include "Game/Quillon/Config/MatchRewardConfig.h"
#include "Game/Quillon/Tests/WinLoseScreensFixture.h"
#include "Game/Quillon/UI/WinLose/WinScreenModel.h"

namespace {

using Core::Interface::Requirements::RequirementList;
using Game::Quillon::ConditionalMultiplier;
using Game::Quillon::WinScreenModel;
using WinLoseScreensTesting::Coins;
using WinLoseScreensTesting::Gems;
using WinLoseScreensTesting::RewardOf;

// Keeps the order of the entries, which the expected lists rely on. Each pack must be a
// ConsumablePack, since the cast gives null for another type.
std::vector<int> Amounts(const WinScreenModel::Entries& entries) {
    std::vector<int> amounts;
    for (const auto& entry : entries)
        amounts.push_back(
            std::dynamic_pointer_cast<const Core::Items::ConsumablePack>(entry->Pack())->Amount());
    return amounts;
}
// The amounts of the model's one reward; {-1} for no model.
std::vector<int> Amounts(const WinScreenModel::RewardModelPtr& model) {
    // An empty list differs from {-1}: the model is there but grants no pack. front() needs the
    // model to hold at least one reward.
    return model ? Amounts(model->Rewards().front()->Entries()) : std::vector<int>{-1};
}

// A list of one requirement with a fixed outcome, for the SwitchChecker that the fixture installs.
RequirementList Holding(bool holds) {
    return {std::make_shared<WinLoseScreensTesting::Switch>(holds)};
}

// One row of the table: the fields down to showFullBoard are input, those from multiplier on are
// expected.
struct ModelCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int gems;
    int coins;
    // Decides whether there is a full board bonus at all; showFullBoard decides whether it is
    // reported and so joins the shown packs.
    bool fullBoard;
    float fullBoardMultiplier;
    // Order matters, as the first entry that passes is used; an empty requirement list passes.
    std::vector<ConditionalMultiplier> multipliers;
    bool watch;
    bool showFullBoard;
    float multiplier;
    std::vector<int> fullBoardReward;  // {-1}: none
    std::vector<int> adReward;         // {-1}: none
    std::vector<int> shown;
};

class WinScreenModelTest : public ::testing::TestWithParam<ModelCase> {
protected:
    WinScreenModelTest() {
        // Coins are the soft currency and gems the hard one, which is why a full board adds to the
        // gems alone.
        itemConfig->Soft = Coins;
        itemConfig->Hard = Gems;
        checker->Install<WinLoseScreensTesting::Switch>(switchChecker);
        container->Bind<Core::Items::ItemConfig>().FromInstance(itemConfig);
        container->Bind<Core::Requirements::RequirementChecker>().FromInstance(checker);
        container->Bind<Game::Quillon::MatchRewardConfig>().FromInstance(config);
    }
    // The body runs before the members are destroyed, so the fixture still holds the bound
    // instances during the teardown.
    ~WinScreenModelTest() override { container->Teardown(); }

    std::shared_ptr<Engine::Container::Container> container = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Items::ItemConfig> itemConfig = std::make_shared<Core::Items::ItemConfig>();
    std::shared_ptr<Core::Requirements::RequirementChecker> checker =
        std::make_shared<Core::Requirements::RequirementChecker>();
    // The registry does not own its checkers.
    std::shared_ptr<WinLoseScreensTesting::SwitchChecker> switchChecker =
        std::make_shared<WinLoseScreensTesting::SwitchChecker>();
    std::shared_ptr<Game::Quillon::MatchRewardConfig> config =
        std::make_shared<Game::Quillon::MatchRewardConfig>();
};

// Bonuses add up and don't multiply each other: 10 gems with a full board at 2 and a multiplier of
// 3 give 10 + 10 + 20 = 40, not 60. If the repeated reports counted, they would give 70.
TEST_P(WinScreenModelTest, TheBonusesAreComputedAtTheShowAndTheShownPacksAreThoseGranted) {
    const auto& c = GetParam();
    config->SetMultipliers(c.fullBoardMultiplier, c.multipliers);
    auto model = std::make_shared<WinScreenModel>(4, RewardOf(c.gems, c.coins));
    // Set before the injection, like the config's multipliers, so that the model finds both in
    // place whenever it computes the bonuses.
    model->FullBoardFilled = c.fullBoard;
    container->Inject(model);
    if (c.watch) model->OnAdWatched();
    if (c.showFullBoard) model->OnFullBoardFilled();
    // A second of each changes nothing.
    if (c.watch) model->OnAdWatched();
    if (c.showFullBoard) model->OnFullBoardFilled();

    // Stays 1 when no multiplier passes; the ad reward then holds zeros, 10 * (1 - 1) and 5 * (1 -
    // 1), and is not missing.
    EXPECT_FLOAT_EQ(model->RewardsMultiplier(), c.multiplier);
    EXPECT_EQ(Amounts(model->FullBoardReward()), c.fullBoardReward);
    EXPECT_EQ(Amounts(model->AdvtReward()), c.adReward);
    EXPECT_EQ(Amounts(model->Packs()), c.shown);
}

// A full board at 2 turns 10 gems into a bonus of {10} and {20} shown, while 50 coins get an empty
// bonus and stay {50}. Until the full board is reported, its bonus is already {10} but the shown
// packs remain the base. With three multipliers, the 4 fails its requirement, the 3 passes, and
// the 5 is not used although it requires nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, WinScreenModelTest,
    ::testing::Values(
        ModelCase{
            "FullBoardDoublesTheHardCurrency", 10, 0, true, 2.f, {}, false, true, 1.f, {10}, {-1}, {20}},
        ModelCase{"FullBoardBeforeItsAnimationShowsTheBase",
                  10,
                  0,
                  true,
                  2.f,
                  {},
                  false,
                  false,
                  1.f,
                  {10},
                  {-1},
                  {10}},
        ModelCase{
            "FullBoardGivesNothingForSoftCurrency", 0, 50, true, 2.f, {}, false, true, 1.f, {}, {-1}, {50}},
        ModelCase{"NoFullBoardNoBonus", 10, 5, false, 2.f, {}, false, true, 1.f, {-1}, {-1}, {10, 5}},
        ModelCase{"NoMultiplierPassesAndTheAdGivesTimesZero",
                  10,
                  5,
                  false,
                  2.f,
                  {{Holding(false), 3.f}},
                  true,
                  false,
                  1.f,
                  {-1},
                  {0, 0},
                  {10, 5}},
        ModelCase{"TheFirstPassingMultiplierWins",
                  10,
                  5,
                  false,
                  2.f,
                  {{Holding(false), 4.f}, {Holding(true), 3.f}, {{}, 5.f}},
                  true,
                  false,
                  3.f,
                  {-1},
                  {20, 10},
                  {30, 15}},
        ModelCase{"BothBonusesShowWhatIsGranted",
                  10,
                  5,
                  true,
                  2.f,
                  {{{}, 3.f}},
                  true,
                  true,
                  3.f,
                  {10},
                  {20, 10},
                  {40, 15}}),
    [](const auto& info) { return std::string(info.param.name); });

// 5 coins at 2 become 10, while the 3 gems of the bonus stay 3 and not 6. They come last, although
// gems precede coins within a single reward.
TEST(WinScreenModelBonusTest, BonusRewardsFollowTheBaseAndAreNeverMultiplied) {
    auto container = Engine::Container::Container::CreateRoot();
    auto config = std::make_shared<Game::Quillon::MatchRewardConfig>();
    config->SetMultipliers(2.f, {{{}, 2.f}});
    container->Bind<Game::Quillon::MatchRewardConfig>().FromInstance(config);
    auto model = std::make_shared<WinScreenModel>(4, RewardOf(0, 5));
    model->BonusRewards.push_back(std::make_shared<Core::Rewards::RewardModel>(
        Core::Interface::Items::TransactionType::Game, "bonus", RewardOf(3, 0), "cherries"));
    container->Inject(model);
    model->OnAdWatched();
    EXPECT_EQ(Amounts(model->Packs()), (std::vector<int>{10, 3}));
    // There is no fixture to do this here; the check above is an EXPECT, so the teardown is
    // reached even when it fails.
    container->Teardown();
}

}  // namespace
