/*
 * Exercises the league board's views on real templates: podium rows, their swap animation, global
 * rows, league reward rows and the leaders block. The fixture builds a board on the inherited
 * canvas, injects its components and feeds it from the inherited owner, whose figures give the
 * place shown before and the place held now. Item order is checked through short text
 * descriptions, and the animation by stepping the loop frame by frame and noting when things
 * happen. Templates have to be registered and components injected before a view is initialized.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include <limits>
#include <string>
#include <vector>

#include "Core/Events/ContainerContext.h"
#include "Core/Rewards/RewardTemplates.h"
#include "Core/Rewards/RewardTooltipContentInjection.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Core/UI/Tooltips/TooltipTemplates.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Leaderboards/View/Tests/LeaderboardViewTesting.h"
#include "Game/Tournaments/Leagues/UI/LeaguesLeaderboardView.h"
#include "Game/Tournaments/Leagues/UI/LeaguesRowViews.h"
#include "Game/Tournaments/Leagues/UI/LeaguesViewTemplates.h"

namespace Game::Tournaments::Leagues {
namespace {

using Game::Leaderboards::LeaderboardItem;
using Game::Leaderboards::LeaderboardMock;
using Game::Leaderboards::LeaderboardUser;
using Strings = std::vector<std::string>;

// The league board beside the framework's own, over the same owner of rivals "Rival 1" …
class LeaguesViewsTest : public ::testing::Test, public Game::Leaderboards::Testing::LeaderboardViewFixture {
protected:
    // Registration comes first because BuildBoard and the row templates belong to the same set,
    // and every component is injected before a test can call Initialize. The list view is fetched
    // from the same board, so it shows what the leagues view generates.
    LeaguesViewsTest() {
        LeaguesViewTemplates::Register();
        board = LeaguesViewTemplates::BuildBoard(canvas->GetGameObject(), {880.f, 900.f});
        for (auto& component : board->GetComponentsInChildren<Engine::Scene::Component>(true))
            container->Inject(component);
        leagues = board->GetComponent<LeaguesLeaderboardView>();
        leagueList = board->GetComponentInChildren<LeaguesLeaderboardListView>(true);
    }

    // Fills the board with the player at the actual place, then sets the old and new places that
    // decide the podium's swap. A visual place of 5 with an actual place of 2 is a rise; equal
    // values mean no move. Calling it again reuses the same view, so one test can go through
    // several moves.
    bool ShowLeagues(int size, int visual, int actual) {
        owner->Fill(size, actual);
        owner->Figures(visual, actual);
        return Finish(leagues->Initialize(owner, Game::Leaderboards::Leaderboard::BOARD));
    }
    // The list's items: "L3>2" a podium row at 3 turning into place 2 ("L3" none), "P2.5*" a
    // hidden placeholder, "3" a rival.
    static std::string Describe(const std::shared_ptr<LeaderboardItem>& item) {
        // The specific kinds are tried before the plain user, so a podium row or placeholder that
        // also counts as a user is not reduced to its bare place.
        if (auto leader = std::dynamic_pointer_cast<LeaderboardLeagueLeader>(item))
            return "L" + std::to_string(leader->Place) + (leader->IsPlayer ? "me" : "") +
                   (leader->NewUser ? ">" + std::to_string(leader->NewUser->Place) : "");
        if (auto mock = std::dynamic_pointer_cast<LeaderboardMock>(item))
            return "P" + std::to_string(mock->Place) + (mock->Visible ? "" : "*");
        if (auto user = std::dynamic_pointer_cast<LeaderboardUser>(item)) return std::to_string(user->Place);
        return "?";
    }
    // Generates the items anew at each call and describes at most the first count of them. A
    // shorter list gives a shorter result, so a comparison fails instead of reading past the end.
    Strings Items(std::size_t count) const {
        Strings out;
        const auto items = leagues->GenerateItems();
        for (std::size_t i = 0; i < items.size() && i < count; ++i) out.push_back(Describe(items[i]));
        return out;
    }
    // Looks a row up by the place it shows at this moment, and gives null when there is none. A
    // swap can change that place: in a move from 5 to 2 the row found under 3 ends at 2, so a test
    // has to keep the pointer from before the animation.
    std::shared_ptr<LeaderboardLeagueLeaderView> PodiumRow(int shownPlace) const {
        for (auto& row : leagueList->ActiveInstances<LeaderboardLeagueLeaderView>())
            if (row->UserModel()->Place == shownPlace) return row;
        return nullptr;
    }
    static std::string Nickname(const std::shared_ptr<LeaderboardLeagueLeaderView>& row) {
        auto texts =
            row->GetGameObject()->FindChild("Content/Rim/Face/Nickname")->GetComponent<Engine::UI::Text>();
        return texts->GetText();
    }

    std::shared_ptr<Engine::Scene::GameObject> board;
    std::shared_ptr<LeaguesLeaderboardView> leagues;
    std::shared_ptr<LeaguesLeaderboardListView> leagueList;
};

TEST_F(LeaguesViewsTest, PodiumRowsStandForTheTopPlacesAndSwapThePlayerInOrOut) {
    struct Case {
        int visual, actual;
        Strings first;
    };
    // Outside the podium the player is a placeholder: 7 to 7 puts a visible P7 between 6 and 8,
    // while 2 to 6 has it hidden as P6*. Only as many leading items as a case lists are compared.
    const std::vector<Case> cases = {
        // Up from 5 to 2: the new place first shows the rival next to it towards the old one,
        // and the old placeholder is gone.
        {5, 2, {"L1", "L3>2", "L3", "4", "5", "6"}},
        // Down from 2 to 6: the row next to the old place, towards the new one, first shows the
        // player and turns into the rival it replaced.
        {2, 6, {"L1", "L2me>2", "L3", "4", "5", "P6*", "7"}},
        // No move: the podium is the first three rows, the player's among them.
        {2, 2, {"L1", "L2me", "L3", "4"}},
        {7, 7, {"L1", "L2", "L3", "4", "5", "6", "P7", "8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.visual << " -> " << c.actual);
        ASSERT_TRUE(ShowLeagues(15, c.visual, c.actual));
        EXPECT_EQ(Items(c.first.size()), c.first);
    }
    // Built by hand with two different places, so the text shows which user is which: the heading
    // and OLD carry the row's first user at 3, NEW the one it turns into at 2.
    EXPECT_EQ(
        std::make_shared<LeaderboardLeagueLeader>(LeaderboardUser("Ann", "", "", 3, 70),
                                                  std::make_shared<LeaderboardUser>("Me", "", "", 2, 80))
            ->ToString(),
        "[LeaderboardLeagueLeader] 3\nOLD: [LeaderboardUser] 3: Ann - 70\nNEW: [LeaderboardUser] 2: Me - 80");
    // The board still holds the last case, 7 to 7, so exactly three podium views must be active
    // after all the refills; rows kept from an earlier case would raise the count.
    EXPECT_EQ(leagueList->ActiveInstances<LeaderboardLeagueLeaderView>().size(), 3u);
    // Each podium row's disc takes its place's colour.
    std::vector<std::string> discs;
    for (const auto& view : leagueList->ActiveInstances<LeaderboardLeagueLeaderView>()) {
        const auto disc = view->GetGameObject()->FindChild("Content/Rim/Face/PlaceDisc");
        ASSERT_NE(disc, nullptr);
        discs.push_back(disc->GetComponent<Core::UI::StateViewContainer>()->State());
    }
    // Sorted because the order in which the list returns its active rows is not part of what is
    // checked.
    std::sort(discs.begin(), discs.end());
    EXPECT_EQ(discs, (std::vector<std::string>{"1", "2", "3"}));
}

// Steps the animation to its end, noting when the podium row swapped and when the promotion
// sound played, in seconds from the start.
struct Timeline {
    // A negative time means the event has not happened; the loop uses that to record only the
    // first occurrence, and the assertions use it to tell never from at once.
    double swapped = -1.0;
    double sounded = -1.0;
    double total = 0.0;
};

TEST_F(LeaguesViewsTest, APromotionSwapsThePlayerInAfterTheMoveWithItsSoundAndADemotionOutBeforeIt) {
    for (const bool up : {true, false}) {
        SCOPED_TRACE(up ? "5 -> 2" : "2 -> 6");
        // The recorded sounds outlive a round. Without clearing them the promotion's chime would
        // still be there when the demotion is checked for silence.
        sounds->played.clear();
        ASSERT_TRUE(up ? ShowLeagues(15, 5, 2) : ShowLeagues(15, 2, 6));
        // Rising to 2, the swapping row first shows the rival at 3; falling from 2, it first shows
        // the player at 2. The pointer is taken before the animation and followed through it.
        auto row = up ? PodiumRow(3) : PodiumRow(2);
        ASSERT_TRUE(row);
        EXPECT_EQ(Nickname(row), up ? "Rival 2" : "Me");
        auto animation = leagues->Animate();
        Timeline at;
        double moved = -1.0;
        auto floatingRow = board->FindChild("Viewport/PlayerRow");
        // The cap of 900 frames is 15 seconds at 60 frames a second, so an animation that never
        // ends fails the assertion below instead of hanging the test.
        for (int frame = 0; frame < 900 && !animation.IsCompleted(); ++frame) {
            loop.Step(1.f / 60.f);
            at.total += 1.0 / 60.0;
            if (at.swapped < 0 && row->Switched()) at.swapped = at.total;
            if (at.sounded < 0 && std::find(sounds->played.begin(), sounds->played.end(),
                                            LeaguesViewTemplates::PromotionSound) != sounds->played.end())
                at.sounded = at.total;
            // The floating row becoming active marks the start of the player's move between
            // places.
            if (moved < 0 && floatingRow->ActiveSelf()) moved = at.total;
        }
        ASSERT_TRUE(animation.IsCompleted());
        ASSERT_GE(at.swapped, 0.0);
        EXPECT_EQ(Nickname(row), up ? "Me" : "Rival 2");
        // Both directions end at place 2: the player arrives there in a promotion, and the rival
        // takes it back in a demotion.
        EXPECT_EQ(row->UserModel()->Place, 2);
        if (up) {
            // Both placeholders gave way to the podium, so the framework has nothing to move:
            // 0.5 s, then the swap with the chime.
            EXPECT_GE(at.swapped, 0.5 - 1e-6);
            EXPECT_LT(moved, 0.0);
            // The tolerance of 0.05 s is three frames, enough for the chime to land a frame or so
            // away from the swap.
            EXPECT_NEAR(at.sounded, at.swapped, 0.05);
            EXPECT_TRUE(row->UserModel()->IsPlayer);
        } else {
            EXPECT_GE(at.swapped, 0.5 - 1e-6);
            // Also proves that the move took place, because moved would still be -1 otherwise and
            // the comparison with a swap at 0.5 s or later would fail.
            EXPECT_LE(at.swapped, moved) << "the demotion ends before the player's row moves";
            EXPECT_LT(at.sounded, 0.0) << "no chime for a demotion";
            EXPECT_FALSE(row->UserModel()->IsPlayer);
        }
        EXPECT_EQ(Blockers(), 0);
    }
}

// The podium row, or the whole board, destroyed while the swap waits: the animation ends, input
// comes back and nothing is touched after it went.
TEST_F(LeaguesViewsTest, APodiumRowOrItsBoardDestroyedDuringTheSwapEndsTheAnimationQuietly) {
    // The board goes last because it belongs to the fixture: once it is destroyed, no further
    // round could show anything on it. The first round loses only one podium row, and the next
    // ShowLeagues has to fill the list again.
    for (const bool wholeBoard : {false, true}) {
        SCOPED_TRACE(wholeBoard ? "the board" : "the podium row");
        ASSERT_TRUE(ShowLeagues(15, 5, 2));
        auto row = PodiumRow(3);
        ASSERT_TRUE(row);
        auto animation = leagues->Animate();
        // A quarter of a second lies well inside the half second before the swap, so the object is
        // destroyed while the animation is waiting.
        loop.StepSeconds(0.25);
        ASSERT_FALSE(animation.IsCompleted()) << "still waiting to swap";
        Engine::Scene::Destroy(wholeBoard ? board : row->GetGameObject());
        // Drops the test's own reference, so it does not keep the destroyed row's view alive while
        // the animation runs out.
        row.reset();
        for (int frame = 0; frame < 120 && !animation.IsCompleted(); ++frame) loop.Step(1.f / 60.f);
        EXPECT_TRUE(animation.IsCompleted());
        EXPECT_EQ(Blockers(), 0);
        EXPECT_TRUE(std::find(sounds->played.begin(), sounds->played.end(),
                              LeaguesViewTemplates::PromotionSound) == sounds->played.end())
            << "no chime for a row that is gone";
    }
}

TEST_F(LeaguesViewsTest, GlobalRowsShowTheirPlaceOnlyWhereTheirContainerHasALookForIt) {
    Core::Events::ContainerContext::Instance().Setup(*container);
    auto row = Engine::Scene::TemplateRegistry::Instance().Instantiate(LeaguesViewTemplates::GlobalRowAddress,
                                                                       canvas->GetGameObject());
    ASSERT_TRUE(row);
    auto view = row->GetComponent<LeaderboardGlobalUserView>();
    auto states = row->GetComponentInChildren<Core::UI::StateViewContainer>(true);
    // Declared as the base item on purpose: std::any remembers the exact pointer type, and an
    // any_cast to a pointer to the base would not match one to LeaderboardUser.
    std::shared_ptr<LeaderboardItem> user = std::make_shared<LeaderboardUser>("Ann", "", "", 2, 90);
    ASSERT_TRUE(Finish(view->Initialize(std::any(user), {})));
    EXPECT_EQ(states->State(), "2");
    // Place 57 has no state of its own in the template, so the container falls back to "0". Once
    // "57" is added to its states, the same call selects it.
    view->Refresh(57, 10, nullptr, 0.f);
    EXPECT_EQ(states->State(), "0");
    states->SetStates({"0", "1", "2", "3", "57"});
    view->Refresh(57, 10, nullptr, 0.f);
    EXPECT_EQ(states->State(), "57");
}

TEST_F(LeaguesViewsTest, LeagueRowsDimTheLeaguesAboveAndOfferTheRewardOfALeagueNotReachedYet) {
    Core::Events::ContainerContext::Instance().Setup(*container);
    Core::UI::TooltipTemplates::Register();
    Core::Rewards::RewardTemplates::Register();
    auto tooltips = container->Resolve<Core::UI::TooltipController>();
    auto reward = std::make_shared<Core::Rewards::Reward>();
    struct Case {
        int league, current, maximum;
        bool gift;
        float alpha;
    };
    // The gift depends on the highest league reached, the dimming on the current one. For league 5
    // with current 3 and maximum 4, 4 < 5 attaches the reward and 3 >= 5 is false, so the row is
    // dimmed to 0.6 and has its gift. League 2 with current 3 is neither dimmed nor rewarded.
    for (const Case c : {Case{3, 2, 2, true, 0.6f}, Case{3, 3, 3, false, 1.f}, Case{2, 3, 3, false, 1.f},
                         Case{5, 3, 4, true, 0.6f}}) {
        SCOPED_TRACE(::testing::Message() << "league " << c.league << " current " << c.current);
        auto row = Engine::Scene::TemplateRegistry::Instance().Instantiate(
            LeaguesViewTemplates::LeagueRowAddress, canvas->GetGameObject());
        container->Inject(row->GetComponent<LeagueRewardView>());
        auto view = row->GetComponent<LeagueRewardView>();
        const LeagueRewardModel model{c.league, c.maximum < c.league ? reward : nullptr,
                                      c.current >= c.league};
        ASSERT_TRUE(Finish(view->Initialize(std::any(model), {})));
        auto badge = row->FindChild("Face/LeagueBadge");
        EXPECT_EQ(badge->GetComponent<Core::UI::StateViewContainer>()->State(), std::to_string(c.league));
        const auto shield = badge->FindChild("Shield")->GetComponent<Engine::UI::Image>()->GetColor();
        EXPECT_FLOAT_EQ(shield.a, c.alpha);
        // Fails only for a nearly white shield, so dimming may change the alpha but must not
        // replace the colour.
        EXPECT_FALSE(shield.r > 0.99f && shield.g > 0.99f && shield.b > 0.99f)
            << "the shield keeps its league's tint";
        // The row names its own league only.
        std::vector<std::string> names;
        for (const auto& text : row->FindChild("Face/Name")->GetComponentsInChildren<Engine::UI::Text>())
            if (text->IsActiveAndEnabled()) names.push_back(text->GetGameObject()->Name());
        EXPECT_EQ(names, std::vector<std::string>{std::to_string(c.league)});
        EXPECT_EQ(row->FindChild("Face/Gift")->ActiveSelf(), c.gift);
        // The controller is shared by the rounds; a tooltip left from the first case would look
        // like an answer to a click on a row without a gift.
        tooltips->Clear();
        view->OnClick();
        auto shown = tooltips->Current();
        ASSERT_EQ(shown != nullptr, c.gift);
        if (!shown) continue;
        EXPECT_EQ(shown->Parameters().Position, Core::UI::TooltipPosition::Below);
        EXPECT_EQ(shown->Parameters().Target->GetGameObject()->Name(), "Gift");
        ASSERT_EQ(shown->Injections().size(), 1u);
        auto content =
            std::dynamic_pointer_cast<Core::Rewards::RewardTooltipContentInjection>(shown->Injections()[0]);
        ASSERT_TRUE(content);
        // Compares pointers, so the tooltip has to carry the very reward given to the row and not
        // an equal one.
        EXPECT_EQ(content->Reward(), reward);
        EXPECT_EQ(content->Order(), std::numeric_limits<int>::max());
    }
}

TEST_F(LeaguesViewsTest, TheLeadersBlockFillsASlotPerLeaderAndHidesTheRest) {
    auto block = LeaguesViewTemplates::BuildLeaders(canvas->GetGameObject(), {0.f, 0.f});
    for (auto& component : block->GetComponentsInChildren<Engine::Scene::Component>(true))
        container->Inject(component);
    auto leaders = block->GetComponent<LeaderboardLeaderView>();
    // Slots are numbered from 1, and a slot's state is the place it shows, or "0" when it is
    // empty.
    auto slot = [&](int i) {
        return block->FindChild("Slot" + std::to_string(i))->GetComponent<Core::UI::StateViewContainer>();
    };
    struct Case {
        int size;
        Strings states;
    };
    // One block serves all cases in turn, so the later ones also check that old content goes: the
    // empty board comes after a full one and must set all three slots back to "0".
    for (const Case& c : {Case{2, {"1", "2", "0"}}, Case{15, {"1", "2", "3"}}, Case{0, {"0", "0", "0"}}}) {
        SCOPED_TRACE(c.size);
        owner->Fill(c.size, 2);
        ASSERT_TRUE(Finish(leaders->Initialize(owner, Game::Leaderboards::Leaderboard::BOARD)));
        EXPECT_EQ((Strings{slot(1)->State(), slot(2)->State(), slot(3)->State()}), c.states);
    }
    // The player's card shows the player's own name at the player's place.
    owner->Fill(15, 2);
    // Renamed after the board is filled, so the card can only show "Captain" if it asks the player
    // for the name when it is initialized.
    player->SetNickname("Captain");
    ASSERT_TRUE(Finish(leaders->Initialize(owner, Game::Leaderboards::Leaderboard::BOARD)));
    auto second = block->FindChild("Slot2/Leader")->GetComponent<LeaderboardLeagueLeaderView>();
    EXPECT_TRUE(second->UserModel()->IsPlayer);
    EXPECT_EQ(second->UserModel()->Nickname, "Captain");
    EXPECT_EQ(second->UserModel()->Place, 2);
    // No such board: every slot empty.
    ASSERT_TRUE(Finish(leaders->Initialize(owner, "global_previous")));
    // An unknown board id still counts as a successful initialization, and it clears the three
    // slots filled just before.
    EXPECT_EQ((Strings{slot(1)->State(), slot(2)->State(), slot(3)->State()}), (Strings{"0", "0", "0"}));
}

}  // namespace
}  // namespace Game::Tournaments::Leagues
