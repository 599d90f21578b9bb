/*
 * Checks that the views of the board's pieces follow their models. A test builds a game object
 * with a view, gives the view its child objects and an animator, then sets a model and changes it.
 * The outcome is read from active flags, animator parameters and the name of the current state.
 * Several tests also count the model's listeners after the view is unset or destroyed, because
 * models can outlive their views.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationMechanic.h"
#include "Game/Quillon/Mechanics/Hatch/HatchSpawnerController.h"
#include "Game/Quillon/Mechanics/Hatch/HatchSpawnerData.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBot.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersMechanic.h"
#include "Game/Quillon/Tests/GridFixtures.h"
#include "Game/Quillon/View/Feedback/QuillonAudioMediator.h"
#include "Game/Quillon/View/Mechanics/CompetitorBotView.h"
#include "Game/Quillon/View/Mechanics/HatchSpawnerView.h"
#include "Game/Quillon/View/Mechanics/MosquitoBotView.h"
#include "Game/Quillon/View/Mechanics/PlayerMechanicView.h"
#include "Game/Quillon/View/Mechanics/PreSpawnerMechanicView.h"
#include "Game/Quillon/View/Mechanics/SprinklerBotView.h"
#include "Game/Quillon/View/Mechanics/TankBotView.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Animation::Animator;
using Engine::Animation::AnimatorController;
using Engine::Animation::AnimatorParameterType;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2Int;

namespace {

// Every state and flag the mechanic views use, on one layer.
std::shared_ptr<AnimatorController> ViewController() {
    auto controller = std::make_shared<AnimatorController>();
    // The controller is given no transitions, so a state such as Player_Frost is reached only when
    // a view plays it; setting the Frozen flag alone wouldn't get there.
    for (const char* flag : {"Frozen", "Far", "Started", "Open"})
        controller->parameters.push_back({flag, AnimatorParameterType::Bool, 0.f});
    Engine::Animation::AnimatorLayer layer;
    layer.name = "Base";
    for (const char* name : {"Idle", "Player_Stop", "Player_Teleportation", "Player_Frost"}) {
        Engine::Animation::AnimatorState state;
        state.name = name;
        state.clip = Engine::Animation::AnimationClip{name, 1.f, true, {}};
        layer.states.push_back(state);
    }
    controller->layers.push_back(layer);
    return controller;
}

class BotViewsTest : public ::testing::Test {
protected:
    BotViewsTest() { Engine::Scene::SceneManager::Instance().Reset(); }
    ~BotViewsTest() override {
        // The factory registered under this key captures a local counter of its test, so it must
        // not remain callable after that test.
        Engine::Scene::TemplateRegistry::Instance().Unregister("Effects/Teleport");
        Engine::Scene::SceneManager::Instance().Reset();
    }

    std::shared_ptr<Animator> AddAnimator(const std::shared_ptr<GameObject>& object) {
        auto animator = object->AddComponent<Animator>(ViewController());
        // A zero-length update brings the animator into its first state without moving time on.
        animator->Update(0.f);
        return animator;
    }
    // Updates by zero time before reading, so that a state requested just before has taken effect
    // and the clip has not advanced.
    std::string StateOf(const std::shared_ptr<Animator>& animator) {
        animator->Update(0.f);
        return animator->GetCurrentAnimatorStateInfo(0).name;
    }
};

}  // namespace

TEST_F(BotViewsTest, ThePlayerViewShowsItsStartEffectUntilTheLevelStartsAndItsSpeedUpLook) {
    auto root = GameObject::Create("Board");
    auto object = GameObject::Create("Player", root);
    auto view = object->AddComponent<PlayerMechanicView>();
    auto start = GameObject::Create("Start", object);
    auto speedUp = GameObject::Create("SpeedUp", object);
    view->SetStartEffect(start);
    view->SetSpeedUpObject(speedUp);
    auto animator = AddAnimator(object);
    view->SetPlayerAnimator(animator);

    auto piece = std::make_shared<PlayerMechanic>();
    view->SetModel(piece);
    EXPECT_TRUE(start->ActiveSelf());
    EXPECT_FALSE(speedUp->ActiveSelf());
    piece->RaiseGameStart();
    EXPECT_FALSE(start->ActiveSelf());
    // Grants two cells; the two ConsumeSpeedUpCell calls below use them up, 2 to 1 to 0, and the
    // look goes off at zero.
    piece->ActivateSpeedUp(2, 25);
    EXPECT_TRUE(speedUp->ActiveSelf());
    piece->ConsumeSpeedUpCell();
    piece->ConsumeSpeedUpCell();
    EXPECT_FALSE(speedUp->ActiveSelf());

    // A view made after the take-over (after a jump) shows no start effect.
    piece->SetInitialized(true);
    view->SetModel(piece);
    EXPECT_FALSE(start->ActiveSelf());

    view->PlayStopAnimation();
    EXPECT_EQ(StateOf(animator), "Player_Stop");
    int effects = 0;
    // The factory counts its calls, which shows that one teleport creates exactly one effect.
    Engine::Scene::TemplateRegistry::Instance().Register("Effects/Teleport", [&] {
        ++effects;
        return GameObject::Create("TeleportEffect");
    });
    view->SetTeleportEffect("Effects/Teleport");
    view->PlayTeleportAnimation({3.f, 4.f, 0.f});
    EXPECT_EQ(StateOf(animator), "Player_Teleportation");
    EXPECT_EQ(effects, 1);

    // Unset, the view no longer follows the piece, and a destroyed view leaves no listener.
    view->UnsetModel();
    piece->ActivateSpeedUp(2, 25);
    EXPECT_FALSE(speedUp->ActiveSelf());
    view->SetModel(piece);
    // The model has been set three times by this point. A count of one means that each rebinding
    // removed the earlier listener and added no duplicate.
    EXPECT_EQ(piece->UpdateSpedUpState().Count(), 1u);
    // Destroyed within the call, so the listener counts can be checked without stepping a loop.
    Engine::Scene::DestroyImmediate(object);
    EXPECT_EQ(piece->UpdateSpedUpState().Count(), 0u);
    EXPECT_EQ(piece->OnGameStartEvent().Count(), 0u);
}

TEST_F(BotViewsTest, TheTankViewShowsTheFrozenLook) {
    auto object = GameObject::Create("Tank");
    auto view = object->AddComponent<TankBotView>();
    auto snow = GameObject::Create("Snow", object);
    auto animator = AddAnimator(object);
    view->SetSnowImage(snow);
    view->SetAnimator(animator);
    // A new bot isn't stopped, so setting the model must leave the snow hidden before anything
    // else is called.
    view->SetModel(std::make_shared<TankBot>());
    EXPECT_FALSE(snow->ActiveSelf());
    view->ActivateStopBot();
    EXPECT_TRUE(snow->ActiveSelf());
    EXPECT_TRUE(animator->GetBool("Frozen"));
    EXPECT_EQ(StateOf(animator), "Player_Frost");
    view->DeactivateStopBot();
    EXPECT_FALSE(snow->ActiveSelf());
    EXPECT_FALSE(animator->GetBool("Frozen"));
    // No teleport effect has been set on this view, so the animation has to play without one.
    view->PlayTeleportAnimation({});
    EXPECT_EQ(StateOf(animator), "Player_Teleportation");
}

template <class V>
class BotKindViewTest : public BotViewsTest {
protected:
    // The test's player captures a local vector. It is removed here, before another test can play
    // a sound through it.
    ~BotKindViewTest() override { QuillonAudioMediator::SetPlayer(nullptr); }
};

using BotKindViews = ::testing::Types<MosquitoBotView, CompetitorBotView, SprinklerBotView>;
TYPED_TEST_SUITE(BotKindViewTest, BotKindViews);

// Runs once per view type. The base class depends on the type parameter, which is why inherited
// helpers need `this->` and member templates need the `template` keyword.
TYPED_TEST(BotKindViewTest, ShowsTheFrozenLookTheTeleportAndTheDestroyOfADeadBot) {
    auto object = GameObject::Create("Bot");
    auto view = object->template AddComponent<TypeParam>();
    auto snow = GameObject::Create("Snow", object);
    auto animator = this->AddAnimator(object);
    view->SetSnowImage(snow);
    view->SetAnimator(animator);
    // Each view names its own model type, so the same body builds the matching bot.
    auto bot = std::make_shared<typename TypeParam::BotType>();
    view->SetModel(bot);
    EXPECT_FALSE(snow->ActiveSelf());
    view->ActivateStopBot();
    EXPECT_TRUE(snow->ActiveSelf());
    EXPECT_TRUE(animator->GetBool("Frozen"));
    EXPECT_EQ(this->StateOf(animator), "Player_Frost");
    view->DeactivateStopBot();
    EXPECT_FALSE(snow->ActiveSelf());
    EXPECT_FALSE(animator->GetBool("Frozen"));
    view->PlayTeleportAnimation({});
    EXPECT_EQ(this->StateOf(animator), "Player_Teleportation");

    std::vector<std::string> sounds;
    QuillonAudioMediator::SetPlayer([&](const Core::Interface::Audio::AudioReference& sound, float) {
        sounds.push_back(sound.AssetGUID());
    });
    view->SetDestroySound(Core::Interface::Audio::AudioReference("pop"));
    view->SetDestroyEffect("Effects/Pop");
    // Abilities are looked up by interface, and the lookup can give null, so the result is
    // asserted before use.
    auto* destroySound = view->template GetAbility<IDestroySoundAbility>();
    ASSERT_NE(destroySound, nullptr);
    EXPECT_EQ(view->template GetAbility<IDestroyEffectAbility>()->DestroyEffect(), "Effects/Pop");
    // The bot is moving and alive, so the first PlayDestroySound stays silent. Only after Kill
    // does the same call play "pop", so a view that goes away for another reason makes no destroy
    // sound.
    bot->StartMove(*MakeGrid(1, 1));
    destroySound->PlayDestroySound();
    EXPECT_TRUE(sounds.empty());
    bot->Kill();
    destroySound->PlayDestroySound();
    EXPECT_EQ(sounds, (std::vector<std::string>{"pop"}));
    view->UnsetModel();
    EXPECT_EQ(view->Model(), nullptr);
}

TEST_F(BotViewsTest, TheSprinklerViewAimsAtTheNextSprayedOffset) {
    auto object = GameObject::Create("Sprinkler");
    auto view = object->AddComponent<SprinklerBotView>();
    auto table = GameObject::Create("Table", object)->GetTransform();
    auto animator = AddAnimator(object);
    view->SetTurningTable(table);
    view->SetSprinklerAnimator(animator);
    view->SetStartAngleOffset(-90.f);

    view->Startup();  // no model: the table rests at the offset
    // Angles are read back in the range from 0 to 360, so the offset of -90 appears as 270.
    EXPECT_NEAR(table->LocalEulerAngles().z, 270.f, 1e-3f);
    EXPECT_TRUE(animator->GetBool("Started"));

    auto sprinkler = std::make_shared<SprinklerBot>();
    // Straight up, (0, 1), is 90 degrees; adding the offset of -90 gives 0. The target is one cell
    // away, so Far stays off.
    view->SetModel(sprinkler);  // aims at (0, 1): 90 - 90
    EXPECT_NEAR(table->LocalEulerAngles().z, 0.f, 1e-3f);
    EXPECT_FALSE(animator->GetBool("Far"));
    // Eight ticks carry the aim from (0, 1) past the targets one cell out to the first one two
    // cells out, and that sets Far.
    for (int i = 0; i < 8; ++i) sprinkler->Tick(1.f);  // the next target is (0, 2)
    EXPECT_EQ(sprinkler->CurrentTargetOffset(), (Vec2Int{0, 2}));
    EXPECT_TRUE(animator->GetBool("Far"));
    sprinkler->Tick(1.f);  // (1, 2)
    EXPECT_TRUE(animator->GetBool("Far"));
    view->UnsetModel();
    // The turn listener has to go with the model, or the sprinkler would keep calling a view that
    // no longer shows it.
    EXPECT_EQ(sprinkler->OnChangeDirection().Count(), 0u);
}

TEST_F(BotViewsTest, TheHatchViewOpensForAWallAndClosesWhenItGoes) {
    auto grid = MakeGrid(1, 1);
    auto board = std::make_shared<MechanicBoard>(grid);
    auto hatch = HatchSpawnerData().ToModel();
    grid->Item({0, 0})->AddMechanic(hatch);
    auto object = GameObject::Create("Hatch");
    auto view = object->AddComponent<HatchSpawnerView>();
    auto animator = AddAnimator(object);
    view->SetAnimator(animator);
    view->SetModel(hatch);
    HatchSpawnerController controller(board);
    // Four ticks of 0.25 add up to exactly 1, with no rounding error. The view is never called
    // directly: the controller changes the hatch and the view follows it.
    for (int i = 0; i < 4; ++i) controller.TickBoard(0.25f);
    EXPECT_TRUE(view->IsOpen());
    EXPECT_TRUE(animator->GetBool("Open"));
    // One more second closes it. Both loops rest on the timings in the default HatchSpawnerData,
    // so a change there means changing these counts.
    for (int i = 0; i < 4; ++i) controller.TickBoard(0.25f);
    EXPECT_FALSE(view->IsOpen());
    EXPECT_FALSE(animator->GetBool("Open"));
}

TEST_F(BotViewsTest, TheWarningViewShowsWhatIsComing) {
    auto object = GameObject::Create("Warning");
    auto view = object->AddComponent<PreSpawnerMechanicView>();
    auto container = object->AddComponent<Core::UI::StateViewContainer>();
    container->SetStates({"Default", "Booster", "Bot"});
    view->SetStateViewContainer(container);
    // The shown state depends on the kind of piece wrapped in the warning: a bot gives "Bot", a
    // hatch wall "Default", a stop blocker "Booster".
    view->SetModel(std::make_shared<PreSpawnerMechanic>(std::make_shared<MosquitoBot>(), 1.f));
    EXPECT_EQ(container->State(), "Bot");
    // "Default" is checked after "Bot", so the view must set it actively; leaving the previous
    // state in place would fail.
    view->SetModel(std::make_shared<PreSpawnerMechanic>(
        std::make_shared<DecorationMechanic>(DecorationType::HatchWall), 1.f));
    EXPECT_EQ(container->State(), "Default");
    view->SetModel(std::make_shared<PreSpawnerMechanic>(std::make_shared<StopBlockersMechanic>(5.f), 1.f));
    EXPECT_EQ(container->State(), "Booster");
}
