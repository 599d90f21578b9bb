/*
 * Plays real levels against a development server and checks that the win streak counts them, and
 * that a production setup shows none of it. The fixture's Play ends the running level and enters
 * the next, so a test reads as a row of wins and losses with checks on the campaign's record in
 * between. PlayedClips stands in for the mixer and keeps a list of started clips, by which the
 * ladder's sounds are checked. Each test makes its server first, since the game is given the
 * server's port when it is composed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/DevServerRun.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Core/Rewards/RewardScreen.h"
#include "Engine/Audio/HeadlessAudioBackend.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Tournaments/Sprints/UI/SprintsWelcomeWindow.h"
#include "Game/Winstreak/UI/WinstreakMainScreen.h"
#include "Game/Winstreak/UI/WinstreakWelcomeWindow.h"
#include "Game/Winstreak/UI/WinstreakWidget.h"
#include "Game/Winstreak/WinstreakManager.h"
#include "Game/Winstreak/WinstreakModel.h"

namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::Level;
using Apps::Game::Composition::Testing::ServerRun;
using Apps::Game::Composition::Testing::ShippedServersOn;

// The silent mixer, noting each clip it starts.
class PlayedClips final : public Engine::Audio::HeadlessAudioBackend {
public:
    // The base class does the playing; this only notes the name and the voice it returned. A null
    // clip is noted under an empty name, so the list has one entry for each call.
    Engine::Audio::VoiceId Play(const std::shared_ptr<const Engine::Audio::AudioClip>& clip, bool loop,
                                float volume) override {
        const auto voice = HeadlessAudioBackend::Play(clip, loop, volume);
        played.emplace_back(clip ? clip->Name() : std::string(), voice);
        return voice;
    }
    // Counts starts, whether or not the clip still sounds. `from` is a position in the list, cut
    // down to its size so that a mark past the end gives 0.
    long Count(const std::string& clip, std::size_t from = 0) const {
        return std::count_if(played.begin() + static_cast<std::ptrdiff_t>(std::min(from, played.size())),
                             played.end(), [&](const auto& p) { return p.first == clip; });
    }
    // Asks about the voices, not the starts: a clip that was played and has ended does not count.
    bool AnyActive(const std::string& clip) const {
        return std::any_of(played.begin(), played.end(),
                           [&](const auto& p) { return p.first == clip && IsActive(p.second); });
    }
    std::string Names(std::size_t from = 0) const {
        std::string names;
        for (std::size_t i = from; i < played.size(); ++i) names += played[i].first + " ";
        return names;
    }

    // Only ever added to, so its size at some moment serves as a mark, and what is started later
    // lies from that index on.
    std::vector<std::pair<std::string, Engine::Audio::VoiceId>> played;
};

class WinstreakTest : public ::testing::Test {
protected:
    // Plays the current level to its end and enters the next one, taking whatever windows
    // the end leaves in the way.
    ::testing::AssertionResult Play(ComposedGame& composed, bool win) {
        auto& game = *composed.game;
        auto progression = composed.Get<::Game::Interface::Progression::IProgressionManager>();
        auto level = Level(game);
        if (!level) return ::testing::AssertionFailure() << "no level runs";
        // Taken before the level is ended, as a win is recognised by the ID rising above it.
        const int before = progression->GlobalLevelID();
        if (win)
            level->ForceWin();
        else
            level->ForceLose();
        // A loss need not raise the ID, so for a loss the condition holds at once and nothing is
        // waited for.
        if (!composed.loop.StepUntil([&] { return !win || progression->GlobalLevelID() > before; }))
            return ::testing::AssertionFailure() << "the level did not end";
        std::weak_ptr<::Game::Quillon::QuillonGameplayManager> ended = level;
        // Lets go of the ended level; the weak pointer is enough to tell the next one from it.
        level.reset();
        Apps::Game::Composition::Testing::EnterLevel(game, progression->GroupLevelID());
        // The reward screens are taken inside the wait because they can turn up on any frame of it
        // and would stand in the way of the next level.
        const bool entered = composed.loop.StepUntil([&] {
            for (auto& screen :
                 Engine::Scene::SceneManager::Instance().FindObjectsOfType<Core::Rewards::RewardScreen>())
                if (screen->Shown()) screen->Take();
            auto now = Level(game);
            return !game.InTransition() && now && now != ended.lock() && now->IsStarted();
        });
        return entered ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "no next level";
    }
};

// The log lines of the win streak's flow, for a failure's message.
std::string Trail(const Engine::Log::LogCapture& log) {
    // Each line is put after a line break, so the trail starts below the failure's own message.
    std::string trail;
    for (const auto& line : log.Texts())
        if (line.find("Winstreak") != std::string::npos || line.find("ActionQueue") != std::string::npos)
            trail += "\n" + line;
    return trail;
}

// The first object of the type that is alive and active, or null. One that exists but is hidden is
// passed over, so a null does not mean that none was created.
template <class T>
std::shared_ptr<T> Find() {
    for (auto& found : Engine::Scene::SceneManager::Instance().FindObjectsOfType<T>())
        if (Engine::Scene::IsAlive(found) && found->GetGameObject()->ActiveInHierarchy()) return found;
    return nullptr;
}

// The development server's campaign runs in the composed game: its model loads from the
// bundle; once the player has reached its level, the home screen shows its widget and
// introduces it from the action queue; started there, it counts the levels the player
// really wins and loses. Its ladder sounds: the home loop plays on, each step ticks, and the
// checkpoint chimes once its reward screen has closed.
TEST_F(WinstreakTest, TheDevelopmentCampaignCountsRealLevelResults) {
    // Declared before the composed game, so it is destroyed after it and the server outlasts its
    // client.
    ServerRun run("winstreak");
    const int port = run.server->Port();
    auto mixer = std::make_shared<PlayedClips>();
    ComposedGame composed("winstreak", mixer, [&] { return ShippedServersOn(port, true); });
    auto& loop = composed.loop;
    auto manager = composed.Get<::Game::Winstreak::WinstreakManager>();
    // The model is null until the campaign has loaded, so it is asked for again on each frame,
    // together with the first level's start.
    ASSERT_TRUE(loop.StepUntil([&] {
        auto model = manager->WinstreakModel();
        return model && model->IsActivated() && composed.game->Started() && Level(*composed.game) &&
               Level(*composed.game)->IsStarted();
    })) << "the campaign did not run";
    auto model = manager->WinstreakModel();
    EXPECT_EQ(model->ID(), "winstreak_1");
    EXPECT_EQ(model->CheckpointCount(), 3);
    EXPECT_FALSE(model->IsUnlocked()) << "it opens at the third level";
    auto widget = manager->GetWidget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->RootID(), "widgets");

    ASSERT_TRUE(Play(composed, true));
    EXPECT_EQ(model->CalculateCurrentPosition(), 0) << "results count only once started";
    // The second win brings the player to the third level, where the campaign unlocks. It is not
    // introduced until the home screen is visited.
    ASSERT_TRUE(Play(composed, true));
    EXPECT_TRUE(model->IsUnlocked());
    EXPECT_FALSE(model->Record()->Introduced());
    composed.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    std::shared_ptr<::Game::Winstreak::WinstreakWelcomeWindow> welcome;
    ASSERT_TRUE(loop.StepUntil([&] {
        // The development server's sprint introduces itself on the same visit.
        if (auto sprint = Apps::Game::Composition::Testing::OpenWindow<
                ::Game::Tournaments::Sprints::SprintsWelcomeWindow>())
            sprint->OnCloseClick();
        welcome = Find<::Game::Winstreak::WinstreakWelcomeWindow>();
        return welcome && welcome->Model() && welcome->Model()->ShowCompletion().IsCompletedSuccessfully();
    })) << "the welcome window did not open"
        << Trail(composed.log);
    EXPECT_TRUE(welcome->Model()->FromQueue);
    EXPECT_TRUE(model->Record()->Introduced());
    auto widgetView = Find<::Game::Winstreak::WinstreakWidget>();
    ASSERT_NE(widgetView, nullptr) << "the home HUD shows the widget";
    welcome->OnStartClick();
    ASSERT_TRUE(loop.StepUntil([&] { return model->Started(); })) << "the queued start did not start it";
    // The window is no longer needed, so the test does not hold on to it while the game leaves
    // home.
    welcome.reset();
    auto progression = composed.Get<::Game::Interface::Progression::IProgressionManager>();
    Apps::Game::Composition::Testing::EnterLevel(*composed.game, progression->GroupLevelID());
    ASSERT_TRUE(loop.StepUntil([&] {
        auto now = Level(*composed.game);
        return !composed.game->InTransition() && now && now->IsStarted();
    }));
    // Two wins pass checkpoint 0: the checkpoint goes to 1 and the streak starts again from 0. The
    // third win makes the streak 1, and the loss after it puts the streak back to 0 but leaves the
    // checkpoint at 1.
    ASSERT_TRUE(Play(composed, true));
    ASSERT_TRUE(Play(composed, true));
    EXPECT_EQ(model->Record()->CurrentCheckpoint(), 1);
    EXPECT_EQ(model->Record()->CurrentStreak(), 0);
    ASSERT_TRUE(Play(composed, true));
    EXPECT_EQ(model->Record()->CurrentStreak(), 1);
    ASSERT_TRUE(Play(composed, false));
    EXPECT_EQ(model->Record()->CurrentCheckpoint(), 1) << "a loss keeps the checkpoint passed";
    EXPECT_EQ(model->Record()->CurrentStreak(), 0);
    EXPECT_TRUE(model->Record()->LostLastMatch());

    // Home again, the widget opens the ladder: it climbs to checkpoint 1, pays it behind the
    // reward screen, and its play button enters the next level.
    composed.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    // Looked up again, because the view found on the first visit belonged to a home screen that
    // has since been left.
    ASSERT_TRUE(loop.StepUntil([&] {
        widgetView = Find<::Game::Winstreak::WinstreakWidget>();
        return widgetView && !composed.game->InTransition();
    })) << "the home HUD shows no widget";
    // Marks where the list of clips stands before the ladder opens, so that earlier sounds are not
    // counted as its steps.
    const auto opening = mixer->played.size();
    widgetView->OnClick();
    std::shared_ptr<::Game::Winstreak::WinstreakMainScreen> screen;
    ASSERT_TRUE(loop.StepUntil([&] {
        screen = Find<::Game::Winstreak::WinstreakMainScreen>();
        return screen && screen->Model() && screen->Model()->ShowCompletion().IsCompletedSuccessfully();
    })) << "the ladder did not open"
        << Trail(composed.log);
    bool rewardShown = false;
    std::size_t taken = 0;
    // Collects the lowest height scale the token has on any frame of the climb. The squash is
    // brief and would be missed by a single look afterwards.
    float squash = 1.f;
    ASSERT_TRUE(loop.StepUntil([&] {
        squash = std::min(squash, screen->Parts().token->LocalScale().y);
        for (auto& reward :
             Engine::Scene::SceneManager::Instance().FindObjectsOfType<Core::Rewards::RewardScreen>())
            if (reward->Shown()) {
                rewardShown = true;
                // Marked just before the reward is taken, so a chime that came too early, ahead of
                // the reward, would not be counted.
                taken = mixer->played.size();
                reward->Take();
            }
        // Both are needed: the record can already name the new checkpoint while the token is still
        // moving.
        return model->Record()->LastCheckpoint() == 1 && !screen->InAnimation();
    })) << Trail(composed.log);
    EXPECT_TRUE(rewardShown) << "checkpoint 0's reward";
    EXPECT_EQ(model->Record()->CollectedCheckpoints(), 1);
    EXPECT_EQ(screen->Cells().size(), 3u) << "two steps and the checkpoint's";
    EXPECT_EQ(mixer->Count("Audio/Step.wav", opening), 3) << mixer->Names(opening);
    EXPECT_EQ(mixer->Count("Audio/Chime.wav", taken), 1) << "the checkpoint's chime after its reward";
    // Gives the ladder another second after the climb, so the home loop has to be playing on and
    // the token has to have come to rest.
    loop.StepSeconds(1.0);
    EXPECT_TRUE(mixer->AnyActive("Audio/HomeMusic.wav")) << "the ladder keeps the home loop";
    EXPECT_LT(squash, 0.9f) << "the token squashes as it jumps";
    EXPECT_FLOAT_EQ(screen->Parts().token->LocalScale().y, 1.f) << "and rests when it lands";
    for (const auto& line : composed.log.Texts())
        EXPECT_EQ(line.find("Unknown template key"), std::string::npos) << line;
    // Keeps the model beyond the click, which may close the screen that held it.
    auto shown = screen->Model();
    screen->OnPlayClick();
    EXPECT_TRUE(shown->PlayClicked);
    ASSERT_TRUE(loop.StepUntil([&] {
        auto now = Level(*composed.game);
        return !composed.game->InTransition() && now && now->IsStarted();
    })) << "the play button entered no level";
}

}  // namespace

namespace {

// The shipped production rows name no live-ops server: no campaign loads and home shows no
// win streak.
TEST_F(WinstreakTest, UnderProductionTheGameShowsNoWinStreak) {
    // The server runs here as well; what differs is the `false` handed over with its port below,
    // which selects the production rows.
    ServerRun run("winstreak-production");
    const int port = run.server->Port();
    ComposedGame composed("winstreak-production", nullptr, [&] { return ShippedServersOn(port, false); });
    auto& loop = composed.loop;
    ASSERT_TRUE(loop.StepUntil([&] {
        return composed.game->Started() && Level(*composed.game) && Level(*composed.game)->IsStarted();
    }));
    composed.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    ASSERT_TRUE(loop.StepUntil([&] { return !composed.game->InTransition(); }));
    // The condition is never true, so this runs to its limit of 120 and gives a win streak time to
    // appear. Without it the checks below could pass merely because they came too early.
    loop.StepUntil([] { return false; }, 120);
    EXPECT_EQ(composed.Get<::Game::Winstreak::WinstreakManager>()->WinstreakModel(), nullptr);
    EXPECT_EQ(Find<::Game::Winstreak::WinstreakWidget>(), nullptr);
    EXPECT_EQ(Find<::Game::Winstreak::WinstreakWelcomeWindow>(), nullptr);
    // The log must hold no line of the development server either, so the absence above does not
    // come from a campaign that was fetched and then dropped.
    EXPECT_EQ(composed.log.Count("[DevServer]"), 0);
}

}  // namespace
