/*
 * Drives the mechanic views, the booster views and the effects spawner on real scene objects and
 * checks what they leave behind: sounds, animator triggers, sprite state and object lifetimes. A
 * view is first given its parts, then its model; activating the model afterwards reaches the view,
 * which sets the trigger on its animator. Sounds go through a global mediator, where a recorder is
 * installed for the length of a test. The spawner tests share a fixture with a small object tree
 * and step a test loop by fractions of a second to see when the detached effect goes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Game/Quillon/View/Effects/EffectsSpawner.h"
#include "Game/Quillon/View/Feedback/QuillonAudioMediator.h"
#include "Game/Quillon/View/Mechanics/CherryMechanicView.h"
#include "Game/Quillon/View/Mechanics/CoinMechanicView.h"
#include "Game/Quillon/View/Mechanics/DecorationMechanicView.h"
#include "Game/Quillon/View/Mechanics/PaintBucketMechanicView.h"
#include "Game/Quillon/View/Mechanics/SpeedUpMechanicView.h"
#include "Game/Quillon/View/Mechanics/StopBlockersMechanicView.h"
#include "Game/Quillon/View/Mechanics/TeleportMechanicView.h"

using namespace Game::Quillon;
using Core::Interface::Audio::AudioReference;
using Engine::Scene::GameObject;
using Engine::Scene::Vec3;

namespace {

// Records the sounds the views send, for the lifetime of a test.
struct Sounds {
    Sounds() {
        // The callback captures this, so the recorder has to stay at one address while it is
        // installed. A reference without a Guid is recorded as an empty string and so still counts
        // as a played sound.
        QuillonAudioMediator::SetPlayer(
            [this](const AudioReference& sound, float) { played.push_back(sound.Guid().value_or("")); });
    }
    // The mediator keeps the callback beyond this object's life unless it is replaced, and a later
    // sound would then write into a destroyed vector.
    ~Sounds() { QuillonAudioMediator::SetPlayer(nullptr); }
    std::vector<std::string> played;
};

// An animator whose controller declares the trigger, as the editor's controllers do.
std::shared_ptr<Engine::Animation::Animator> AnimatorWith(GameObject& object, std::string trigger) {
    auto controller = std::make_shared<Engine::Animation::AnimatorController>();
    // The trigger is declared before the controller is handed over, so the animator receives a
    // complete controller.
    controller->parameters = {{std::move(trigger), Engine::Animation::AnimatorParameterType::Trigger}};
    auto animator = object.AddComponent<Engine::Animation::Animator>();
    animator->SetController(controller);
    return animator;
}

bool Triggered(const Engine::Animation::Animator& animator, std::string_view name) {
    return animator.GetTrigger(Engine::Animation::Animator::StringToHash(name));
}

}  // namespace

TEST(TeleportMechanicView, ShowsItsGroupAndPlaysEachJump) {
    Engine::Runtime::TestLoop loop;
    Sounds sounds;
    auto object = GameObject::Create("Teleport");
    auto view = object->AddComponent<TeleportMechanicView>();
    auto container = object->AddComponent<Core::UI::StateViewContainer>();
    auto animator = AnimatorWith(*object, "activate");
    // The parts are set before SetModel because the group is expected in the container straight
    // after that call.
    view->SetGroupContainer(container);
    view->SetAnimator(animator);
    view->SetActivationSound(AudioReference("jump"));

    auto model = std::make_shared<TeleportMechanic>(TeleportMechanicGroupType::Group2);
    view->SetModel(model);
    EXPECT_EQ(container->State(), "Group2");
    model->Activate();
    EXPECT_TRUE(Triggered(*animator, "activate"));
    EXPECT_EQ(sounds.played, std::vector<std::string>{"jump"});

    // A view that is gone no longer listens to the teleport, which outlives it.
    Engine::Scene::DestroyImmediate(object);
    view.reset();
    model->Activate();
    // Still the one sound from the first Activate; a subscription that survived the view would
    // have made it two.
    EXPECT_EQ(sounds.played.size(), 1u);
}

// A view's parts live on its own object: once the object is destroyed and let go, none of it
// stays in memory, also under an object that never became active (no OnDestroy to let go).
TEST(MechanicViews, ViewsHoldingPartsOfTheirOwnObjectLeaveNothingInMemory) {
    Engine::Runtime::TestLoop loop;
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "never shown");
        // Declared outside the block that holds the strong handles, so they can be checked once
        // those handles are gone.
        std::weak_ptr<GameObject> teleport;
        std::weak_ptr<GameObject> booster;
        {
            auto board = GameObject::Create("Board");
            // Switched off before any child is created, so in the second pass the children are
            // never active in the hierarchy. Doing this after adding them could let them wake
            // first.
            board->SetActive(shown);
            auto teleportObject = GameObject::Create("Teleport", board);
            auto teleportView = teleportObject->AddComponent<TeleportMechanicView>();
            // The view gets handles to components of the object it sits on itself. Shared handles
            // in both directions would form a cycle that keeps the object in memory if neither
            // side let go.
            teleportView->SetGroupContainer(teleportObject->AddComponent<Core::UI::StateViewContainer>());
            teleportView->SetAnimator(AnimatorWith(*teleportObject, "activate"));
            auto boosterObject = GameObject::Create("SpeedUp", board);
            boosterObject->AddComponent<SpeedUpMechanicView>()->SetBoosterAnimator(
                AnimatorWith(*boosterObject, "activation"));
            teleport = teleportObject;
            booster = boosterObject;
            // Destroying the board has to take both children along. The locals still hold them up
            // to the closing brace, so expiry can be checked only after it.
            Engine::Scene::DestroyImmediate(board);
        }
        EXPECT_TRUE(teleport.expired());
        EXPECT_TRUE(booster.expired());
    }
}

TEST(BoosterViews, AnimateOnActivationAndOfferTheirAbilities) {
    Engine::Runtime::TestLoop loop;
    Sounds sounds;
    auto object = GameObject::Create("SpeedUp");
    auto view = object->AddComponent<SpeedUpMechanicView>();
    auto animator = AnimatorWith(*object, "activation");
    view->SetBoosterAnimator(animator);
    view->SetActivationSound(AudioReference("whoosh"));
    auto model = std::make_shared<SpeedUpMechanic>(5, 25);
    view->SetModel(model);
    model->ActivateMechanic();
    EXPECT_TRUE(Triggered(*animator, "activation"));
    ASSERT_NE(view->GetAbility<IActivateAbility>(), nullptr);
    view->GetAbility<IActivateAbility>()->Activate();
    // The model's activation and the ability's Activate together leave exactly one sound on
    // record.
    EXPECT_EQ(sounds.played, std::vector<std::string>{"whoosh"});

    // Replacing the model leaves the old booster alone.
    animator->ResetTrigger("activation");
    view->SetModel(std::make_shared<SpeedUpMechanic>(5, 25));
    model->ActivateMechanic();
    EXPECT_FALSE(Triggered(*animator, "activation"));

    // A view without an animator and a booster without a sound are fine.
    auto stop = GameObject::Create("Stop")->AddComponent<StopBlockersMechanicView>();
    auto stopModel = std::make_shared<StopBlockersMechanic>(5.f);
    stop->SetModel(stopModel);
    stopModel->ActivateMechanic();
    stop->Activate();
    // The count has not moved since the speed-up's sound, so the view without a sound added no
    // entry, not even an empty one.
    EXPECT_EQ(sounds.played.size(), 1u);

    auto bucket = GameObject::Create("Bucket")->AddComponent<PaintBucketMechanicView>();
    bucket->SetDestroySound(AudioReference("splash"));
    bucket->SetDestroyEffect("Effects/Paint");
    EXPECT_NE(bucket->GetAbility<IActivateAbility>(), nullptr);
    // The sound and the effect address are set on the view but used through its ability
    // interfaces, so this also shows that each interface leads back to the same view.
    bucket->GetAbility<IDestroySoundAbility>()->PlayDestroySound();
    EXPECT_EQ(bucket->GetAbility<IDestroyEffectAbility>()->DestroyEffect(), "Effects/Paint");
    EXPECT_EQ(sounds.played.back(), "splash");

    auto coin = GameObject::Create("Coin")->AddComponent<CoinMechanicView>();
    auto cherry = GameObject::Create("Cherry")->AddComponent<CherryMechanicView>();
    EXPECT_NE(coin->GetAbility<IDestroySoundAbility>(), nullptr);
    EXPECT_NE(cherry->GetAbility<IDestroyEffectAbility>(), nullptr);
    // An ability that a view does not offer comes back as null, so callers have to test the result
    // before using it.
    EXPECT_EQ(coin->GetAbility<IActivateAbility>(), nullptr);
}

TEST(DecorationMechanicView, ShiftsItsSpriteAndTakesItsShadow) {
    Engine::Runtime::TestLoop loop;
    auto view = GameObject::Create("Wall")->AddComponent<DecorationMechanicView>();
    auto sprite = GameObject::Create("Sprite")->AddComponent<Engine::Render::SpriteRenderer>();
    view->SetSpriteRenderer(sprite);
    // DoubleHorizontal is listed twice and the first entry wins, which gives Blocker15Px rather
    // than Default. Wall04 is not listed, so it ends up with None.
    view->SetShadowConfig({{DecorationType::Wall01, ShadowType::Circle},
                           {DecorationType::DoubleHorizontal, ShadowType::Blocker15Px},
                           {DecorationType::DoubleHorizontal, ShadowType::Default}});
    auto icon = std::make_shared<Engine::Render::Sprite>();
    view->SetIcons(
        [icon](DecorationType type) { return type == DecorationType::DoubleHorizontal ? icon : nullptr; });

    view->SetModel(
        std::make_shared<DecorationMechanic>(DecorationType::DoubleHorizontal, Engine::Scene::Vec2Int{2, 1}));
    // The expected offsets fit (size - 1) / 2 on each axis: a 2 x 1 decoration moves by (2 - 1) /
    // 2 = 0.5 along x and (1 - 1) / 2 = 0 along y.
    EXPECT_FLOAT_EQ(sprite->GetTransform()->LocalPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(sprite->GetTransform()->LocalPosition().y, 0.f);
    EXPECT_FLOAT_EQ(sprite->Size().x, 2.f);
    EXPECT_EQ(sprite->GetSprite(), icon);
    EXPECT_EQ(view->ShadowType(), ShadowType::Blocker15Px);

    view->SetModel(
        std::make_shared<DecorationMechanic>(DecorationType::Wall04, Engine::Scene::Vec2Int{1, 2}));
    EXPECT_EQ(view->ShadowType(), ShadowType::None);
    // The icon lookup gives null for Wall04, and that null has to replace the earlier icon;
    // otherwise the new decoration would show the old sprite.
    EXPECT_EQ(sprite->GetSprite(), nullptr);
    EXPECT_FLOAT_EQ(sprite->GetTransform()->LocalPosition().y, 0.5f);
}

namespace {

// Builds the tree View, Root, Template, with the spawner on View and the animator on Root. Since
// the effect hangs under Root, Root can leave View and go on without it.
struct Effect {
    Effect() {
        view = GameObject::Create("View");
        root = GameObject::Create("Root");
        root->SetParent(view, true);
        templ = GameObject::Create("Template");
        templ->SetParent(root, true);
        spawner = view->AddComponent<EffectsSpawner>();
        spawner->SetEffectRoot(root->GetTransform());
        spawner->SetEffectInstance(templ);
        // Stores each copy so that tests can count and locate them. It captures this, so the
        // fixture must stay in place while the spawner can still call it.
        spawner->SetCopier([this](const GameObject&) {
            auto copy = GameObject::Create("Copy");
            copies.push_back(copy);
            return copy;
        });
        // The tests step around this value: after 0.3 seconds the root must still be there, and
        // after 0.3 + 0.3 = 0.6 it must be gone.
        spawner->SetDestroyDelay(0.5f);
        animator = root->AddComponent<Engine::Animation::Animator>();
        spawner->SetAnimator(animator);
    }

    // Declared first, so the loop exists before any object handle here and is destroyed after all
    // of them.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<GameObject> view;
    std::shared_ptr<GameObject> root;
    std::shared_ptr<GameObject> templ;
    std::shared_ptr<EffectsSpawner> spawner;
    std::shared_ptr<Engine::Animation::Animator> animator;
    std::vector<std::shared_ptr<GameObject>> copies;
};

}  // namespace

TEST(EffectsSpawner, PlaysOverTheCellsAndRemovesItsRootAfterTheDelay) {
    Effect effect;
    effect.loop.Step();
    effect.spawner->Spawn({{1, 2}, {3, 0}});
    EXPECT_EQ(effect.root->GetTransform()->Parent(), nullptr);
    ASSERT_EQ(effect.copies.size(), 2u);
    // Copies come in the order of the cells, and a cell's coordinates serve as its position: the
    // second cell {3, 0} puts copies[1] at x = 3.
    EXPECT_FLOAT_EQ(effect.copies[1]->GetTransform()->Position().x, 3.f);
    EXPECT_EQ(effect.copies[0]->GetTransform()->Parent(), effect.root->GetTransform());
    EXPECT_TRUE(effect.copies[0]->ActiveSelf());

    effect.loop.StepSeconds(0.3);
    EXPECT_TRUE(Engine::Scene::IsAlive(effect.root));
    effect.loop.StepSeconds(0.3);
    EXPECT_FALSE(Engine::Scene::IsAlive(effect.root));
}

TEST(EffectsSpawner, WithNoCellsStillDetachesAndRemoves) {
    Effect effect;
    effect.loop.Step();
    effect.spawner->Spawn({});
    EXPECT_EQ(effect.root->GetTransform()->Parent(), nullptr);
    // An empty list means the copier is never called, yet the root is still detached and its
    // removal still scheduled.
    EXPECT_TRUE(effect.copies.empty());
    effect.loop.StepSeconds(0.6);
    EXPECT_FALSE(Engine::Scene::IsAlive(effect.root));
}

// The view that played the effect goes at once (a lock that opened): the detached effect is
// still removed after its delay, not left in the scene.
TEST(EffectsSpawner, TheDetachedEffectIsRemovedAfterTheViewThatPlayedItWent) {
    Effect early;
    early.loop.Step();
    // The case needs a spawner that had already woken, so the test stops here if the step did not
    // bring that about.
    ASSERT_TRUE(early.spawner->HasAwoken());
    early.spawner->Spawn({{0, 0}});
    // Spawn has already taken the root out of the view, so the root survives this call. With the
    // spawner's handles dropped as well, the removal cannot depend on the spawner being alive.
    Engine::Scene::DestroyImmediate(early.view);
    early.spawner.reset();
    early.view.reset();
    early.loop.StepSeconds(0.3);
    EXPECT_TRUE(Engine::Scene::IsAlive(early.root)) << "it plays out its delay";
    early.loop.StepSeconds(0.3);
    EXPECT_FALSE(Engine::Scene::IsAlive(early.root));
}

// The spawner held by its object alone, and a copier that destroys that object: the cells
// after it are still played, and nothing reads the gone spawner.
TEST(EffectsSpawner, ACopierThatDestroysTheViewOfTheOnlyHolder) {
    Effect effect;
    effect.loop.Step();
    std::weak_ptr<EffectsSpawner> watch = effect.spawner;
    effect.spawner.reset();
    int made = 0;
    watch.lock()->SetCopier([&](const GameObject&) {
        // Only the first copy destroys the view, in the middle of Spawn, so the second cell is
        // handled after the spawner has gone.
        if (++made == 1) {
            Engine::Scene::DestroyImmediate(effect.view);
            effect.view.reset();
        }
        // The lambda's deduced return type is a plain shared_ptr, not the reference that
        // emplace_back returns, so the caller's handle stays valid when the vector grows.
        return effect.copies.emplace_back(GameObject::Create("Copy"));
    });
    // A raw pointer, because a shared_ptr kept across the call would hold the spawner in memory
    // and the case would not arise. It must not be used after Spawn.
    EffectsSpawner* const spawner = watch.lock().get();
    spawner->Spawn({{0, 0}, {1, 0}});
    EXPECT_TRUE(watch.expired());
    ASSERT_EQ(effect.copies.size(), 2u);
    EXPECT_FLOAT_EQ(effect.copies[1]->GetTransform()->LocalPosition().x, 1.f);
    effect.loop.StepSeconds(0.6);
    EXPECT_FALSE(Engine::Scene::IsAlive(effect.root));
}
