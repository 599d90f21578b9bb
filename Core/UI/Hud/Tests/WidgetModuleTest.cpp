/*
 * Checks how widget modules and HUD reactions answer the HUD's phases on a real animator. No HUD
 * takes part: the tests dispatch HUDEvents themselves on the dispatcher attached to the container,
 * and injection connects the components to it. For the modules the order is fixed: set the
 * animator, inject, activate the object, step the loop, then read the playing state. The reaction
 * test reads triggers directly after the dispatch instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/UI/Hud/HUDEvent.h"
#include "Core/UI/Hud/HUDReaction.h"
#include "Core/UI/Hud/WidgetModule.h"
#include "Core/UI/Injection/UIModuleInjection.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"

namespace {

using Engine::Animation::Animator;
using Engine::Animation::AnimatorParameterType;

// Uses the void specialization of WidgetModule, while TypedWidgetModule below uses the general
// template. The two have separate bodies, so a change to one is not covered by a test of the
// other.
class TestWidgetModule final : public Core::UI::WidgetModule<> {};
class Injected final : public Core::UI::UIModuleInjection {
public:
    using UIModuleInjection::UIModuleInjection;
};
class TypedWidgetModule final : public Core::UI::WidgetModule<Injected> {};

// Idle, "HUD_Appear" and "HUD_Hide"; the "Locked" bool and one trigger per HUD phase.
std::shared_ptr<Engine::Animation::AnimatorController> WidgetController() {
    auto controller = std::make_shared<Engine::Animation::AnimatorController>();
    // "Locked" must match the name that WidgetModuleLook hashes. The two trigger names are free,
    // but must match those given to SetTriggers in the reaction test.
    controller->parameters = {{"Locked", AnimatorParameterType::Bool, 0.f},
                              {"Shown", AnimatorParameterType::Trigger, 0.f},
                              {"Hiding", AnimatorParameterType::Trigger, 0.f}};
    Engine::Animation::AnimatorLayer layer;
    layer.name = "Base";
    // The module plays its states by name hash, so "HUD_Appear" and "HUD_Hide" must be spelled as
    // in WidgetModuleLook.
    for (const char* name : {"Idle", "HUD_Appear", "HUD_Hide"}) {
        Engine::Animation::AnimatorState state;
        state.name = name;
        state.clip = Engine::Animation::AnimationClip{name, 1.f, true, {}};
        layer.states.push_back(state);
    }
    controller->layers.push_back(layer);
    return controller;
}

class WidgetModuleTest : public ::testing::Test {
protected:
    WidgetModuleTest() {
        // The scene manager is one shared instance, so it is reset before and after each test to
        // keep objects of one test out of the next.
        Engine::Scene::SceneManager::Instance().Reset();
        dispatcher = Core::Events::AttachEventLayer(*container);
    }
    ~WidgetModuleTest() override {
        // The scene is reset while the container is still up, before its teardown.
        Engine::Scene::SceneManager::Instance().Reset();
        container->Teardown();
    }

    // A widget object, inactive until shown, with its animator.
    std::shared_ptr<Animator> MakeAnimated(const char* name) {
        auto object = Engine::Scene::GameObject::CreateUI(name);
        // Inactive from the start, so that OnEnable of a module added later waits for the test's
        // SetActive(true). Enabled earlier, the module would have no animator yet and its
        // appearance would be lost.
        object->SetActive(false);
        auto animator = object->AddComponent<Animator>();
        animator->SetController(WidgetController());
        return animator;
    }
    std::string Playing(const Animator& animator) { return animator.GetCurrentAnimatorStateInfo(0).name; }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Container::Container> container = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
};

TEST_F(WidgetModuleTest, AWidgetAppearsWhenEnabledAndHidesWithTheHUDUnlessLocked) {
    auto animator = MakeAnimated("Widget");
    auto module = animator->GetGameObject()->AddComponent<TestWidgetModule>();
    module->SetAnimator(animator);
    container->Inject(module);
    animator->GetGameObject()->SetActive(true);
    loop.Step();
    EXPECT_EQ(Playing(*animator), "HUD_Appear");
    // Reaches OnHUDHideInitiation, which plays "HUD_Hide" because this module is not locked.
    dispatcher->Dispatch(Core::UI::HUDEvent(Core::UI::HUDEvent::HIDE_INITIATION));
    loop.Step();
    EXPECT_EQ(Playing(*animator), "HUD_Hide");

    auto lockedAnimator = MakeAnimated("Locked");
    auto locked = lockedAnimator->GetGameObject()->AddComponent<TestWidgetModule>();
    locked->SetAnimator(lockedAnimator);
    // Locked before activation: OnEnable then skips "HUD_Appear". The animator is already set, so
    // the lock also writes the "Locked" bool at once, though the object is still inactive.
    locked->SetLock(true);
    container->Inject(locked);
    lockedAnimator->GetGameObject()->SetActive(true);
    loop.Step();
    EXPECT_TRUE(lockedAnimator->GetBool("Locked"));
    // The first module is still enabled and also in reach of this event, but it plays on its own
    // animator and cannot disturb this check.
    dispatcher->Dispatch(Core::UI::HUDEvent(Core::UI::HUDEvent::HIDE_INITIATION));
    loop.Step();
    // Rules out the hide state only; which state a locked widget shows instead is left open.
    EXPECT_NE(Playing(*lockedAnimator), "HUD_Hide") << "a locked widget keeps its look";

    auto typedAnimator = MakeAnimated("Typed");
    auto typed = typedAnimator->GetGameObject()->AddComponent<TypedWidgetModule>();
    typed->SetAnimator(typedAnimator);
    container->Inject(typed);
    typedAnimator->GetGameObject()->SetActive(true);
    loop.Step();
    EXPECT_EQ(Playing(*typedAnimator), "HUD_Appear");
    dispatcher->Dispatch(Core::UI::HUDEvent(Core::UI::HUDEvent::HIDE_INITIATION));
    loop.Step();
    EXPECT_EQ(Playing(*typedAnimator), "HUD_Hide") << "the typed module behaves the same";
}

TEST_F(WidgetModuleTest, AReactionSetsThePhasesTriggerAndIsDroppedOnceDeactivated) {
    auto animator = MakeAnimated("Reaction");
    animator->GetGameObject()->SetActive(true);
    auto reaction = animator->GetGameObject()->AddComponent<Core::UI::HUDReaction>();
    reaction->SetAnimator(animator);
    // The first name belongs to SHOW_INITIATION, as the check of "Shown" below confirms.
    reaction->SetTriggers({"Shown", "", "Hiding", ""});
    container->Inject(reaction);
    dispatcher->Dispatch(Core::UI::HUDEvent(Core::UI::HUDEvent::SHOW_INITIATION));
    // No loop step lies between the dispatch and this check, so the handler must have set the
    // trigger within Dispatch.
    EXPECT_TRUE(animator->GetTrigger(Animator::StringToHash("Shown")));
    dispatcher->Dispatch(Core::UI::HUDEvent(Core::UI::HUDEvent::SHOW_COMPLETION));
    EXPECT_FALSE(animator->GetTrigger(Animator::StringToHash("Hiding"))) << "no trigger named for that phase";
    animator->GetGameObject()->SetActive(false);
    // Two hide events tell a lasting drop from a skipped one. The first arrives while the object
    // is inactive; the second comes after it is active again, when a reaction that had merely
    // skipped the first would set its trigger.
    dispatcher->Dispatch(Core::UI::HUDEvent(Core::UI::HUDEvent::HIDE_INITIATION));
    animator->GetGameObject()->SetActive(true);
    dispatcher->Dispatch(Core::UI::HUDEvent(Core::UI::HUDEvent::HIDE_INITIATION));
    EXPECT_FALSE(animator->GetTrigger(Animator::StringToHash("Hiding"))) << "dropped while it was inactive";
}

}  // namespace
