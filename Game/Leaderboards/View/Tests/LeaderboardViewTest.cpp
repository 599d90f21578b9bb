/*
 * Drives the whole leaderboard view through the fixture: Show fills a board and initializes the
 * view, Animate moves the floating player row from the old place to the new one, and the loop
 * advances time in known steps. The tests read back the list's rows, the floating row's counters
 * and position, the recorded sounds and the number of input blockers. Later tests cover the ends
 * of that path: scrolling with a pinned row, objects destroyed midway and a picture that loads too
 * late.
 */
#include <any>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Render/Sprite.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/UI/Image.h"
#include "Game/Leaderboards/View/Tests/LeaderboardViewTesting.h"

namespace Game::Leaderboards {
namespace {

using Testing::LeaderboardViewFixture;
using Strings = std::vector<std::string>;

class LeaderboardViewTest : public ::testing::Test, public LeaderboardViewFixture {
protected:
    // Steps the animation to its end, noting at each step whether input was blocked.
    bool AlwaysBlocked(const Engine::Tasks::Task<>& task, double& took) {
        // Input is checked before a step, so the step that completes the task may free it without
        // spoiling the result. A task that is already complete gives true and 0 s.
        bool blocked = true;
        took = 0.0;
        // The limit of 600 frames, 10 s, turns an animation that never ends into a failed
        // expectation instead of a hang.
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) {
            blocked = blocked && Blockers() > 0;
            loop.Step(1.f / 60.f);
            took += 1.0 / 60.0;
        }
        EXPECT_TRUE(task.IsCompleted());
        return blocked;
    }
};

TEST_F(LeaderboardViewTest, PlaceholdersStandWhereThePlayerWasAndWhereThePlayerIsNow) {
    struct Case {
        int size, visual, actual;
        Strings rows;
    };
    // Of two placeholders the one with the smaller place is shifted by -0.5 and the other by +0.5,
    // so neither shares its order with a rival. The old place is visible and the new one, marked
    // "*", hidden. With equal places a single visible placeholder stands unshifted.
    const std::vector<Case> cases = {
        // Up from 10 to 5: the rivals stand at their new places, the old place below place 10.
        {12, 10, 5, {"1", "2", "3", "4", "P4.5*", "6", "7", "8", "9", "10", "P10.5", "11", "12"}},
        {12, 5, 10, {"1", "2", "3", "4", "P4.5", "5", "6", "7", "8", "9", "P10.5*", "11", "12"}},
        // Not placed yet, the board's size stands for the place: at the very end.
        {8, 8, 3, {"1", "2", "P2.5*", "4", "5", "6", "7", "8", "P8.5"}},
        // An owner that reports no place: above place 1.
        {5, 0, 3, {"P-0.5", "1", "2", "P3.5*", "4", "5"}},
        {5, 3, 3, {"1", "2", "P3", "4", "5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "VP " << c.visual << " AP " << c.actual);
        // The same view is initialized again for the next case, so a row left over from the last
        // one would show up as an extra entry.
        ASSERT_TRUE(Show(c.size, c.visual, c.actual));
        EXPECT_EQ(Rows(), c.rows);
    }

    // The player's templates only for the placeholders; no rival is the player.
    ASSERT_TRUE(Show(20, 20, 7));
    const auto items = view->GenerateItems();
    // 19 rivals and two placeholders. Places 1 to 6 fill indices 0 to 5, so the new place, 7 -
    // 0.5, is at index 6 and the old one, 20 + 0.5, is last.
    ASSERT_EQ(items.size(), 21u);
    EXPECT_FLOAT_EQ(items.back()->Order(), 20.5f);
    EXPECT_FLOAT_EQ(items[6]->Order(), 6.5f);
    for (const auto& item : items) {
        auto user = std::dynamic_pointer_cast<LeaderboardUser>(item);
        ASSERT_TRUE(user);
        // Being the player and being a placeholder must go together, in both directions.
        EXPECT_EQ(user->IsPlayer, std::dynamic_pointer_cast<LeaderboardMock>(item) != nullptr)
            << user->ToString();
        EXPECT_EQ(user->Reward != nullptr, user->Place <= 3) << user->ToString();
    }
    EXPECT_EQ(std::dynamic_pointer_cast<LeaderboardUser>(items[0])->ToString(),
              "[LeaderboardUser] 1: Rival 1 - 990");
    // The old place carries the visual score, 1000 - 10 * 20 = 800, not the actual one.
    EXPECT_EQ(std::dynamic_pointer_cast<LeaderboardUser>(items.back())->ToString(),
              "[LeaderboardMock] 20: Me - 800 with 0.5 shift and visible: true");
}

TEST_F(LeaderboardViewTest, WithoutALeaderboardOrItsBoardOnlyThePlayerIsListedAndAnimatesInPlace) {
    for (const bool hasBoard : {false, true}) {
        SCOPED_TRACE(hasBoard ? "a leaderboard without the board" : "no leaderboard yet");
        owner->leaderboard = nullptr;
        if (hasBoard) {
            owner->Fill(5, 2);
            // Leaves the leaderboard in place with an empty map of boards, which is a different
            // path from having no leaderboard.
            owner->leaderboard->Data->clear();
        }
        // Show would fill the board again, so the figures are set and the view initialized by
        // hand. Place 4 can then come from the owner alone.
        owner->Figures(4, 4);
        ASSERT_TRUE(Finish(view->Initialize(owner, Leaderboard::BOARD)));
        EXPECT_EQ(Rows(), Strings{"P4"});
        auto animate = view->Animate();
        ASSERT_TRUE(Finish(animate));
        EXPECT_TRUE(animate.IsCompletedSuccessfully());
        EXPECT_EQ(floating->ShownPlace(), 4);
        EXPECT_EQ(Blockers(), 0);
    }
}

TEST_F(LeaderboardViewTest, ARiseCountsTheRowUpWithASoundHalfwayAndBlocksInputUntilTheMoveEnds) {
    ASSERT_TRUE(Show(20, 10, 5));
    // Until Animate runs, the floating row is inactive but already holds the old place to count
    // from.
    EXPECT_FALSE(floating->GetGameObject()->ActiveSelf());
    EXPECT_EQ(floating->ShownPlace(), 10);
    auto placeholders = Placeholders();
    ASSERT_EQ(placeholders.size(), 2u);
    // The hidden placeholder marks the new place, where the floating row has to land.
    auto target = placeholders[0]->MockModel()->Visible ? placeholders[1] : placeholders[0];

    auto animate = view->Animate();
    // Input is blocked by the call itself, before the loop has made a step.
    EXPECT_EQ(Blockers(), 1);
    // One frame for the layout, then the counters run over 0.75 s.
    loop.StepSeconds(0.3);
    EXPECT_TRUE(floating->GetGameObject()->ActiveSelf());
    EXPECT_GT(floating->ShownPlace(), 5);
    EXPECT_LT(floating->ShownPlace(), 10);
    EXPECT_TRUE(sounds->played.empty()) << "not before half the move's time";
    // Now at 0.5 s; half of the counters' 0.75 s is 0.375 s, so the sound falls between the two
    // checks.
    loop.StepSeconds(0.2);
    EXPECT_EQ(sounds->played, Strings{LeaderboardViewTemplates::PlaceChangeSound});
    // At 0.85 s the counters are done, while the move runs on to 1.125 s. About 0.28 s and the
    // layout frame remain, which the bound of 0.4 s below allows for.
    loop.StepSeconds(0.35);
    EXPECT_EQ(floating->ShownPlace(), 5);
    EXPECT_EQ(floating->ShownScore(), 950);
    EXPECT_FALSE(animate.IsCompleted()) << "the move ends at 1.5 x 0.75 s";
    double took = 0.0;
    EXPECT_TRUE(AlwaysBlocked(animate, took));
    EXPECT_LT(took, 0.4);
    EXPECT_TRUE(animate.IsCompletedSuccessfully());
    EXPECT_EQ(Blockers(), 0);
    // After the move the view takes the placeholder of the new place as the player's.
    EXPECT_EQ(view->PlayerMock(), target);
    EXPECT_NEAR(InViewport(floating), InViewport(target), 1.f);
    // Centred on the new place as it stood when the move began, before it grew to full height.
    EXPECT_NEAR(InViewport(target), -LeaderboardViewTemplates::RowHeight / 2.f, 1.f);
    EXPECT_FALSE(floating->IsBadgeShown()) << "place 5 earns nothing";
}

TEST_F(LeaderboardViewTest, TheSamePlaceRefreshesInHalfASecondWithoutAMoveAndASecondAnimateOnlyRecentres) {
    ASSERT_TRUE(Show(20, 12, 12));
    // Raised after Show, so the row reaches 884 from 880 only if Animate asks the owner again.
    owner->actualScore += 4;
    auto animate = view->Animate();
    loop.StepFrames(2);
    const float start = InViewport(floating);
    loop.StepSeconds(0.25);
    EXPECT_GT(floating->ShownScore(), owner->visualScore);
    EXPECT_LT(floating->ShownScore(), owner->actualScore);
    ASSERT_TRUE(Finish(animate));
    // Gives the 0.5 s counters time to end, whether or not the task waited for them.
    loop.StepSeconds(0.3);
    EXPECT_EQ(floating->ShownScore(), owner->actualScore);
    EXPECT_FLOAT_EQ(InViewport(floating), start);
    EXPECT_TRUE(sounds->played.empty());
    ASSERT_EQ(Placeholders().size(), 1u);
    EXPECT_EQ(view->PlayerMock(), Placeholders()[0]);

    // Moves the player's place away from the centre, so the second Animate has something to
    // recentre.
    scroll->SetVerticalNormalizedPosition(1.f);
    auto again = view->Animate();
    ASSERT_TRUE(Finish(again, 1));
    EXPECT_NEAR(InViewport(view->PlayerMock()), 0.f, 1.f);
    EXPECT_TRUE(sounds->played.empty());
    EXPECT_EQ(Blockers(), 0);
}

TEST_F(LeaderboardViewTest, ThePinnedRowStaysAtTheViewportsEdgeWhileItsPlaceIsScrolledOut) {
    ASSERT_TRUE(Show(20, 15, 15));
    ASSERT_TRUE(Finish(view->Animate()));
    // The farthest the row's centre can be from the viewport's while the whole row stays inside:
    // 225 for a row of 150 in a viewport of 600.
    const float edge = (scroll->Viewport()->GetRect().height - floating->GetRectTransform()->Height()) / 2.f;
    const struct {
        float scroll;
        float row;
        const char* where;
    } cases[] = {{1.f, -edge, "the top of the list: the row at the bottom edge"},
                 {0.f, edge, "the end of the list: the row at the top edge"}};
    for (const auto& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.scroll);
        loop.StepFrames(2);
        // Makes sure the place really is out of sight, or the row would simply be following it.
        EXPECT_GT(std::abs(InViewport(view->PlayerMock())), edge + 100.f) << c.where;
        EXPECT_NEAR(InViewport(floating), c.row, 0.5f) << c.where;
    }
    // Scrolled back, the row follows its place on the way.
    view->ScrollToPlayer();
    // Midway through the scroll the place is back inside the edges, so the row has let go of the
    // edge and must match it.
    loop.StepSeconds(0.3);
    EXPECT_LT(std::abs(InViewport(view->PlayerMock())), edge);
    EXPECT_NEAR(InViewport(floating), InViewport(view->PlayerMock()), 0.5f);
    loop.StepSeconds(0.3);
    EXPECT_NEAR(InViewport(view->PlayerMock()), 0.f, 1.f);
    EXPECT_NEAR(InViewport(floating), 0.f, 1.f);
}

TEST_F(LeaderboardViewTest, DestroyingTheViewMidAnimationEndsItAndFreesTheInput) {
    ASSERT_TRUE(Show(20, 10, 5));
    auto animate = view->Animate();
    loop.StepSeconds(0.5);
    Engine::Scene::Destroy(root);
    std::weak_ptr<LeaderboardView> watch = view;
    // The fixture's pointers go too, so that the test itself does not keep the destroyed
    // components alive.
    view.reset();
    list.reset();
    floating.reset();
    scroll.reset();
    // Longer than the rest of the 1.125 s move, so an animation that ignored the destruction would
    // also have run out by now.
    loop.StepSeconds(1.5);
    EXPECT_TRUE(animate.IsCompleted());
    EXPECT_EQ(Blockers(), 0);
}

TEST_F(LeaderboardViewTest, AScrollListenerThatDestroysTheFloatingRowLeavesTheViewFollowingNothing) {
    ASSERT_TRUE(Show(20, 15, 15));
    ASSERT_TRUE(Finish(view->Animate()));
    // The scroll view is the only owner of its listeners; one of them takes the row away.
    std::weak_ptr<LeaderboardUserView> row = floating;
    floating.reset();
    // The listener holds the row weakly, as a strong pointer here would keep it alive. The first
    // scroll destroys it, and the later ones and ScrollToPlayer run without it.
    scroll->OnValueChanged.Add([row](Engine::Scene::Vec2) {
        if (auto strong = row.lock()) Engine::Scene::Destroy(strong->GetGameObject());
    });
    for (const float position : {1.f, 0.f, 0.5f}) {
        scroll->SetVerticalNormalizedPosition(position);
        loop.StepFrames(2);
    }
    view->ScrollToPlayer();
    loop.StepSeconds(0.6);
    EXPECT_TRUE(view->PlayerMock());
    EXPECT_TRUE(NothingLogged());
}

TEST_F(LeaderboardViewTest, APictureThatArrivesAfterTheRowWasReusedIsDropped) {
    // One pending load per avatar, created when the row first asks for it, so the test decides the
    // order in which pictures arrive.
    std::map<std::string, Engine::Tasks::CompletionSource<std::shared_ptr<Engine::Render::Sprite>>> loads;
    floating->SetIconLoader(
        [&](const Core::Interface::Items::ItemReference& item, Engine::Tasks::CancellationToken) {
            return loads[item.Guid().value_or("")].Task();
        });
    auto image = root->FindChild("Viewport/PlayerRow/Content/Face/AvatarBack/Avatar")
                     ->GetComponent<Engine::UI::Image>();
    auto picture = [] { return Engine::Render::Sprite::Create(nullptr); };
    auto user = [](const char* avatar) {
        return std::make_shared<LeaderboardUser>("Someone", avatar, "", 1, 10);
    };
    // Initialize completes while the picture is still pending; otherwise Finish would fail here.
    ASSERT_TRUE(Finish(floating->Initialize(std::any(std::shared_ptr<LeaderboardItem>(user("old"))), {})));
    ASSERT_TRUE(Finish(floating->Initialize(std::any(std::shared_ptr<LeaderboardItem>(user("new"))), {})));
    const auto mine = picture();
    loads["new"].TrySetResult(mine);
    loop.Step();
    // The first user's picture comes last. If the row still accepted it, it would replace the one
    // of the user now shown.
    loads["old"].TrySetResult(picture());
    loop.Step();
    EXPECT_EQ(image->GetSprite(), mine);
}

}  // namespace
}  // namespace Game::Leaderboards
