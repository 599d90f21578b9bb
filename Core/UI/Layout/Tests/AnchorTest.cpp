/*
 * Checks how anchors are registered, numbered, looked up and dropped, and how canvas sort orders
 * add up through nested controllers. The anchor tests go through AnchorManager's static registry,
 * so the fixture empties it together with the scene before and after each test. Anchors made by
 * MakeAnchor register themselves under their id, while some tests call Register directly to
 * control the order of entries. The canvas test stands apart, with its own loop and scene reset,
 * because its result is applied on a loop step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/UI/Layout/Anchor.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Core/UI/Windows/CanvasSortOrderController.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"

namespace {

using Core::UI::AnchorManager;
using Engine::Scene::GameObject;

class AnchorTest : public ::testing::Test {
protected:
    // The registry is static and outlives a test, so entries left by an earlier one would shift
    // the numbering here, for instance making the first coins anchor coins_2.
    AnchorTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        AnchorManager::ClearAll();
    }
    ~AnchorTest() override {
        Engine::Scene::SceneManager::Instance().Reset();
        AnchorManager::ClearAll();
    }

    std::shared_ptr<Core::UI::Anchor> MakeAnchor(const std::string& id) {
        auto anchor = GameObject::CreateUI(id)->AddComponent<Core::UI::Anchor>();
        anchor->SetId(id);
        return anchor;
    }
    // Three anchors of the id coins, a default one and one of another id.
    void MakeCoins() {
        for (int i = 0; i < 3; ++i) coins.push_back(MakeAnchor("coins"));
        fallback = MakeAnchor(AnchorManager::DEFAULT);
        MakeAnchor("lives");
    }

    Engine::Runtime::TestLoop loop;
    std::vector<std::shared_ptr<Core::UI::Anchor>> coins;
    std::shared_ptr<Core::UI::Anchor> fallback;
};

// The first anchor keeps the bare id and the suffix starts at 2, which is why index 1 in the
// lookups below means the id without a suffix.
TEST_F(AnchorTest, AnchorsOfOneIdAreNumberedInTheOrderTheyRegister) {
    MakeCoins();
    EXPECT_EQ(coins[0]->ModifiedId(), "coins");
    EXPECT_EQ(coins[1]->ModifiedId(), "coins_2");
    EXPECT_EQ(coins[2]->ModifiedId(), "coins_3");
}

struct Lookup {
    const char* name;
    const char* id;
    std::optional<int> index;
    int expected;  // 0..2 a coins anchor, 3 the default one
};

// Takes the fixture's coins and fallback anchors and adds the parameter, so one test body serves
// the whole lookup table.
class AnchorLookupTest : public AnchorTest, public ::testing::WithParamInterface<Lookup> {};

TEST_P(AnchorLookupTest, FindsTheAnchorByPrefixAndIndex) {
    MakeCoins();
    const auto& lookup = GetParam();
    // The value 3 lies past the end of coins and stands for the fallback, so it must be tested
    // before indexing.
    auto expected = lookup.expected == 3 ? fallback : coins[static_cast<std::size_t>(lookup.expected)];
    EXPECT_EQ(AnchorManager::GetAnchor(lookup.id, lookup.index), expected->GetTransform());
}

// With coins, coins_2 and coins_3 registered, index 2 must find coins_2, while index 7 has no
// entry and falls back to the last match, coins_3. The id coin matches as a prefix. The default
// anchor answers when no id matches or the id is empty.
INSTANTIATE_TEST_SUITE_P(Cases, AnchorLookupTest,
                         ::testing::Values(Lookup{"NoIndexGivesTheLast", "coins", std::nullopt, 2},
                                           Lookup{"IndexOneGivesTheIdItself", "coins", 1, 0},
                                           Lookup{"IndexThreeGivesTheThird", "coins", 3, 2},
                                           Lookup{"IndexTwoGivesTheSecond", "coins", 2, 1},
                                           Lookup{"AnUnknownIndexGivesTheLast", "coins", 7, 2},
                                           Lookup{"APrefixMatches", "coin", std::nullopt, 2},
                                           Lookup{"AnUnknownIdGivesTheDefault", "gems", std::nullopt, 3},
                                           Lookup{"AnEmptyIdGivesTheDefault", "", std::nullopt, 3}),
                         [](const ::testing::TestParamInfo<Lookup>& info) {
                             return std::string(info.param.name);
                         });

// No default anchor is made here, so the unknown id has nothing to fall back on.
TEST_F(AnchorTest, WithoutADefaultAnUnknownIdFindsNothing) {
    MakeAnchor("coins");
    std::shared_ptr<Engine::Scene::Transform> found;
    EXPECT_FALSE(AnchorManager::TryGetAnchor("gems", found));
    EXPECT_TRUE(AnchorManager::TryGetAnchor("coins", found));
}

TEST_F(AnchorTest, DirectRegistrationsKeepTheFirstAndANewEntryTakesTheLastFreedPlace) {
    auto a = GameObject::Create("a")->GetTransform();
    auto b = GameObject::Create("b")->GetTransform();
    AnchorManager::Register("reward", a);
    // A second direct registration of an id is ignored, not numbered as the anchors are, so the
    // lookup still gives a.
    AnchorManager::Register("reward", b);
    EXPECT_EQ(AnchorManager::GetAnchor("reward"), a);
    AnchorManager::Register("goal", b);
    AnchorManager::Register("star", b);
    // The entries are reward, goal, star. Removing goal frees the middle place and booster fills
    // it, so the order becomes reward, booster, star instead of booster coming last.
    AnchorManager::Unregister("goal");
    AnchorManager::Register("booster", a);
    EXPECT_EQ(AnchorManager::Ids(), (std::vector<std::string>{"reward", "booster", "star"}));
    AnchorManager::Unregister("reward");
    EXPECT_EQ(AnchorManager::GetAnchor("reward"), nullptr) << "either owner's unregister removes it";
}

// Disabling the second anchor must remove coins_2 and leave coins_3 alone. The test reads the id
// given on enabling instead of assuming it is coins_2 again, then disables the anchor once more to
// see that the third keeps its entry under either numbering.
TEST_F(AnchorTest, AReEnabledAnchorRegistersAgainAndItsDisableRemovesOnlyItsOwnEntry) {
    MakeCoins();
    auto second = coins[1]->GetGameObject();
    second->SetActive(false);
    EXPECT_FALSE(AnchorManager::Contains("coins_2"));
    second->SetActive(true);
    ASSERT_FALSE(coins[1]->ModifiedId().empty()) << "the anchor is registered again";
    EXPECT_EQ(AnchorManager::GetAnchor(coins[1]->ModifiedId()), coins[1]->GetTransform());
    EXPECT_EQ(AnchorManager::GetAnchor("coins", 3), coins[2]->GetTransform());
    second->SetActive(false);
    EXPECT_EQ(AnchorManager::GetAnchor("coins", 3), coins[2]->GetTransform())
        << "the third anchor keeps its entry";
}

TEST_F(AnchorTest, AfterAStateChangeNothingIsFoundUntilAnchorsAreEnabledAgain) {
    MakeCoins();
    // Clearing drops the default anchor too, so even an unknown id finds nothing. The objects stay
    // in the scene, still enabled, and come back one by one through a disable and enable.
    AnchorManager().Clear();
    EXPECT_EQ(AnchorManager::GetAnchor("coins"), nullptr);
    EXPECT_EQ(AnchorManager::GetAnchor("gems"), nullptr);
    coins[0]->GetGameObject()->SetActive(false);
    coins[0]->GetGameObject()->SetActive(true);
    EXPECT_EQ(AnchorManager::GetAnchor("coins"), coins[0]->GetTransform());
}

TEST_F(AnchorTest, ADestroyedAnchorIsNeverHandedOut) {
    auto a = GameObject::Create("a");
    AnchorManager::Register("coins", a->GetTransform());
    // The entry was registered directly and nobody unregisters it, so the lookup itself has to
    // notice that the object is gone.
    Engine::Scene::DestroyImmediate(a);
    EXPECT_EQ(AnchorManager::GetAnchor("coins"), nullptr);
}

// A scene left without its anchors' disable (the next game of one process) must not hide the
// anchor of the same id that the next scene registers in an earlier free place.
TEST_F(AnchorTest, AnEntryWhoseObjectIsGoneGivesWayToTheNextAnchorOfItsId) {
    auto other = GameObject::Create("other");
    auto old = GameObject::Create("old");
    AnchorManager::Register("other", other->GetTransform());
    AnchorManager::Register("goal", old->GetTransform());
    // Frees the place ahead of the stale goal entry. The new anchor can then land before it, where
    // a lookup that takes the last match would meet the dead entry.
    AnchorManager::Unregister("other");
    // The test's own reference must go as well, or the old object would outlive the scene reset.
    old.reset();
    Engine::Scene::SceneManager::Instance().Reset();
    auto anchor = MakeAnchor("goal");
    EXPECT_EQ(AnchorManager::GetAnchor("goal"), anchor->GetTransform());
    // The bare id shows that the dead entry was not counted; otherwise the new anchor would be
    // goal_2.
    EXPECT_EQ(anchor->ModifiedId(), "goal");
}

TEST(CanvasSortOrderTest, OrdersAddUpAlongTheChainToTheRoot) {
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().Reset();
    auto make = [](const char* name, const std::shared_ptr<GameObject>& parent, bool root, int order) {
        auto object = GameObject::CreateUI(name, parent);
        object->AddComponent<Engine::UI::Canvas>();
        auto controller = object->AddComponent<Core::UI::CanvasSortOrderController>();
        controller->SetRoot(root);
        controller->SetOrder(order);
        return controller;
    };
    auto root = make("Root", nullptr, true, 100);
    auto child = make("Child", root->GetGameObject(), false, 5);
    // This object has no controller, so the sum must pass through it to reach Child: 100 + 5 + 2 =
    // 107.
    auto plain = GameObject::CreateUI("Plain", child->GetGameObject());
    auto grandchild = make("Grandchild", plain, false, 2);
    loop.Step();
    EXPECT_EQ(grandchild->Order(), 107);
    EXPECT_EQ(grandchild->Canvas()->SortingOrder(), 107);
    EXPECT_TRUE(grandchild->Canvas()->OverrideSorting());
    child->SetOrder(10);
    // Changing an ancestor reaches the grandchild's canvas on the next step, as 100 + 10 + 2 =
    // 112.
    EXPECT_EQ(grandchild->Canvas()->SortingOrder(), 107) << "applied at the next late tick";
    loop.Step();
    EXPECT_EQ(grandchild->Canvas()->SortingOrder(), 112);
    Engine::Scene::SceneManager::Instance().Reset();
}

}  // namespace
