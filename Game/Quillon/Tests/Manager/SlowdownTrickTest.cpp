/*
 * Checks the slowdown trick from its activation to the end of its timer, along with its button,
 * its sound and its entry in the game's config file. Slowdown wires a handler to a context, a
 * modifier list, a config and a cancellation source standing for the level, and a test loop moves
 * the time on. Activating adds an entry to the modifier list and a use restriction to the context;
 * both go when the timer runs out normally. The effect on speed is measured by moving a mover one
 * cell with the list's scale applied to each tick.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Json/Json.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Testing/TestPaths.h"
#include "Game/CoreKernel/Tricks/GenericTrickConfigData.h"
#include "Game/CoreKernel/Tricks/TricksConfig.h"
#include "Game/Interface/Quillon/Direction.h"
#include "Game/Quillon/Config/SlowdownTrickConfig.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Manager/SlowdownTrickHandler.h"
#include "Game/Quillon/Mechanics/MechanicProperties.h"
#include "Game/Quillon/Tests/TestMechanics.h"
#include "Game/Quillon/UI/Hud/QuillonTrickButton.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Game::Interface::Quillon::CellMechanicProperty;
using Game::Interface::Quillon::Direction;

namespace {

// A bot-like mover: the flags decide whether the trick applies.
class FlaggedMover : public TestMover {
public:
    FlaggedMover(float speed, CellMechanicProperty flags)
        : TestMover(speed, Direction::Right), _flags(flags) {}
    CellMechanicProperty Properties() const override { return _flags; }

private:
    CellMechanicProperty _flags;
};

// Seconds of level ticks (60 per second, each scaled for the mover) until one step is done.
float SecondsPerCell(FlaggedMover& mover, const TimeModifierList& modifiers) {
    // Target and progress are set anew on each call, so the same mover can be measured before,
    // during and after the trick.
    mover.SetNextPosition({1, 0});
    mover.SetMoveProgress(0.f);
    const float dt = 1.f / 60.f;
    // Returned unchanged when the step is not done within 599 ticks, just under ten seconds, so a
    // mover that stands still fails the comparison instead of hanging the test.
    float reached = -1.f;
    for (int tick = 1; tick < 600; ++tick) {
        // A bot of speed 20 needs about 0.2 seconds, or 12 ticks, at scale 1; at scale 0.5 each
        // tick counts half and it needs about 24 ticks, or 0.4 seconds.
        mover.AdvanceMove(dt * modifiers.ScaleFor(mover));
        if (mover.MoveProgress() >= 1.f) {
            // The answer is a whole number of ticks, which is why the callers allow an error of
            // one tick plus a little for rounding.
            reached = static_cast<float>(tick) * dt;
            break;
        }
    }
    return reached;
}

// Records the sounds asked for; everything else does nothing.
class RecordingAudio final : public Core::Interface::Audio::IAudioManager {
public:
    using Reference = Core::Interface::Audio::AudioReference;
    using Token = Engine::Tasks::CancellationToken;

    bool Music() const override { return true; }
    void SetMusic(bool) override {}
    bool Sound() const override { return true; }
    void SetSound(bool) override {}
    bool Mute() const override { return false; }
    void SetMute(bool) override {}
    Engine::Tasks::Task<> Register(std::string, std::shared_ptr<Core::Interface::Audio::IAudioConfig>,
                                   Token) override {
        return Engine::Tasks::CompletedTask();
    }
    void Unregister(const std::string&) override {}
    Engine::Tasks::Task<> LoadConfigs(const std::vector<std::string>&, Token) override {
        return Engine::Tasks::CompletedTask();
    }
    Engine::Tasks::Task<> LoadAssets(Token) override { return Engine::Tasks::CompletedTask(); }
    void PlayMusic() override {}
    void StopMusic() override {}
    void PlayMusic(const Reference&, Token) override {}
    void StopMusic(const Reference&, Token) override {}
    void PlaySound(const Reference& reference, Token) override {
        // A reference without a Guid is stored as an empty string, so the number of entries still
        // equals the number of requests.
        played.push_back(reference.Guid().value_or(""));
    }
    void StopSound(const Reference&, Token) override {}

    std::vector<std::string> played;
};

struct Slowdown {
    // The handler is made in the body, once the members it is given exist. The config getter holds
    // a shared pointer to the same object, so a test can still change the config after
    // construction and before Activate.
    explicit Slowdown(float ratio, int duration = 30,
                      std::shared_ptr<Core::Interface::Audio::IAudioManager> audio = nullptr) {
        config->Ratio = ratio;
        config->Duration = duration;
        handler = std::make_shared<SlowdownTrickHandler>(
            *context, modifiers, [config = config] { return config; }, std::move(audio), level.Token());
    }

    // Declared first and so destroyed last, after the handler and the cancellation source.
    Engine::Runtime::TestLoop loop;
    // Held by pointer so that a test can destroy the context early while the loop and the modifier
    // list live on.
    std::unique_ptr<QuillonGameContext> context = std::make_unique<QuillonGameContext>();
    TimeModifierList modifiers;
    std::shared_ptr<SlowdownTrickConfig> config = std::make_shared<SlowdownTrickConfig>();
    Engine::Tasks::CancellationTokenSource level;
    std::shared_ptr<SlowdownTrickHandler> handler;
};

}  // namespace

TEST(SlowdownTrick, SlowsTheBotsButNotThePieceForItsDuration) {
    Slowdown trick(0.5f);
    FlaggedMover mosquito(20.f, MechanicProperties::Bot);
    FlaggedMover piece(20.f, MechanicProperties::Player);
    // Taken before the trick starts, as the value the piece must still have while the bots are
    // slowed.
    const float pieceBefore = SecondsPerCell(piece, trick.modifiers);

    auto started = trick.handler->Activate();
    ASSERT_TRUE(started.IsCompleted());
    EXPECT_TRUE(started.Result());
    EXPECT_NEAR(SecondsPerCell(mosquito, trick.modifiers), 0.4f, 1.f / 60.f + 1e-4f);
    EXPECT_FLOAT_EQ(SecondsPerCell(piece, trick.modifiers), pieceBefore);
    EXPECT_TRUE(trick.context->IsRestricted<Game::Interface::Quillon::ITrickUseRestriction>());

    // Slightly more than the 30 seconds of the default duration, so the timer has surely run out.
    trick.loop.StepSeconds(30.1);
    EXPECT_EQ(trick.modifiers.Count(), 0u);
    EXPECT_FALSE(trick.context->IsRestricted<Game::Interface::Quillon::ITrickUseRestriction>());
    EXPECT_NEAR(SecondsPerCell(mosquito, trick.modifiers), 0.2f, 1.f / 60.f + 1e-4f);
}

class OtherTrickHandler final : public Game::CoreKernel::Tricks::ITrickHandler {
public:
    Engine::Tasks::Task<bool> Activate() override { return Engine::Tasks::FromResult(true); }
    void Deactivate() override {}
};
// A trick with a handler type of its own, used to show that a running slowdown does not block the
// button of another trick.
class OtherTrickConfig final : public Game::CoreKernel::Tricks::GenericTrickConfigData<OtherTrickHandler> {
public:
    std::string AnalyticSourceName() const override { return "trick_other"; }
};

TEST(SlowdownTrick, AClickWhileItRunsIsRefused) {
    // The scene manager is one shared instance, so objects left by another test are cleared first.
    Engine::Scene::SceneManager::Instance().Reset();
    Slowdown trick(0.5f);
    // The deleter does nothing because the fixture's unique pointer remains the owner; a normal
    // shared pointer would delete the context a second time.
    auto context = std::shared_ptr<QuillonGameContext>(trick.context.get(), [](QuillonGameContext*) {});
    const auto button = [&](std::shared_ptr<Game::CoreKernel::Tricks::TrickConfigData> data) {
        auto made = Engine::Scene::GameObject::CreateUI("TrickButton")->AddComponent<QuillonTrickButton>();
        made->SetContext(context);
        made->SetModel(std::move(data));
        return made;
    };
    const auto slowdown = button(trick.config);
    const auto other = button(std::make_shared<OtherTrickConfig>());
    EXPECT_TRUE(slowdown->MayUse());

    trick.handler->Activate().Forget();
    EXPECT_FALSE(slowdown->MayUse());
    slowdown->OnButtonClick();  // refused before the common behaviour runs
    // Still one entry: the refused click did not stack a second slowdown on the first.
    EXPECT_EQ(trick.modifiers.Count(), 1u);
    EXPECT_TRUE(other->MayUse()) << "other tricks are not held back";

    trick.loop.StepSeconds(30.1);
    EXPECT_TRUE(slowdown->MayUse());
    // Clears the scene while the trick still exists, since the buttons were given a pointer that
    // does not keep the context alive.
    Engine::Scene::SceneManager::Instance().Reset();
}

// The level ends before the timer: the timer must not touch the level's context again.
TEST(SlowdownTrick, TheTimerEndsWithTheLevel) {
    Slowdown trick(0.8f);
    trick.handler->Activate().Forget();
    trick.level.Cancel();
    // One step between the cancel and the loss of the context gives the timer the chance to end
    // while the context is still there. The 31 seconds that follow would have carried it past its
    // normal end.
    trick.loop.Step();
    trick.context.reset();
    trick.loop.StepSeconds(31.0);
    EXPECT_EQ(trick.modifiers.Count(), 1u);  // left as it was for the disposed level
}

// The trick's timer outlives the handler when the level scene drops it first.
TEST(SlowdownTrick, TheTimerOutlivesItsHandler) {
    Slowdown trick(0.8f, 1);
    trick.handler->Activate().Forget();
    trick.modifiers = TimeModifierList();  // the level's list was the last other owner
    // With the list's entry gone as well, this drops the test's own hold on the handler while the
    // one-second timer is still pending.
    trick.handler.reset();
    trick.loop.StepSeconds(2.0);
    // The two seconds run past the timer's end, and the restriction is expected to stay, since the
    // handler that set it is gone.
    EXPECT_TRUE(trick.context->IsRestricted<Game::Interface::Quillon::ITrickUseRestriction>());
}

TEST(SlowdownTrick, PlaysItsSoundWhenThereIsOneAndAManager) {
    auto audio = std::make_shared<RecordingAudio>();
    Slowdown withSound(0.8f, 30, audio);
    withSound.config->UseSound = Core::Interface::Audio::AudioReference("tick-tock");
    withSound.handler->Activate().Forget();
    EXPECT_EQ(audio->played, std::vector<std::string>{"tick-tock"});

    // Shares the audio recorder with the case above but sets no sound, so the count must stay at
    // one while the trick still starts.
    Slowdown silent(0.8f, 30, audio);
    auto started = silent.handler->Activate();
    EXPECT_TRUE(started.Result());
    EXPECT_EQ(audio->played.size(), 1u);

    // A sound is set but the manager is null: the sound is skipped and the slowdown still takes
    // effect.
    Slowdown noManager(0.8f);
    noManager.config->UseSound = Core::Interface::Audio::AudioReference("tick-tock");
    EXPECT_TRUE(noManager.handler->Activate().Result());
    EXPECT_EQ(noManager.modifiers.Count(), 1u);
}

TEST(SlowdownTrick, TheGamesTricksConfigHoldsTheSlowdownTrick) {
    // Must come before the parsing, which has to create the concrete SlowdownTrickConfig behind
    // the general data type.
    QuillonJsonTypes::Register();
    // Reads the game's own content file from the source tree, so a change to the trick's values
    // there must be matched here. A file that cannot be opened gives an empty text.
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/Content/Tricks/TricksConfig.json");
    // The extra parentheses around the first iterator keep the compiler from reading this line as
    // a function declaration.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto config = Core::Json::Json::Deserialize<Game::CoreKernel::Tricks::TricksConfig>(text);
    // An ASSERT, not an EXPECT, because the lines below index the first trick and would read past
    // the end of an empty list.
    ASSERT_EQ(config.Tricks().size(), 1u);
    EXPECT_EQ(config.Tricks()[0]->Name(), "Slowdown");
    const auto slowdown = std::dynamic_pointer_cast<SlowdownTrickConfig>(config.Tricks()[0]->Data());
    // Stops here when the data is of another type, as the cast then gives null and the checks
    // below go through the pointer.
    ASSERT_NE(slowdown, nullptr);
    EXPECT_EQ(slowdown->HandlerType(), typeid(SlowdownTrickHandler));
    EXPECT_EQ(slowdown->AdPlacementId(), "rewarded_trick_slowdown");
    EXPECT_EQ(slowdown->FeatureID(), "95f0f35d3b7f24ab4aa9a4e436d94bfd");
    EXPECT_FLOAT_EQ(slowdown->Ratio, 0.8f);
    EXPECT_EQ(slowdown->Duration, 30);
    ASSERT_TRUE(slowdown->UseSound);
    ASSERT_NE(slowdown->Price(), nullptr);
    EXPECT_EQ(slowdown->Price()->Amount(), 100);
    EXPECT_EQ(slowdown->Price()->Reference().Guid(), "c01e5000000040000000000000000001");
}
