/*
 * Checks which template the list picks for an item, and what a row shows after Refresh and
 * OnClick. The first test feeds hand-made items straight to Spawn; the second fills a board
 * through the fixture's Show and works on one of its live rows. Time moves by the fixture's loop,
 * so running counters can be read halfway.
 */
#include <any>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Events/ContainerContext.h"
#include "Core/Rewards/RewardTemplates.h"
#include "Core/Rewards/RewardTooltipContentInjection.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Core/UI/Tooltips/TooltipTemplates.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Leaderboards/View/Tests/LeaderboardViewTesting.h"

namespace Game::Leaderboards {
namespace {

using Testing::LeaderboardViewFixture;

// An item of a derived list that is no participant, such as a marker between ranges.
class Marker final : public LeaderboardItem {
public:
    // Falls between places 2 and 3, the same spot the marker has in the test's item list.
    float Order() const override { return 2.5f; }
};

class MarkerView final : public Core::UI::ListViewComponent<std::shared_ptr<LeaderboardItem>> {
protected:
    // Completes at once, so Spawn has nothing to wait for here.
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken) override { co_return; }
};

class LeaderboardRowsTest : public ::testing::Test, public LeaderboardViewFixture {
protected:
    std::shared_ptr<LeaderboardUser> User(int place, bool player = false) {
        auto user =
            std::make_shared<LeaderboardUser>("User " + std::to_string(place), "", "", place, 10 * place);
        user->IsPlayer = player;
        return user;
    }
};

TEST_F(LeaderboardRowsTest, ThePlayerTakesItsTemplateOnceOtherParticipantsTheCommonOneOtherItemsTheDefault) {
    Engine::Scene::TemplateRegistry::Instance().Register("Test/Marker", [] {
        auto root = Engine::Scene::GameObject::CreateUI("Marker");
        root->AddComponent<MarkerView>();
        return root;
    });
    list->SetElement(Core::Common::TemplateReference("Test/Marker"));
    // The mock copies a player at place 3 with no shift and visible, so it counts as the player's
    // row.
    LeaderboardItems items = {User(1), User(2), std::make_shared<Marker>(),
                              std::make_shared<LeaderboardMock>(*User(3, true), 0.f, true), User(4)};
    ASSERT_TRUE(Finish(list->Spawn(items)));
    std::map<std::string, int> made;
    // Users 1, 2 and 4 make three common rows, the mock one player row and the marker one default
    // row.
    for (auto& row : list->ActiveInstances()) ++made[row->AssetKey().ToString()];
    EXPECT_EQ(made, (std::map<std::string, int>{{LeaderboardViewTemplates::RowAddress, 3},
                                                {LeaderboardViewTemplates::PlayerRowAddress, 1},
                                                {"Test/Marker", 1}}));
    EXPECT_EQ(list->ActiveInstances<MarkerView>().size(), 1u);
    EXPECT_EQ(list->ActiveInstances<LeaderboardMockView>().size(), 1u);
}

TEST_F(LeaderboardRowsTest, ARefreshShowsTheBadgeExactlyForARewardAndATapShowsThatRewardAboveIt) {
    Core::Events::ContainerContext::Instance().Setup(*container);
    Core::UI::TooltipTemplates::Register();
    Core::Rewards::RewardTemplates::Register();
    auto tooltips = container->Resolve<Core::UI::TooltipController>();
    // The player holds place 5, so the first row is a rival at place 1, whose reward shows the
    // badge from the start.
    ASSERT_TRUE(Show(6, 5, 5));
    auto row = list->ActiveInstances<LeaderboardUserView>().front();
    ASSERT_EQ(row->UserModel()->Place, 1);
    EXPECT_TRUE(row->IsBadgeShown());

    // A null reward both hides the badge and clears the model's reward, so the tap below finds
    // nothing to show.
    row->Refresh(4, 321, nullptr, 0.f);
    EXPECT_EQ(row->ShownPlace(), 4) << "a refresh of no duration sets the counters at once";
    EXPECT_EQ(row->ShownScore(), 321);
    EXPECT_FALSE(row->IsBadgeShown());
    EXPECT_EQ(row->UserModel()->Reward, nullptr);
    row->OnClick();
    EXPECT_EQ(tooltips->Current(), nullptr) << "nothing to show for a place without a reward";

    // The badge comes with the call, before the counters finish: they run from 4 to 2 and from 321
    // to 400 over 0.5 s, so 0.25 s is midway and 0.55 s is past the end.
    row->Refresh(2, 400, owner->reward, 0.5f);
    EXPECT_TRUE(row->IsBadgeShown());
    loop.StepSeconds(0.25);
    EXPECT_GT(row->ShownPlace(), 2);
    EXPECT_LT(row->ShownScore(), 400);
    loop.StepSeconds(0.3);
    EXPECT_EQ(row->ShownPlace(), 2);
    EXPECT_EQ(row->ShownScore(), 400);
    row->OnClick();
    auto shown = tooltips->Current();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Parameters().Position, Core::UI::TooltipPosition::Above);
    EXPECT_EQ(shown->Parameters().Target->GetGameObject()->Name(), "RewardBadge");
    ASSERT_EQ(shown->Injections().size(), 1u);
    auto content =
        std::dynamic_pointer_cast<Core::Rewards::RewardTooltipContentInjection>(shown->Injections()[0]);
    ASSERT_TRUE(content);
    // The tooltip carries the Reward held by the owner's place reward, not the place reward
    // itself.
    EXPECT_EQ(content->Reward(), owner->reward->Reward());
    EXPECT_EQ(content->Order(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace Game::Leaderboards
