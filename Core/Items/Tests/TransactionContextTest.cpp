/*
 * Checks how a transaction's presentation context behaves, without any widgets. The first case
 * fills an AnchorContext from packs and by hand, then reads the anchors back by item key. The
 * second steps a TestLoop by hand to show when an item's combined flight task completes, then
 * looks up flight targets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Items/AnchorContext.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/UnlimitedPack.h"
#include "Engine/Runtime/TestLoop.h"

namespace {

using Core::Interface::Items::ItemReference;
using namespace Core::Items;

const ItemReference kCoins("c0135", "coins");
const ItemReference kGems("9e3501", "gems");
const ItemReference kLives("11fe5", "lives");

TEST(TransactionContextTest, OnlyPacksThatGrantGetAnAnchor) {
    auto context = std::make_shared<AnchorContext>();
    // Only the pack of 5 yields an anchor; the amounts -5 and 0 do not, and the null pack is
    // passed over.
    context
        ->AddPacks({std::make_shared<ConsumablePack>(kCoins, 5), std::make_shared<ConsumablePack>(kGems, -5),
                    std::make_shared<UnlimitedPack>(kLives, 0), nullptr})
        ->AddAnchor("extra", "hud");
    std::string anchor;
    ASSERT_TRUE(context->TryGetAnchor("c0135", anchor));
    EXPECT_EQ(anchor, "pack_c0135");
    EXPECT_FALSE(context->TryGetAnchor("9e3501", anchor));
    EXPECT_FALSE(context->TryGetAnchor("11fe5", anchor));
    ASSERT_TRUE(context->TryGetAnchor("extra", anchor));
    EXPECT_EQ(anchor, "hud");
}

TEST(TransactionContextTest, AnItemsFlightTaskWaitsForAllItsSources) {
    Engine::Runtime::TestLoop loop;
    TransactionContext context;
    EXPECT_TRUE(context.GetAnimationSource(kCoins).IsCompleted());
    auto first = std::make_shared<Engine::Tasks::CompletionSource<>>();
    auto second = std::make_shared<Engine::Tasks::CompletionSource<>>();
    context.AddAnimationSource(kCoins, first);
    context.AddAnimationSource(kCoins, second);
    auto landed = context.GetAnimationSource(kCoins);
    EXPECT_EQ(context.GetAnimationSources(kCoins).size(), 2u);
    first->TrySetResult();
    // One of two flights is done: the loop runs all five steps and the combined task must still be
    // pending.
    for (int i = 0; i < 5 && !landed.IsCompleted(); ++i) loop.Step(0.016f);
    EXPECT_FALSE(landed.IsCompleted());
    second->TrySetResult();
    for (int i = 0; i < 5 && !landed.IsCompleted(); ++i) loop.Step(0.016f);
    EXPECT_TRUE(landed.IsCompleted());

    // Starts non-zero so that the failed lookup is seen to reset it to zero.
    Engine::Scene::Vec3 target{1.f, 1.f, 1.f};
    EXPECT_FALSE(context.TryGetTarget(kGems, target));
    EXPECT_EQ(target.x, 0.f);
    context.AddTarget(kGems, {3.f, 4.f, 0.f});
    ASSERT_TRUE(context.TryGetTarget(kGems, target));
    EXPECT_EQ(target.y, 4.f);
}

}  // namespace
