/*
 * Checks that the view the shipped factory builds for a mechanic offers the abilities its kind
 * should have and plays the right sounds. Table rows pair a way to make a mechanic with the
 * abilities and sound guids expected of its view, and a parametrised test runs once per row. Its
 * fixture resets the scene and registers the templates before the factory is used, and redirects
 * played sounds into a list the test compares. A separate test steps the loop to see a tank
 * trace's treads turn with the direction of the trace.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerMechanic.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanic.h"
#include "Game/Quillon/Mechanics/Box/BoxMechanic.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetMechanic.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanic.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanic.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBot.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorSpawner.h"
#include "Game/Quillon/Mechanics/Hatch/HatchSpawner.h"
#include "Game/Quillon/Mechanics/IActivateAbility.h"
#include "Game/Quillon/Mechanics/IDestroySoundAbility.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBot.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoSpawner.h"
#include "Game/Quillon/Mechanics/Paint/PaintMechanic.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanic.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/PreSpawner/PreSpawnerMechanic.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanic.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBot.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerSpawner.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersMechanic.h"
#include "Game/Quillon/Mechanics/StopBot/IStopBotListener.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotMechanic.h"
#include "Game/Quillon/Mechanics/Tank/TankBot.h"
#include "Game/Quillon/Mechanics/Tank/TankTrace.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"
#include "Game/Quillon/Model/BoardSounds.h"
#include "Game/Quillon/View/Board/BoardTemplates.h"
#include "Game/Quillon/View/Effects/IDestroyEffectAbility.h"
#include "Game/Quillon/View/Feedback/QuillonAudioMediator.h"
#include "Game/Quillon/View/Mechanics/IMovingMechanicView.h"
#include "Game/Quillon/View/Mechanics/IStartupMechanicView.h"
#include "Game/Quillon/View/Mechanics/MoverLook.h"
#include "Game/Quillon/View/Mechanics/TankTraceView.h"

using namespace Game::Quillon;
using Core::Interface::Audio::AudioReference;
using Game::Interface::Quillon::ICellMechanic;

namespace {

// Sounds are compared by guid, so the table and the list of played sounds can both hold plain
// strings. A reference without a guid still yields a string.
std::string GuidOf(const AudioReference& sound) {
    return sound.Guid().value_or("");
}

// What the shipped view of one kind offers. Empty sounds: the view has none.
struct Kind {
    const char* name;
    // Makes a new mechanic on each call. The rows are built before any test runs, so they hold a
    // factory; the mechanic itself is made only after the fixture has prepared the scene.
    std::function<std::shared_ptr<ICellMechanic>()> make;
    // True when the view must offer IStopBotListener. Such a view also needs an Animator on its
    // object and a child named Snow.
    bool freezes = false;
    // True when the view must offer IStartupMechanicView.
    bool startsUp = false;
    // True when the view must offer IMovingMechanicView.
    bool jumps = false;
    // Decides two abilities at once: a view with a destroy sound must offer a destroy effect as
    // well, and a view without one must offer neither.
    std::string destroySound;
    // Without a fire function this also decides whether the view must offer IActivateAbility. With
    // one, it only names the sound that firing must cause.
    std::string activationSound;
    // How the kind fires when its view is not an activate ability (the model raises it).
    std::function<void(ICellMechanic&)> fire = {};
};

// Runs while GoogleTest registers the cases, before any fixture exists, so the sound references
// read here must not depend on the scene or the registered templates.
std::vector<Kind> Kinds() {
    const std::string pickUp = GuidOf(BoardSounds::PickUp());
    const std::string booster = GuidOf(BoardSounds::Booster());
    // Shared by the sprinkler, mosquito and competitor bots. The tank's row leaves destroySound
    // unset, so its view must have neither a destroy sound nor a destroy effect.
    const std::string botDown = GuidOf(BoardSounds::BotDestroyed());
    // Designated initialisers must follow the order in which Kind declares its fields. A field
    // left out keeps its default, which is an expectation too: the Paint row names no ability, so
    // its view fails if it offers one.
    return {
        {.name = "Player", .make = [] { return std::make_shared<PlayerMechanic>(); }, .jumps = true},
        {.name = "TankBot",
         .make = [] { return std::make_shared<TankBot>(); },
         .freezes = true,
         .jumps = true},
        {.name = "SprinklerBot",
         .make = [] { return std::make_shared<SprinklerBot>(); },
         .freezes = true,
         .startsUp = true,
         .jumps = true,
         .destroySound = botDown},
        {.name = "MosquitoBot",
         .make = [] { return std::make_shared<MosquitoBot>(); },
         .freezes = true,
         .jumps = true,
         .destroySound = botDown},
        {.name = "CompetitorBot",
         .make = [] { return std::make_shared<CompetitorBot>(); },
         .freezes = true,
         .jumps = true,
         .destroySound = botDown},
        {.name = "TankTrace",
         .make =
             [] {
                 return std::make_shared<TankTrace>(Engine::Scene::Vec2Int{0, 0});
             }},
        {.name = "Coin", .make = [] { return std::make_shared<CoinMechanic>(); }, .destroySound = pickUp},
        {.name = "Cherry", .make = [] { return std::make_shared<CherryMechanic>(); }, .destroySound = pickUp},
        {.name = "Teleport",
         .make = [] { return std::make_shared<TeleportMechanic>(); },
         .activationSound = GuidOf(BoardSounds::Teleport()),
         .fire = [](ICellMechanic& m) { dynamic_cast<TeleportMechanic&>(m).Activate(); }},
        {.name = "PaintBucket",
         .make = [] { return std::make_shared<PaintBucketMechanic>(2); },
         .destroySound = pickUp,
         .activationSound = booster},
        {.name = "SpeedUp",
         .make = [] { return std::make_shared<SpeedUpMechanic>(5, 30); },
         .activationSound = booster},
        {.name = "StopBlockers",
         .make = [] { return std::make_shared<StopBlockersMechanic>(3.f); },
         .activationSound = booster},
        {.name = "StopBot",
         .make = [] { return std::make_shared<StopBotMechanic>(5); },
         .activationSound = booster},
        {.name = "Paint",
         .make =
             [] {
                 return std::make_shared<PaintMechanic>(Engine::Scene::Vec2Int{0, 0}, 0.f, false);
             }},
        {.name = "SprinklerSpawner", .make = [] { return std::make_shared<SprinklerSpawner>(); }},
        {.name = "MosquitoSpawner", .make = [] { return std::make_shared<MosquitoSpawner>(); }},
        {.name = "CompetitorSpawner", .make = [] { return std::make_shared<CompetitorSpawner>(); }},
        {.name = "HatchSpawner",
         .make = [] { return std::make_shared<HatchSpawner>(); },
         .activationSound = GuidOf(BoardSounds::Hatch())},
        {.name = "PreSpawner",
         .make = [] { return std::make_shared<PreSpawnerMechanic>(std::make_shared<CoinMechanic>(), 1.f); }},
        {.name = "AdFieldSlower", .make = [] { return std::make_shared<AdFieldSlowerMechanic>(5.f, 10.f); }},
        {.name = "Box", .make = [] { return std::make_shared<BoxMechanic>(); }, .destroySound = pickUp},
        {.name = "Carpet", .make = [] { return std::make_shared<CarpetMechanic>(); }, .destroySound = pickUp},
        {.name = "AdPlaceLock",
         .make =
             [] {
                 return std::make_shared<AdPlaceLockMechanic>(Engine::Scene::Vec2Int{0, 0},
                                                              Engine::Scene::Vec2Int{2, 2});
             }},
    };
}

class ShippedViewLooks : public ::testing::TestWithParam<Kind> {
protected:
    // The scene manager, the templates and the audio player are reached through static calls and
    // outlive a single case, so each case sets them up anew. The members are already constructed
    // when this body runs, so played exists before the player can write to it.
    ShippedViewLooks() {
        Engine::Scene::SceneManager::Instance().Reset();
        BoardTemplates::Register();
        // Only the guid is recorded; the float that comes with the sound is ignored.
        QuillonAudioMediator::SetPlayer(
            [this](const AudioReference& sound, float) { played.push_back(GuidOf(sound)); });
    }
    ~ShippedViewLooks() override {
        // The player holds a pointer to this fixture, so it is detached first. A sound raised
        // while the scene resets, or by a later test, then cannot reach a list that is going away.
        QuillonAudioMediator::SetPlayer(nullptr);
        Engine::Scene::SceneManager::Instance().Reset();
    }

    Engine::Runtime::TestLoop loop;
    // Guids in the order they were played. Tests compare the whole list, so a sound played twice
    // fails just as a missing one does.
    std::vector<std::string> played;
};

// The view the shipped factory makes for each kind, bound to its mechanic, offers what its kind
// shows on the board: the freeze, the start-up, the jump, the destroy sound and effect, and the
// activation with its sound.
TEST_P(ShippedViewLooks, TheFactoryMadeViewOffersItsKindsAbilities) {
    const Kind& kind = GetParam();
    auto mechanic = kind.make();
    auto view = BoardTemplates::ViewFactory()->Create(mechanic, nullptr);
    // Stops the case here, because the lines below dereference the view.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetMechanic(), mechanic);
    auto object = view->ViewComponent().GetGameObject();

    auto freeze = FindViewAbility<IStopBotListener>(*view);
    // Comparing the two truth values fails in both directions: when an ability is missing and when
    // a kind has one it should not have.
    EXPECT_EQ(freeze != nullptr, kind.freezes);
    if (freeze) {
        auto animator = object->GetComponent<Engine::Animation::Animator>();
        auto snow = object->FindChild("Snow");
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(snow, nullptr);
        // The snow must start hidden; otherwise finding it active after the freeze would prove
        // nothing.
        EXPECT_FALSE(snow->ActiveSelf());
        // The freeze is driven through the view's listener alone, then undone, so both the
        // animator flag and the snow are seen to switch on and off again.
        freeze->ActivateStopBot();
        EXPECT_TRUE(animator->GetBool(MoverLook::FrozenParameter));
        EXPECT_TRUE(snow->ActiveSelf()) << "a frozen bot wears its snow";
        freeze->DeactivateStopBot();
        EXPECT_FALSE(animator->GetBool(MoverLook::FrozenParameter));
        EXPECT_FALSE(snow->ActiveSelf());
    }
    EXPECT_EQ(FindViewAbility<IStartupMechanicView>(*view) != nullptr, kind.startsUp);
    EXPECT_EQ(FindViewAbility<IMovingMechanicView>(*view) != nullptr, kind.jumps);

    auto destroySound = FindViewAbility<IDestroySoundAbility>(*view);
    auto destroyEffect = FindViewAbility<IDestroyEffectAbility>(*view);
    EXPECT_EQ(destroySound != nullptr, !kind.destroySound.empty());
    EXPECT_EQ(destroyEffect != nullptr, !kind.destroySound.empty());
    if (destroySound) {
        destroySound->PlayDestroySound();
        // The list has not been cleared yet, so this also requires that making the view and
        // freezing it played nothing.
        EXPECT_EQ(played, std::vector<std::string>{kind.destroySound});
        // The comparison of destroyEffect above does not stop the case, so the pointer is checked
        // again before it is used.
        ASSERT_NE(destroyEffect, nullptr);
        EXPECT_TRUE(Engine::Scene::TemplateRegistry::Instance().Contains(destroyEffect->DestroyEffect()))
            << "the destroy effect is a shipped template";
    }

    // Drops the destroy sound before the activation is judged. PaintBucket has both: without this
    // its list would hold the pick-up and the booster sound where only the booster is expected.
    played.clear();
    auto activate = FindViewAbility<IActivateAbility>(*view);
    // Only the Teleport row sets fire. Its view must not offer IActivateAbility, so the mechanic
    // itself is activated and the sound has to follow from that.
    if (kind.fire) {
        EXPECT_EQ(activate, nullptr);
        kind.fire(*mechanic);
    } else {
        EXPECT_EQ(activate != nullptr, !kind.activationSound.empty());
        if (activate) activate->Activate();
    }
    if (kind.activationSound.empty())
        EXPECT_TRUE(played.empty());
    else
        EXPECT_EQ(played, std::vector<std::string>{kind.activationSound});
    Engine::Scene::Destroy(object);
}

// The trace's own view lays its treads along the way its tank drives, turning when the tank turns
// and keeping its way while the tank stands without one.
TEST(ShippedTraceLook, TheTreadsLieAlongTheTanksWay) {
    using Game::Interface::Quillon::Direction;
    // This test does not use the fixture, so it resets the scene and registers the templates
    // itself.
    Engine::Scene::SceneManager::Instance().Reset();
    BoardTemplates::Register();
    Engine::Runtime::TestLoop loop;
    auto trace = std::make_shared<TankTrace>(Engine::Scene::Vec2Int{0, 0});
    // Set before the view is made, because the first angle is read without a loop step and must
    // already follow this direction.
    trace->SetDirection(Direction::Up);
    auto view = BoardTemplates::ViewFactory()->Create(trace, nullptr);
    ASSERT_NE(dynamic_cast<TankTraceView*>(view.get()), nullptr);
    auto object = view->ViewComponent().GetGameObject();
    auto treads = object->FindChild("Treads");
    ASSERT_NE(treads, nullptr);
    // Reads the transform afresh on each call, since the angle changes between checks.
    const auto angle = [&] { return treads->GetTransform()->LocalEulerAngles().z; };
    EXPECT_NEAR(angle(), 90.f, 0.01f) << "laid along the way from the start";

    // Up and Down expect 90 degrees, Left and Right 0: only the axis matters. None comes once
    // after Left and once after Down, expecting 0 and then 90, so a view that fell back to one
    // fixed angle would fail one of them.
    const struct {
        Direction direction;
        float degrees;
    } steps[] = {{Direction::Left, 0.f},
                 {Direction::None, 0.f},
                 {Direction::Down, 90.f},
                 {Direction::None, 90.f},
                 {Direction::Right, 0.f}};
    for (const auto& step : steps) {
        trace->SetDirection(step.direction);
        // One step must be enough for the treads to follow the new direction.
        loop.Step();
        EXPECT_NEAR(angle(), step.degrees, 0.01f) << static_cast<int>(step.direction);
    }
    // Both treads lie beside a tank standing in the cell, not under it.
    ASSERT_EQ(treads->Children().size(), 2u);
    // Each tread's centre must lie more than 0.37 from the middle, on either side since the sign
    // is dropped. The position is local to Treads, so the turn of the parent does not affect it.
    for (const auto& tread : treads->Children())
        EXPECT_GT(std::abs(tread->GetTransform()->LocalPosition().y), 0.74f / 2.f);
    Engine::Scene::Destroy(object);
    Engine::Scene::SceneManager::Instance().Reset();
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ShippedViewLooks, ::testing::ValuesIn(Kinds()),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             // Becomes part of the test's name, so GoogleTest needs it to be
                             // unique among the rows and free of spaces and punctuation.
                             return std::string(info.param.name);
                         });

}  // namespace
