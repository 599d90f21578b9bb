/*
 * Boots the composed game with a recording mixer and checks which clips a level starts, and at
 * which point in play. The mixer takes the place of the audio backend and appends each clip it
 * starts to one list; the tests step the loop until a clip's name turns up there, or compare
 * positions in the list to judge one stretch of time. An autopilot steers the cleaner, so move and
 * pick-up sounds come out of real play. The second test skips ahead by counting levels as won and
 * entering the one that follows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/LevelSession/LevelAutopilot.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Audio/HeadlessAudioBackend.h"
#include "Game/Core/CoreHUD.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Quillon/Board/MechanicBoard.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockWindow.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBot.h"
#include "Game/Quillon/Model/IQuillonGrid.h"
#include "Game/Quillon/UI/WinLose/WinScreen.h"
#include "Game/Settings/SettingsWindow.h"

namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::Level;
using Apps::Game::Composition::Testing::OpenWindow;

constexpr const char* Move = "Audio/Move.wav";
constexpr const char* Spend = "Audio/Spend.wav";
constexpr const char* Chime = "Audio/Chime.wav";
constexpr const char* PickUp = "Audio/PickUp.wav";
constexpr const char* BotDown = "Audio/BotDestroyed.wav";

// The silent mixer, noting each clip it starts.
class PlayedClips final : public Engine::Audio::HeadlessAudioBackend {
public:
    // The name is a copy, so an entry does not depend on the clip staying loaded. The voice id is
    // kept so that a later check can ask whether that start is still sounding.
    struct Played {
        std::string clip;
        Engine::Audio::VoiceId voice;
    };

    Engine::Audio::VoiceId Play(const std::shared_ptr<const Engine::Audio::AudioClip>& clip, bool loop,
                                float volume) override {
        // The base class starts the voice first, because the entry needs its id and IsActive can
        // only answer for voices the base knows.
        const auto voice = HeadlessAudioBackend::Play(clip, loop, volume);
        // A start without a clip is recorded too, under an empty name, so it still counts in the
        // list's size.
        played.push_back({clip ? clip->Name() : std::string(), voice});
        return voice;
    }

    // `from` is an index into the list, normally its size at an earlier moment: with 7 entries
    // then, a `from` of 7 finds only clips started since. It is clamped to the size, so a larger
    // value gives an empty range and false.
    bool Has(const std::string& clip, std::size_t from = 0) const {
        return std::any_of(played.begin() + static_cast<std::ptrdiff_t>(std::min(from, played.size())),
                           played.end(), [&](const Played& p) { return p.clip == clip; });
    }
    // Searches every start of the clip, since a looping or repeated sound may have several voices
    // and one still running is enough.
    bool AnyActive(const std::string& clip) const {
        return std::any_of(played.begin(), played.end(),
                           [&](const Played& p) { return p.clip == clip && IsActive(p.voice); });
    }
    std::string Names(std::size_t from = 0) const {
        std::string names;
        for (std::size_t i = from; i < played.size(); ++i) names += played[i].clip + " ";
        return names;
    }

    // Entries are only appended, in the order the clips start, which is what lets a saved size
    // stand for a moment in time.
    std::vector<Played> played;
};

// The first level with the shipped sounds: the cleaner's move sound while it moves, the
// coin sound when the hard currency is spent, silence while a window pauses the level, and
// the chime of the win screen.
TEST(LevelSoundTest, ALevelPlaysItsMoveSpendAndWinSoundsAndNothingWhilePaused) {
    // The test keeps its own pointer to the mixer it hands to the game, and reads the list through
    // it while the game plays.
    auto mixer = std::make_shared<PlayedClips>();
    ComposedGame composed("level-sounds", mixer);
    auto& loop = composed.loop;
    auto& game = composed.game;
    ASSERT_TRUE(loop.StepUntil([&] { return game->Started() && Level(*game) && Level(*game)->IsStarted(); }))
        << "the first level did not start";
    auto scene = game->StateContainer();

    ::Game::Quillon::LevelAutopilot pilot;
    ASSERT_TRUE(loop.StepUntil([&] {
        pilot.Steer(*scene);
        return mixer->Has(Move);
    })) << "the moving cleaner is silent: "
        << mixer->Names();

    // A gain first plays nothing; spending the hard currency plays the coin sound.
    auto items = composed.Get<Core::Items::ItemManager>();
    const auto hard = composed.Get<Core::Items::ItemConfig>()->Hard;
    // The gain of 20 also funds the spending of 10 below, whatever the new player's balance is.
    ASSERT_TRUE(items->Apply(std::make_shared<Core::Items::Transaction>(
        Core::Interface::Items::TransactionType::Free,
        std::make_shared<Core::Items::ConsumablePack>(hard, 20), "test")));
    // A few frames give a wrongly triggered sound the chance to start; checked at once, its
    // absence would prove little.
    loop.StepFrames(5);
    EXPECT_FALSE(mixer->Has(Spend));
    ASSERT_TRUE(items->Apply(std::make_shared<Core::Items::Transaction>(
        Core::Interface::Items::TransactionType::Free,
        std::make_shared<Core::Items::ConsumablePack>(hard, -10), "test")));
    EXPECT_TRUE(loop.StepUntil([&] { return mixer->Has(Spend); })) << mixer->Names();

    // Paused by the settings window: the move sound stops and nothing plays, even while the
    // player swipes.
    auto windows = composed.Get<Core::UI::WindowManager>();
    Apps::Game::Composition::Testing::LevelHUD(*game)->ShowSettings();
    ASSERT_TRUE(loop.StepUntil([&] { return windows->IsShowCompleted("CoreSettingsWindow"); }));
    // Taken only once the window is fully shown, so clips started while it opened are not counted
    // against the pause.
    const std::size_t paused = mixer->played.size();
    loop.StepFrames(120);
    EXPECT_FALSE(mixer->AnyActive(Move));
    // The frames are stepped by hand because there is no event to wait for: the autopilot has to
    // keep steering for the whole stretch without a single new entry in the list.
    for (int frame = 0; frame < 120; ++frame) {
        pilot.Steer(*scene);
        loop.Step();
    }
    EXPECT_EQ(mixer->played.size(), paused) << "played while paused: " << mixer->Names(paused);
    EXPECT_FALSE(mixer->AnyActive(Move));
    auto settings = OpenWindow<::Game::Settings::SettingsWindow>();
    ASSERT_NE(settings, nullptr);
    settings->OnCloseClick();
    settings.reset();
    // Waits until the window is no longer even initiated, so that the win is not forced while the
    // level is still paused.
    ASSERT_TRUE(loop.StepUntil([&] { return !windows->IsShowInitiated("CoreSettingsWindow"); }));

    // The chime has to be absent up to here, or the last wait, which searches the whole list,
    // would pass on an older entry.
    EXPECT_FALSE(mixer->Has(Chime));
    Level(*game)->ForceWin();
    ASSERT_TRUE(loop.StepUntil([&] { return OpenWindow<::Game::Quillon::WinScreen>() != nullptr; }))
        << "no win screen";
    EXPECT_TRUE(loop.StepUntil([&] { return mixer->Has(Chime); })) << mixer->Names();
}

// Counts `wins` more levels as won and plays the group's next level, closing the unlock
// window its start may show; false when it does not start.
bool PlayNext(ComposedGame& composed, int wins) {
    auto progression = composed.Get<::Game::Interface::Progression::IProgressionManager>();
    for (int i = 0; i < wins; ++i) progression->LevelWin(false);
    // Held weakly so that this function does not keep the old level alive. Once that level is gone
    // lock() gives null, and a non-null new level still differs from it.
    std::weak_ptr<::Game::Quillon::QuillonGameplayManager> before = Level(*composed.game);
    // The ID is read after the wins are counted, so it names the level they lead to: three wins
    // from the first level give the fourth.
    Apps::Game::Composition::Testing::EnterLevel(*composed.game, progression->GroupLevelID());
    return composed.loop.StepUntil([&] {
        // Looked for on each poll, because the window may appear at any time before the level has
        // started.
        if (auto unlock = OpenWindow<::Game::Quillon::FeatureUnlock::FeatureUnlockWindow>())
            unlock->OnCloseClick();
        auto now = Level(*composed.game);
        return !composed.game->InTransition() && now && now != before.lock() && now->IsStarted();
    });
}

// The fourth level's coins clink as the cleaner takes them; the fifth level's competitor, once
// caught, goes with the bots' sound.
TEST(LevelSoundTest, PickUpsAndCaughtBotsSoundInALevel) {
    auto mixer = std::make_shared<PlayedClips>();
    ComposedGame composed("level-sounds-pieces", mixer);
    auto& loop = composed.loop;
    auto& game = composed.game;
    ASSERT_TRUE(loop.StepUntil([&] { return game->Started() && Level(*game) && Level(*game)->IsStarted(); }));

    ASSERT_TRUE(PlayNext(composed, 3)) << "the fourth level did not start";
    ::Game::Quillon::LevelAutopilot pilot;
    EXPECT_TRUE(loop.StepUntil([&] {
        pilot.Steer(*game->StateContainer());
        return mixer->Has(PickUp);
    })) << "no coin clinked: "
        << mixer->Names();

    ASSERT_TRUE(PlayNext(composed, 1)) << "the fifth level did not start";
    // Marks the list after the fifth level has started, so a bot sound from the levels before
    // cannot satisfy the checks below.
    const std::size_t before = mixer->played.size();
    std::shared_ptr<::Game::Quillon::CompetitorBot> competitor;
    // Polled, since the competitor need not be on the board when the level starts. Should there be
    // several, the last spot's bot is kept.
    ASSERT_TRUE(loop.StepUntil([&] {
        for (const auto& spot :
             Level(*game)->Board()->Grid()->GetMechanicSpots<::Game::Quillon::CompetitorBot>())
            competitor = spot.Mechanic;
        return competitor != nullptr;
    })) << "no competitor came";
    EXPECT_FALSE(mixer->Has(BotDown, before));
    // Removed directly through the board, so the result does not hang on the autopilot catching
    // it.
    Level(*game)->Board()->KillBot(competitor);
    competitor.reset();
    EXPECT_TRUE(loop.StepUntil([&] { return mixer->Has(BotDown, before); })) << mixer->Names(before);
}

}  // namespace
