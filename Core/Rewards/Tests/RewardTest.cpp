/*
 * Pins down the rules for copying, searching and storing rewards: which copies keep their ID, what
 * they share with their source, how a pack is found by type and item, and how unset texts differ
 * from empty ones. Each test starts from the same two-entry reward, 50 coins and an unlimited pack
 * of lives with period 600. The first group works on single rewards, the second on models, which
 * copy the rewards handed to them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Items/AnchorContext.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/Json/Json.h"
#include "Core/Rewards/Reward.h"
#include "Core/Rewards/RewardModel.h"

namespace {

using Core::Interface::Items::ItemReference;
using Core::Interface::Items::TransactionType;
using Core::Items::ConsumablePack;
using Core::Items::UnlimitedPack;
using Core::Rewards::Reward;
using Core::Rewards::RewardEntry;
using Core::Rewards::RewardItem;
using Core::Rewards::RewardModel;

// The GUID decides equality, so a reference built from "coins-guid" alone also finds this item.
const ItemReference Coins("coins-guid", "coins");
const ItemReference Lives("lives-guid", "lives");

// Leaves the view null and accepts a null pack, which gives the tests an entry that is easy to
// tell from a filled one.
std::shared_ptr<RewardEntry> Entry(Core::Interface::Items::PackPtr pack) {
    return std::make_shared<RewardEntry>(std::make_shared<RewardItem>(std::move(pack)), nullptr);
}

// Called without an id, it gives a reward like one from configuration, whose copies each draw an
// ID of their own. Called with one, it stands for a stored reward, whose clone keeps that ID.
std::shared_ptr<Reward> CoinsAndLives(std::string id = {}) {
    auto reward =
        std::make_shared<Reward>(Reward::Entries_t{Entry(std::make_shared<ConsumablePack>(Coins, 50)),
                                                   Entry(std::make_shared<UnlimitedPack>(Lives, 600))});
    reward->SetID(std::move(id));
    return reward;
}

TEST(RewardTest, CloneKeepsAnIdAndOtherCopiesTakeFreshOnes) {
    const auto stored = CoinsAndLives("a");
    const auto clone = stored->Clone();
    EXPECT_EQ(clone->ID(), "a");
    ASSERT_EQ(clone->Entries().size(), 2u);
    // Own items and packs, shared views.
    EXPECT_NE(clone->Entries()[0]->Item(), stored->Entries()[0]->Item());
    EXPECT_NE(clone->Entries()[0]->Pack(), stored->Entries()[0]->Pack());
    EXPECT_EQ(clone->Entries()[0]->View(), stored->Entries()[0]->View());

    const auto configured = CoinsAndLives();
    EXPECT_FALSE(configured->Clone()->ID().empty());
    // Two clones of the same reward without an ID must differ, so the ID is drawn for each clone
    // and not once for the source.
    EXPECT_NE(configured->Clone()->ID(), configured->Clone()->ID());

    // Add leaves the stored reward as it is and returns a changed copy, which no longer counts as
    // the same reward and so gets a new ID.
    EXPECT_NE(stored->Add(Entry(nullptr))->ID(), "a");
    // This entry has the same content as the first stored one but is another object. Replace does
    // not match it, yet still returns a two-entry copy with a fresh ID.
    const auto foreign = CoinsAndLives()->Entries()[0];
    const auto replaced = stored->Replace(foreign, Entry(nullptr));
    EXPECT_NE(replaced->ID(), "a");
    ASSERT_EQ(replaced->Entries().size(), 2u);
    EXPECT_NE(replaced->Entries()[0]->Pack(), nullptr);  // nothing replaced

    // The predicate accepts every entry, so the second part is an empty reward, not a null one,
    // and has its own ID.
    const auto [all, none] = stored->Split([](const auto*) { return true; });
    EXPECT_NE(all->ID(), "a");
    EXPECT_NE(none->ID(), "a");
    EXPECT_NE(all->ID(), none->ID());
    EXPECT_EQ(all->Entries().size(), 2u);
    EXPECT_TRUE(none->Entries().empty());
    EXPECT_EQ(all->Entries()[0], stored->Entries()[0]);  // split parts share the entries
}

// The target takes the position of the entry it replaces, even though it holds coins and the old
// one held lives. The target is used as the same object, while the untouched entry is copied, so a
// later change to the target would show in the new reward.
TEST(RewardTest, ReplacePutsTheTargetItselfAtTheOrigin) {
    const auto reward = CoinsAndLives("a");
    const auto target = Entry(std::make_shared<ConsumablePack>(Coins, 70));
    const auto replaced = reward->Replace(reward->Entries()[1], target);
    ASSERT_EQ(replaced->Entries().size(), 2u);
    EXPECT_EQ(replaced->Entries()[1], target);
    EXPECT_NE(replaced->Entries()[0], reward->Entries()[0]);
}

// A lookup must match both the pack type and the item. Lives exist here only as an unlimited pack,
// so asking for a consumable pack of lives finds nothing.
TEST(RewardTest, GetTakesTheFirstPackOfTheKindForTheItem) {
    const auto reward = CoinsAndLives();
    EXPECT_EQ(reward->Get<ConsumablePack>(Lives), nullptr);
    std::shared_ptr<ConsumablePack> consumable;
    EXPECT_FALSE(reward->TryGet(Lives, consumable));
    EXPECT_NE(reward->Get<UnlimitedPack>(Lives), nullptr);

    // Lives now occur twice, as an unlimited pack and as a consumable pack of 3. The search has to
    // pass over the first to reach the second.
    const auto mixed = reward->Add(Entry(std::make_shared<ConsumablePack>(Lives, 3)));
    ASSERT_TRUE(mixed->TryGet(Lives, consumable));
    EXPECT_EQ(consumable->Amount(), 3);
    // References compare by GUID alone.
    EXPECT_EQ(mixed->Get<ConsumablePack>(ItemReference("coins-guid"))->Amount(), 50);
}

TEST(RewardTest, JsonRoundTripAndAbsentSettings) {
    // The item types are registered before any JSON work, because the text names the concrete pack
    // types and reading must rebuild them from those names.
    Core::Items::ItemTypes::Register();
    const auto reward = CoinsAndLives("r1");
    reward->SetType(TransactionType::Paid);
    reward->SetPayload("p1");
    reward->SetHeader("h");
    const std::string text = Core::Json::Json::Serialize(reward);
    // The transaction type is written as a number, so renumbering the enum would change the
    // meaning of stored rewards.
    EXPECT_NE(text.find("\"Type\":2"), std::string::npos) << text;
    EXPECT_NE(text.find("\"__type\""), std::string::npos) << text;

    const auto read = Core::Json::Json::Deserialize<std::shared_ptr<Reward>>(text);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ID(), "r1");
    EXPECT_EQ(read->Type(), TransactionType::Paid);
    EXPECT_EQ(read->Payload(), "p1");
    EXPECT_EQ(read->Header(), "h");
    // State was never set, but it reads as empty and not as absent, because setting the header had
    // already created the settings that hold both.
    EXPECT_EQ(read->State(), "");
    ASSERT_NE(read->Get<ConsumablePack>(Coins), nullptr);
    EXPECT_EQ(read->Get<ConsumablePack>(Coins)->Amount(), 50);
    EXPECT_EQ(read->Get<UnlimitedPack>(Lives)->Period(), 600);

    // Unknown keys are skipped, and a missing entry list reads as an empty one. Without settings,
    // every text is absent.
    const auto bare = Core::Json::Json::Deserialize<std::shared_ptr<Reward>>(R"({"ID":"x","Unknown":1})");
    EXPECT_TRUE(bare->Entries().empty());
    EXPECT_EQ(bare->Group(), std::nullopt);
    EXPECT_EQ(bare->State(), std::nullopt);
    EXPECT_EQ(bare->Header(), std::nullopt);
    EXPECT_EQ(bare->Notice(), std::nullopt);
    EXPECT_EQ(bare->Footer(), std::nullopt);
    // The first write creates the settings, which turns State from absent into empty as a side
    // effect.
    bare->SetHeader("rewardScreen.header");
    EXPECT_EQ(bare->State(), "");
    EXPECT_EQ(bare->Header(), "rewardScreen.header");
}

TEST(RewardModelTest, ConstructorsCopyAndGiveADefaultAnchorContext) {
    const auto configured = CoinsAndLives();
    // Both models are built from one reward without an ID, so each holds its own copy with its own
    // ID, and the shared configuration stays untouched.
    const RewardModel first(TransactionType::Game, "pay", configured, "level_win");
    const RewardModel second(TransactionType::Game, "pay", configured, "level_win");
    ASSERT_EQ(first.Rewards().size(), 1u);
    EXPECT_NE(first.Rewards()[0], configured);
    EXPECT_NE(first.Rewards()[0]->ID(), second.Rewards()[0]->ID());
    EXPECT_EQ(first.Rewards()[0]->Payload(), "pay");
    EXPECT_EQ(first.Source(), "level_win");

    // No context was passed, so the model makes one that derives the anchor from the item's GUID:
    // "coins-guid" gives "pack_coins-guid".
    auto anchors = std::dynamic_pointer_cast<Core::Items::AnchorContext>(first.Context());
    ASSERT_NE(anchors, nullptr);
    EXPECT_EQ(anchors->AnimationSource(), nullptr);
    std::string anchor;
    EXPECT_TRUE(anchors->TryGetAnchor("coins-guid", anchor));
    EXPECT_EQ(anchor, "pack_coins-guid");

    const auto given = std::make_shared<Core::Items::TransactionContext>();
    // Each pair brings its own payload, while the transaction type applies to all of them. A
    // context that is passed in is kept as the same object.
    const RewardModel pairs(TransactionType::Advt, {{"p1", configured}, {"p2", configured}}, "ad", given);
    ASSERT_EQ(pairs.Rewards().size(), 2u);
    EXPECT_EQ(pairs.Rewards()[1]->Payload(), "p2");
    EXPECT_EQ(pairs.Rewards()[1]->Type(), TransactionType::Advt);
    EXPECT_EQ(pairs.Context(), given);

    const auto stored = CoinsAndLives("kept");
    stored->SetType(TransactionType::Paid);
    stored->SetPayload("old");
    // This constructor takes neither type nor payload, so the copies keep those of the stored
    // reward, together with its ID.
    const RewardModel restored({stored}, "bank");
    EXPECT_EQ(restored.Rewards()[0]->ID(), "kept");
    EXPECT_EQ(restored.Rewards()[0]->Type(), TransactionType::Paid);
    EXPECT_EQ(restored.Rewards()[0]->Payload(), "old");
    EXPECT_NE(restored.Rewards()[0], stored);
}

TEST(RewardModelTest, TextsReadTheFirstNonBlankAndIgnoreBlankWrites) {
    const auto plain = CoinsAndLives();
    const auto titled = CoinsAndLives();
    // A header of spaces counts as blank. The model passes over it and, as the other reward has no
    // header, reports none.
    titled->SetHeader("  ");
    RewardModel model(TransactionType::Game, {{"a", plain}, {"b", titled}}, "s");
    EXPECT_EQ(model.Header(), std::nullopt);
    // The blank write is dropped before it reaches any reward: the first still has no settings and
    // the second keeps its two spaces.
    model.SetHeader(" ");
    EXPECT_EQ(model.Rewards()[0]->Settings(), nullptr);
    EXPECT_EQ(model.Rewards()[1]->Header(), "  ");
    // Only the second reward has a notice, so the model must look beyond the first one.
    model.Rewards()[1]->SetNotice("n");
    EXPECT_EQ(model.Notice(), "n");
    // Unlike a read, which stops at one reward, a write goes to both.
    model.SetFooter("f");
    EXPECT_EQ(model.Rewards()[0]->Footer(), "f");
    EXPECT_EQ(model.Rewards()[1]->Footer(), "f");
}

}  // namespace
