/*
 * Runs the gameplay audio and haptic managers in a level container and records what they play.
 * Requests arrive on two paths: events on the level's dispatcher, and a static mediator that
 * relays sounds and notifications to the current level. The mediator is shared by all levels, so
 * the tests check what happens to it when levels end or overlap, and the fixture clears it after
 * each test. Services are bound per level and may be absent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Interface/Audio/Testing/SoundRecorder.h"
#include "Core/Interface/Haptic/IHapticManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/TransactionEvent.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/Quillon/Events/GameLoseEvent.h"
#include "Game/Quillon/View/Feedback/QuillonAudioManager.h"
#include "Game/Quillon/View/Feedback/QuillonAudioMediator.h"
#include "Game/Quillon/View/Feedback/QuillonHapticManager.h"

namespace {

using namespace Game::Quillon;
using Core::Interface::Audio::AudioReference;
using Core::Interface::Haptic::HapticType;
using Core::Interface::Items::ItemReference;

const std::string Hard = "9e350000000040000000000000000002";
const std::string Coins = "9e350000000040000000000000000001";
const std::string MoveSound = "b7a10000000040000000000000000104";
const std::string MoveSound2 = "b7a10000000040000000000000000105";
const std::string SpendSound = "b7a10000000040000000000000000102";
const std::string ViewSound = "b7a10000000040000000000000000199";

// Reports itself available and enabled, so nothing is held back on that account. Only the Play
// overload taking a type is recorded; the one with three floats leaves no trace.
class HapticRecorder final : public Core::Interface::Haptic::IHapticManager {
public:
    bool IsAvailable() const override { return true; }
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    void Play(HapticType type) override { played.push_back(type); }
    void Play(float, float, float) override {}
    void Stop() override {}
    std::vector<HapticType> played;
};

// One level's container with its gameplay audio and haptics.
struct Level {
    // A null argument leaves that service unbound, which is how the tests set up a level without
    // it. All bindings must be in place before the roots are resolved, since that is when the
    // managers are created.
    explicit Level(std::shared_ptr<const QuillonAudioNotificationConfig> config,
                   std::shared_ptr<Core::Interface::Audio::IAudioManager> audio,
                   std::shared_ptr<Core::Interface::Haptic::IHapticManager> haptics = nullptr) {
        dispatcher = Core::Events::AttachEventLayer(*container);
        if (config)
            container->Bind<QuillonAudioNotificationConfig>().FromInstance(
                std::const_pointer_cast<QuillonAudioNotificationConfig>(config));
        if (audio) container->Bind<Core::Interface::Audio::IAudioManager>().FromInstance(audio);
        if (haptics) container->Bind<Core::Interface::Haptic::IHapticManager>().FromInstance(haptics);
        container->Bind<QuillonAudioManager>().AsSingle().NonLazy();
        // Nothing here asks for the haptic manager by type. NonLazy has it created with the roots,
        // so it is already listening when the first event is dispatched.
        container->Bind<QuillonHapticManager>().AsSingle().NonLazy();
        container->ResolveRoots();
        manager = container->Resolve<QuillonAudioManager>();
    }
    // Teardown runs in the destructor body, while the members are still alive. Copying is deleted
    // because a copy would tear the same container down a second time.
    ~Level() { container->Teardown(); }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // Dispatches a completed transaction with one pack per pair, in the given order. A negative
    // amount is a spend and a positive one a gain.
    void Complete(const std::vector<std::pair<std::string, int>>& packs) const {
        Core::Items::Transaction::Packs list;
        for (const auto& [guid, amount] : packs)
            list.push_back(std::make_shared<Core::Items::ConsumablePack>(ItemReference(guid), amount));
        // One pack per item stays as given: the merge keeps the order of first appearance.
        auto transaction = std::make_shared<Core::Items::Transaction>(
            Core::Interface::Items::TransactionType::Game, list, "test");
        dispatcher->Dispatch(std::make_shared<Core::Items::TransactionEvent>(
            Core::Items::TransactionEvent::COMPLETE, transaction));
    }

    // Declared first, so it is released last, after the manager and the dispatcher that came from
    // it.
    std::shared_ptr<Engine::Container::Container> container = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<QuillonAudioManager> manager;
};

// The second argument names the item whose spending has a sound. That is why the spend cases
// expect a sound for Hard and silence for Coins.
std::shared_ptr<const QuillonAudioNotificationConfig> Config(
    std::vector<QuillonAudioNotificationConfig::AudioEntry> entries) {
    return std::make_shared<QuillonAudioNotificationConfig>(std::move(entries), ItemReference(Hard));
}

std::shared_ptr<const QuillonAudioNotificationConfig> FullConfig() {
    return Config({{QuillonAudioNotification::PlayerMove, AudioReference(MoveSound)},
                   {QuillonAudioNotification::CoinsSpent, AudioReference(SpendSound)}});
}

class QuillonAudioManagerTest : public ::testing::Test {
protected:
    // The mediator's handlers are static and would reach into the next test. A level local to the
    // test body is already torn down when this runs.
    ~QuillonAudioManagerTest() override { QuillonAudioMediator::Dispose(); }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Core::Interface::Audio::Testing::SoundRecorder> sounds =
        std::make_shared<Core::Interface::Audio::Testing::SoundRecorder>();
    std::shared_ptr<HapticRecorder> haptics = std::make_shared<HapticRecorder>();
};

struct SpendCase {
    const char* name;
    std::vector<std::pair<std::string, int>> packs;
    bool plays;
};

// GoogleTest finds this overload by argument lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const SpendCase& c, std::ostream* os) {
    *os << c.name;
}

// The parameter interface is added on its own because the base class already derives from Test;
// TestWithParam would bring in Test a second time.
class QuillonAudioSpendTest : public QuillonAudioManagerTest,
                              public ::testing::WithParamInterface<SpendCase> {};

// The first pack settles the matter alone. With +10 Coins before -50 Hard nothing plays, although
// Hard is spent; with the order reversed the spend sound plays once, and the later gain changes
// nothing.
TEST_P(QuillonAudioSpendTest, OnlyTheFirstConsumablePackDecidesTheSpendSound) {
    Level level(FullConfig(), sounds, haptics);
    level.Complete(GetParam().packs);
    EXPECT_EQ(sounds->played,
              GetParam().plays ? std::vector<std::string>{SpendSound} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Packs, QuillonAudioSpendTest,
                         ::testing::Values(SpendCase{"HardSpend", {{Hard, -50}}, true},
                                           SpendCase{
                                               "GainFirstThenHardSpend", {{Coins, 10}, {Hard, -50}}, false},
                                           SpendCase{"HardSpendThenGain", {{Hard, -50}, {Coins, 10}}, true},
                                           SpendCase{"OtherItemSpend", {{Coins, -50}}, false},
                                           SpendCase{"GainOnly", {{Coins, 5}}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a config the manager still takes relayed sounds but does not register for notifications.
// Notify then has no handler and must be harmless.
TEST_F(QuillonAudioManagerTest, WithoutAConfigTransactionsPlayNothingAndNotificationsAreNotTaken) {
    Level level(nullptr, sounds);
    level.Complete({{Hard, -50}});
    QuillonAudioMediator::Notify(QuillonAudioNotification::CoinsSpent);
    EXPECT_TRUE(sounds->played.empty());
    EXPECT_FALSE(QuillonAudioMediator::HasNotification());
    EXPECT_TRUE(QuillonAudioMediator::HasPlaySound());
}

// A gain gives one Success and no sound, and the spend that follows adds no vibration. Each lose
// event adds its own Failure, so the count goes from 1 to 2 to 3.
TEST_F(QuillonAudioManagerTest, GainsVibrateSuccessAndEachLossFailureOnce) {
    Level level(FullConfig(), sounds, haptics);
    level.Complete({{Coins, 5}});
    EXPECT_EQ(haptics->played, std::vector<HapticType>{HapticType::Success});
    EXPECT_TRUE(sounds->played.empty());
    level.Complete({{Hard, -50}});
    EXPECT_EQ(haptics->played.size(), 1u);
    level.dispatcher->Dispatch(std::make_shared<GameLoseEvent>(GameLoseEvent::LOSE));
    EXPECT_EQ(haptics->played, (std::vector<HapticType>{HapticType::Success, HapticType::Failure}));
    level.dispatcher->Dispatch(std::make_shared<GameLoseEvent>(GameLoseEvent::LOSE));
    EXPECT_EQ(haptics->played.size(), 3u);
}

// The test passes when nothing throws. It sends a transaction, a lose event, a relayed sound and a
// continuous sound to a level with neither audio nor haptics; the continuous request must still
// return a handle that can be disposed.
TEST_F(QuillonAudioManagerTest, WithoutServicesEveryRequestIsDropped) {
    Level level(FullConfig(), nullptr, nullptr);
    level.Complete({{Hard, -50}, {Coins, 5}});
    level.dispatcher->Dispatch(std::make_shared<GameLoseEvent>(GameLoseEvent::LOSE));
    QuillonAudioMediator::PlaySound(AudioReference(ViewSound));
    auto handle = level.manager->PlaySoundContinuous(QuillonAudioNotification::PlayerMove);
    handle.Dispose();
}

// The config has no entry for PlayerMove, so the relayed notification and the direct request each
// log the same warning, giving 1 and then 2. Neither of them may reach the audio service.
TEST_F(QuillonAudioManagerTest, ANotificationWithoutASoundWarnsAndTheMoveSoundHandleStopsNothing) {
    Engine::Log::LogCapture log;
    Level level(Config({{QuillonAudioNotification::CoinsSpent, AudioReference(SpendSound)}}), sounds);
    const std::string warning =
        "[QuillonAudioManager] Audio reference for notification PlayerMove not found in "
        "QuillonAudioNotificationConfig.";
    QuillonAudioMediator::Notify(QuillonAudioNotification::PlayerMove);
    EXPECT_EQ(log.Count(warning), 1);
    // The player's turn goes on: no throw, a handle that can be disposed.
    Core::Common::Disposable handle;
    EXPECT_NO_THROW(handle = level.manager->PlaySoundContinuous(QuillonAudioNotification::PlayerMove));
    EXPECT_EQ(log.Count(warning), 2);
    EXPECT_FALSE(handle.Disposed());
    handle.Dispose();
    EXPECT_TRUE(sounds->played.empty());
}

// Two entries share one notification, and the later one replaces the earlier, so only the second
// sound plays. Disposing the handle twice stops that sound once, which lets callers dispose
// without keeping track.
TEST_F(QuillonAudioManagerTest, TheLaterEntryOfANotificationPlaysAndItsHandleStopsIt) {
    auto audio = sounds;
    Level level(Config({{QuillonAudioNotification::PlayerMove, AudioReference(MoveSound)},
                        {QuillonAudioNotification::PlayerMove, AudioReference(MoveSound2)}}),
                audio);
    auto handle = level.manager->PlaySoundContinuous(QuillonAudioNotification::PlayerMove);
    EXPECT_EQ(audio->played, std::vector<std::string>{MoveSound2});
    EXPECT_TRUE(audio->stopped.empty());
    handle.Dispose();
    handle.Dispose();
    EXPECT_EQ(audio->stopped, std::vector<std::string>{MoveSound2});
}

TEST_F(QuillonAudioManagerTest, RelayedSoundsPlayAtOnceOrAfterTheirDelayInGameTime) {
    Level level(FullConfig(), sounds);
    QuillonAudioMediator::PlaySound(AudioReference(ViewSound), 0.f);
    QuillonAudioMediator::PlaySound(AudioReference(ViewSound), -1.f);
    EXPECT_EQ(sounds->played.size(), 2u);
    QuillonAudioMediator::PlaySound(AudioReference(MoveSound), 0.5f);
    loop.StepFrames(20, 0.02f);  // 0.4 s
    EXPECT_EQ(sounds->played.size(), 2u);
    loop.StepFrames(6, 0.02f);  // past 0.5 s
    EXPECT_EQ(sounds->played.back(), MoveSound);
    EXPECT_EQ(sounds->played.size(), 3u);
}

TEST_F(QuillonAudioManagerTest, ADelayedSoundOfALevelTornDownIsDropped) {
    std::weak_ptr<QuillonAudioManager> watch;
    {
        Level level(FullConfig(), sounds);
        watch = level.manager;
        QuillonAudioMediator::PlaySound(AudioReference(MoveSound), 0.5f);
    }
    loop.StepFrames(60, 0.02f);
    EXPECT_TRUE(sounds->played.empty());
    EXPECT_TRUE(watch.expired());
    // Nothing relays to a level that is gone.
    QuillonAudioMediator::PlaySound(AudioReference(ViewSound));
    QuillonAudioMediator::Notify(QuillonAudioNotification::CoinsSpent);
    EXPECT_TRUE(sounds->played.empty());
}

// The new level registers while the old one still exists, and the old one is torn down afterwards.
// Teardown may take away only the old level's own handlers; clearing the mediator regardless would
// leave the new level silent.
TEST_F(QuillonAudioManagerTest, TearingTheOldLevelDownLeavesTheNewLevelsSounds) {
    auto oldSounds = std::make_shared<Core::Interface::Audio::Testing::SoundRecorder>();
    auto oldLevel = std::make_unique<Level>(FullConfig(), oldSounds);
    Level newLevel(FullConfig(), sounds);
    // A retry builds the new level before the old scene is unloaded.
    oldLevel.reset();
    QuillonAudioMediator::PlaySound(AudioReference(ViewSound));
    QuillonAudioMediator::Notify(QuillonAudioNotification::CoinsSpent);
    EXPECT_EQ(sounds->played, (std::vector<std::string>{ViewSound, SpendSound}));
    EXPECT_TRUE(oldSounds->played.empty());
}

// The registered handler runs first, and added ones follow until they are removed by id. The first
// call is heard twice, the empty reference reaches no handler, and the call after the removal is
// heard once, which makes three entries.
TEST_F(QuillonAudioManagerTest, AddedHandlersRunAfterTheRegisteredOneUntilRemoved) {
    std::vector<std::string> heard;
    QuillonAudioMediator::RegisterPlaySound(
        [&](const AudioReference&, float) { heard.emplace_back("first"); });
    const auto id = QuillonAudioMediator::AddPlaySound(
        [&](const AudioReference&, float) { heard.emplace_back("second"); });
    QuillonAudioMediator::PlaySound(AudioReference(ViewSound));
    QuillonAudioMediator::PlaySound(std::nullopt);
    QuillonAudioMediator::RemovePlaySound(id);
    QuillonAudioMediator::PlaySound(AudioReference(ViewSound));
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "first"}));
    // Dispose drops the registered handler too, so the last call leaves the count at 3. The
    // handlers capture a local vector by reference and must not stay behind after the test.
    QuillonAudioMediator::Dispose();
    QuillonAudioMediator::PlaySound(AudioReference(ViewSound));
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
