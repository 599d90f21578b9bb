/*
 * Tests the item flights end to end: a transaction is granted through the fixture's items, the
 * processor reacts, and a fake fly system records each flight instead of animating it. Tests
 * choose the projectile entry with Use, describe the start and end through a context, then step
 * the loop so that waiting coroutines move on. They check the number, template, animation and end
 * points of the flights, and that the sources a context hands out complete on landing, on failure
 * and on teardown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Fly/FlyAnimation.h"
#include "Core/Fly/ProjectileUnlimitedItem.h"
#include "Core/Items/PositionTransactionContext.h"
#include "Core/Items/TransientPack.h"
#include "Core/Items/UI/Tests/ItemsUITesting.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/Items/WorldPositionTransactionContext.h"
#include "Core/Lerp/IAnimationTarget.h"
#include "Engine/Log/LogCapture.h"

namespace {

using namespace ItemsUITesting;
using Core::Fly::ProjectileGroup;
using Core::Items::ConsumablePack;
using Core::Items::TransientPack;
using Core::Items::UnlimitedPack;

// Its name does not begin with "Projectile", so the prefix check on spawned instances can tell the
// two templates apart.
constexpr const char* UnlimitedProjectile = "Test/UnlimitedProjectile";

// An entry whose range may be empty, which the configured kinds never are.
class RangeEntry final : public Core::Fly::ProjectileEntry {
public:
    RangeEntry(int from, int to) : _from(from), _to(to) {}
    Core::Common::RangeInt Limit() const override { return {_from, _to}; }
    // Matches whatever item is asked for.
    bool Check(const std::string&) const override { return true; }

private:
    int _from;
    int _to;
};

class ItemsTransactionFlyTest : public ::testing::Test, public ItemsFixture {
protected:
    // Replaces the processor's whole config with a single group whose fallback is this entry, so
    // the entry applies to coins and lives alike. The bit must match ItemsTransactionFly::Layer,
    // which is 5; on another layer the lookup would not find it.
    void Use(std::shared_ptr<Core::Fly::IProjectile> entry) {
        std::vector<ProjectileGroup> groups;
        groups.emplace_back(1u << 5, std::move(entry),
                            std::vector<std::shared_ptr<Core::Fly::IProjectile>>{});
        processor->SetProjectileConfig(std::make_shared<Core::Fly::ProjectileConfig>(std::move(groups)));
    }
    std::vector<std::string> Animations() const {
        std::vector<std::string> names;
        for (const auto& flight : flySystem->flights) names.push_back(flight.animation);
        return names;
    }
    // Uses at(), so a missing flight throws and fails the test instead of reading past the end.
    std::string Spawned(std::size_t i) const { return flySystem->flights.at(i).instance->Name(); }
};

// One row of the count table: the pack granted, the entry in use, the number of flights expected
// and the prefix of the spawned instance's name.
struct CountCase {
    const char* name;
    PackPtr pack;
    std::shared_ptr<Core::Fly::IProjectile> entry;
    std::size_t flights;
    const char* projectile;
};

std::shared_ptr<Core::Fly::IProjectile> Entry(int from, int to) {
    auto entry = std::make_shared<Core::Fly::ProjectileItem>();
    entry->SetProjectile(Core::Common::TemplateReference(Projectile));
    entry->SetLimit(from, to);
    return entry;
}
// The unlimited range is 2 to 2, so a count of 2 shows that this range was used and not the
// ordinary 1 to 10. Leaving out the template tests the fall back to the entry's own projectile.
std::shared_ptr<Core::Fly::IProjectile> UnlimitedEntry(bool withTemplate) {
    auto entry = std::make_shared<Core::Fly::ProjectileUnlimitedItem>(Lives);
    entry->SetProjectile(Core::Common::TemplateReference(Projectile));
    entry->SetLimit(1, 10);
    entry->SetUnlimitedLimit(2, 2);
    if (withTemplate) entry->SetUnlimited(Core::Common::TemplateReference(UnlimitedProjectile));
    return entry;
}
// A range of 0 to 0 clamps any amount to 0, which must stop the pack before a flight or a source
// is made.
std::shared_ptr<Core::Fly::IProjectile> Empty() {
    auto entry = std::make_shared<RangeEntry>(0, 0);
    entry->SetProjectile(Core::Common::TemplateReference(Projectile));
    return entry;
}

class ProjectileCountTest : public ItemsTransactionFlyTest,
                            public ::testing::WithParamInterface<CountCase> {};

TEST_P(ProjectileCountTest, FliesThePacksShareClampedIntoTheRange) {
    const auto& c = GetParam();
    Engine::Scene::TemplateRegistry::Instance().Register(
        UnlimitedProjectile, [] { return GameObject::CreateUI("UnlimitedProjectile"); });
    Use(c.entry);
    Core::UI::AnchorManager::Register("pack_" + Lives.AssetGUID(), source->GetTransform());
    // This life gives the Spend case a unit to take. The null context keeps the grant itself from
    // flying, so it adds nothing to the count.
    ASSERT_TRUE(Grant(LivesPack(1), nullptr));
    auto context = std::make_shared<Core::Items::AnchorContext>();
    // The anchor is added by hand because AddPacks leaves out packs that take, and the Spend case
    // would then have no start and no flight.
    context->AddAnchor(c.pack->Reference().AssetGUID(), "pack_" + c.pack->Reference().AssetGUID());
    ASSERT_TRUE(Grant(c.pack, context));
    loop.Step();
    ASSERT_EQ(flySystem->flights.size(), c.flights);
    for (std::size_t i = 0; i < c.flights; ++i) {
        // Indices run from 0 within a pack, in the order the projectiles are started.
        EXPECT_EQ(flySystem->flights[i].index, static_cast<int>(i));
        // rfind with position 0 can match only at the start, so the result is 0 exactly when the
        // name begins with the expected prefix.
        EXPECT_EQ(Spawned(i).rfind(c.projectile, 0), 0u) << Spawned(i);
    }
    // Each projectile registers one source, so the context holds as many as there are flights, and
    // none for the empty range.
    EXPECT_EQ(context->GetAnimationSources(c.pack->Reference()).size(), c.flights);
}

// The count is the pack's amount clamped into the range. 250 coins in 1 to 10 give 10, and 1 coin
// in 4 to 10 gives 4. A spend of -1 counts as 1. An unlimited pack also counts as 1 whatever its
// period, so 600 gives 2 in the unlimited range of 2 to 2, and 3 in a plain entry's 3 to 10.
INSTANTIATE_TEST_SUITE_P(
    Packs, ProjectileCountTest,
    ::testing::Values(
        CountCase{"Many", std::make_shared<ConsumablePack>(Coins, 250), Entry(1, 10), 10, "Projectile"},
        CountCase{"Few", std::make_shared<ConsumablePack>(Coins, 3), Entry(1, 10), 3, "Projectile"},
        CountCase{"Spend", std::make_shared<ConsumablePack>(Lives, -1), Entry(1, 10), 1, "Projectile"},
        CountCase{"Transient", std::make_shared<TransientPack>(Lives, 2), Entry(1, 10), 2, "Projectile"},
        CountCase{"AboveTheFloor", std::make_shared<ConsumablePack>(Coins, 1), Entry(4, 10), 4, "Projectile"},
        CountCase{"EmptyRange", std::make_shared<ConsumablePack>(Coins, 5), Empty(), 0, ""},
        CountCase{"Unlimited", std::make_shared<UnlimitedPack>(Lives, 600), UnlimitedEntry(true), 2,
                  "UnlimitedProjectile"},
        CountCase{"UnlimitedWithoutItsTemplate", std::make_shared<UnlimitedPack>(Lives, 600),
                  UnlimitedEntry(false), 2, "Projectile"},
        CountCase{"UnlimitedOfAPlainEntry", std::make_shared<UnlimitedPack>(Lives, 600), Entry(3, 10), 3,
                  "Projectile"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemsTransactionFlyTest, FliesTheEntrysAnimationOrReward) {
    auto named = std::dynamic_pointer_cast<Core::Fly::ProjectileEntry>(Entry(1, 1));
    named->SetAnimation(std::make_shared<Core::Fly::FlyAnimation>(
        "Burst", std::vector<std::shared_ptr<Core::Fly::IFlyProcessor>>{}));
    Use(named);
    ASSERT_TRUE(GrantFlying(CoinsPack(1)));
    // The second entry has no animation set, so the processor's default name is expected.
    Use(Entry(1, 1));
    ASSERT_TRUE(GrantFlying(CoinsPack(1)));
    EXPECT_EQ(Animations(), (std::vector<std::string>{"Burst", "Reward"}));
}

// The first three grants succeed but lack a usable start: no context at all, a plain context that
// names no place, and an anchor id under which nothing is registered. The next three each use a
// different kind of source, and their flights are recorded in grant order.
TEST_F(ItemsTransactionFlyTest, OnlyAContextThatSaysWhereTheGoodsComeFromFlies) {
    ASSERT_TRUE(Grant(CoinsPack(5), nullptr));
    ASSERT_TRUE(Grant(CoinsPack(5), std::make_shared<Core::Items::TransactionContext>()));
    auto unanchored = std::make_shared<Core::Items::AnchorContext>();
    unanchored->AddAnchor(Coins.AssetGUID(), "pack_nowhere");
    ASSERT_TRUE(Grant(CoinsPack(5), unanchored));
    EXPECT_TRUE(flySystem->flights.empty());

    ASSERT_TRUE(
        Grant(CoinsPack(1), std::make_shared<Core::Items::PositionTransactionContext>(Vec3{7.f, 8.f, 0.f})));
    ASSERT_TRUE(Grant(CoinsPack(1),
                      std::make_shared<Core::Items::WorldPositionTransactionContext>(Vec3{-3.f, 4.f, 0.f})));
    ASSERT_TRUE(GrantFlying(CoinsPack(1)));
    ASSERT_EQ(flySystem->flights.size(), 3u);
    // Without cameras a world point is taken as it is.
    EXPECT_EQ(flySystem->flights[0].from->Position(), (Engine::Scene::Vec2{7.f, 8.f}));
    EXPECT_EQ(flySystem->flights[1].from->Position(), (Engine::Scene::Vec2{-3.f, 4.f}));
    const auto start = source->GetTransform()->Position();
    EXPECT_EQ(flySystem->flights[2].from->Position(), (Engine::Scene::Vec2{start.x, start.y}));
}

// Three grants of the same item, with one more anchor registered between them. The first uses the
// context's point, the second finds only the default anchor, and the third finds the counter
// registered under the item's own GUID. The registrations must stay between the grants, because
// the anchor is looked up when a transaction is processed.
TEST_F(ItemsTransactionFlyTest, TargetsTheContextsPointThenTheItemsAnchorThenDefault) {
    auto context = std::make_shared<Core::Items::AnchorContext>();
    context->AddPacks({CoinsPack(1)});
    context->AddTarget(Coins, {11.f, 12.f, 0.f});
    ASSERT_TRUE(Grant(CoinsPack(1), context));

    auto fallback = GameObject::CreateUI("Default", canvas->GetGameObject());
    fallback->GetRectTransform()->SetAnchoredPosition({50.f, 60.f});
    Core::UI::AnchorManager::Register(Core::UI::AnchorManager::DEFAULT, fallback->GetTransform());
    ASSERT_TRUE(GrantFlying(CoinsPack(1)));

    auto counter = GameObject::CreateUI("Counter", canvas->GetGameObject());
    counter->GetRectTransform()->SetAnchoredPosition({-70.f, 80.f});
    Core::UI::AnchorManager::Register(Coins.AssetGUID(), counter->GetTransform());
    ASSERT_TRUE(GrantFlying(CoinsPack(1)));

    ASSERT_EQ(flySystem->flights.size(), 3u);
    EXPECT_EQ(flySystem->flights[0].to->Position(), (Engine::Scene::Vec2{11.f, 12.f}));
    // Flights store 2D positions, so the z of the object's transform is dropped for the
    // comparison.
    const auto at = [](const std::shared_ptr<GameObject>& object) {
        const auto p = object->GetTransform()->Position();
        return Engine::Scene::Vec2{p.x, p.y};
    };
    EXPECT_EQ(flySystem->flights[1].to->Position(), at(fallback));
    EXPECT_EQ(flySystem->flights[2].to->Position(), at(counter));
    // The target is read live while flying.
    counter->GetRectTransform()->SetAnchoredPosition({-90.f, 80.f});
    EXPECT_EQ(flySystem->flights[2].to->Position(), at(counter));
}

TEST_F(ItemsTransactionFlyTest, EachItemWaitsOnlyForItsOwnProjectilesAndTheirHold) {
    auto hold = std::make_shared<Engine::Tasks::CompletionSource<>>();
    // The completion source passed to the context holds back its projectiles: each flight awaits
    // it before spawning an instance.
    auto context = std::make_shared<Core::Items::AnchorContext>(hold);
    Core::UI::AnchorManager::Register("pack_" + Lives.AssetGUID(), source->GetTransform());
    context->AddPacks({CoinsPack(2), LivesPack(1)});
    // Both packs travel in one transaction and are processed in order, so flights 0 and 1 are the
    // coins and flight 2 is the life.
    ASSERT_TRUE(items->Apply(std::make_shared<Core::Items::Transaction>(
        TransactionType::Game, std::vector<PackPtr>{CoinsPack(2), LivesPack(1)}, "test", context)));
    loop.StepFrames(2);
    EXPECT_TRUE(flySystem->flights.empty()) << "held until the maker lets them go";
    hold->TrySetResult();
    loop.Step();
    ASSERT_EQ(flySystem->flights.size(), 3u);
    auto coins = context->GetAnimationSource(Coins);
    auto lives = context->GetAnimationSource(Lives);
    // Only the life lands here. Its source completes while the two coins are still in the air, so
    // one counter need not wait for another item's projectiles.
    flySystem->flights[2].done->TrySetResult();
    loop.Step();
    EXPECT_TRUE(lives.IsCompleted());
    EXPECT_FALSE(coins.IsCompleted());
    // Landing the remaining flights completes the coins' source, which waits for both of them.
    flySystem->Land();
    loop.Step();
    EXPECT_TRUE(coins.IsCompleted());
}

// A projectile whose flight fails is logged and still lets its counter show the new amount.
TEST_F(ItemsTransactionFlyTest, AFailedProjectileStillCompletesItsFlight) {
    flySystem->fail = true;
    auto context = std::make_shared<Core::Items::AnchorContext>();
    context->AddPacks({CoinsPack(2)});
    ASSERT_TRUE(Grant(CoinsPack(2), context));
    loop.Step();
    EXPECT_TRUE(context->GetAnimationSource(Coins).IsCompleted());
    // One error is logged for each of the two projectiles, as each flight catches its own failure.
    EXPECT_EQ(log.Texts(Engine::Log::Level::Error).size(), 2u);

    // A template that does not exist: no instance, the same outcome.
    flySystem->fail = false;
    // The entry is cast back to ProjectileEntry because the interface pointer that the helper
    // returns is not used to set a template.
    auto entry = std::dynamic_pointer_cast<Core::Fly::ProjectileEntry>(Entry(1, 1));
    entry->SetProjectile(Core::Common::TemplateReference("Test/Missing"));
    Use(entry);
    auto missing = std::make_shared<Core::Items::AnchorContext>();
    missing->AddPacks({CoinsPack(1)});
    ASSERT_TRUE(Grant(CoinsPack(1), missing));
    loop.Step();
    EXPECT_TRUE(missing->GetAnimationSource(Coins).IsCompleted());
}

// The container is the processor's only owner: torn down while a flight waits for its hold,
// the flight ends, completes its source and lets the processor go.
TEST_F(ItemsTransactionFlyTest, TearingTheContainerDownEndsTheWaitingFlights) {
    auto hold = std::make_shared<Engine::Tasks::CompletionSource<>>();
    auto context = std::make_shared<Core::Items::AnchorContext>(hold);
    context->AddPacks({CoinsPack(1)});
    ASSERT_TRUE(Grant(CoinsPack(1), context));
    // Only a weak reference is kept and the fixture's own pointer is dropped, so the processor can
    // outlive the container only through a flight that still holds it.
    std::weak_ptr<Core::Items::Fly::ItemsTransactionFly> watch = processor;
    processor.reset();
    container->Teardown();
    container.reset();
    // Stepping lets the waiting coroutine resume with the cancellation, complete its source and
    // release its reference to the processor.
    loop.StepFrames(2);
    EXPECT_TRUE(context->GetAnimationSource(Coins).IsCompleted());
    EXPECT_TRUE(watch.expired());
    // The hold was never released, so the flight must have ended before it reached the fly system.
    EXPECT_TRUE(flySystem->flights.empty());
}

}  // namespace
