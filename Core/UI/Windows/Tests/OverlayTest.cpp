/*
 * Tests two things on bare scene objects, without the window manager: modules put on and taken off
 * the overlay by events, and objects that follow their owner's active state. The fixture gives
 * each test a fresh container with an event dispatcher and clears the global scene and template
 * registries around it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/Events/ContainerContext.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Core/UI/Injection/UIModuleRoot.h"
#include "Core/UI/Layout/DependentActivity.h"
#include "Core/UI/Tooltips/TooltipContentTextInjection.h"
#include "Core/UI/Tooltips/TooltipTemplates.h"
#include "Core/UI/Windows/Overlay.h"
#include "Core/UI/Windows/OverlayEvent.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"

namespace {

using Engine::Scene::GameObject;

class OverlayTest : public ::testing::Test {
protected:
    OverlayTest() {
        // These registries are singletons, so whatever an earlier test left in them would still be
        // there.
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        dispatcher = Core::Events::AttachEventLayer(*container);
        Core::Events::ContainerContext::Instance().Setup(*container);
    }
    ~OverlayTest() override {
        // The scene goes first, so its components are destroyed while the container is still up.
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        container->Teardown();
    }

    Engine::Runtime::TestLoop loop;
    // Initialised before the constructor body runs, which attaches the event layer to it.
    std::shared_ptr<Engine::Container::Container> container = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
};

TEST_F(OverlayTest, AFeaturePutsAModuleOnTheOverlayAndTakesItOutByEvent) {
    Core::UI::TooltipTemplates::Register();
    auto object = GameObject::CreateUI("Overlay");
    auto overlay = object->AddComponent<Core::UI::Overlay>();
    auto root = GameObject::CreateUI("Root", object)->AddComponent<Core::UI::UIModuleRoot>();
    // The root takes the ID the injection names as its target, which is how the injector can match
    // the two.
    root->SetID(Core::UI::TooltipContentTextInjection::Root);
    auto injector = object->AddComponent<Core::UI::UIModuleInjector>();
    injector->SetRoots({root});
    overlay->SetInjector(injector);
    // The injector and its root are in place before the overlay is injected, and events are sent
    // only afterwards.
    container->Inject(overlay);

    auto injection = std::make_shared<Core::UI::TooltipContentTextInjection>("overlay.hint", "hint", 0);
    dispatcher->Dispatch(Core::UI::OverlayEvent(Core::UI::OverlayEvent::INJECT, injection));
    // The handler does not wait for the injection, so the loop is stepped, up to 60 times, until
    // the module arrives. The reject below is checked with no step in between: it must take effect
    // within the dispatch itself.
    ASSERT_TRUE(loop.StepUntil([&] { return root->Injections().size() == 1; }, 60));
    EXPECT_EQ(root->Injections().front()->InstanceID(), "hint");
    // The same injection object is sent again, as it tells the injector what to remove.
    dispatcher->Dispatch(Core::UI::OverlayEvent(Core::UI::OverlayEvent::REJECT, injection));
    EXPECT_TRUE(root->Injections().empty());
}

TEST_F(OverlayTest, DependentObjectsFollowTheirOwnersActivity) {
    auto owner = GameObject::Create("Owner");
    // Starts inactive, so that the later SetActive(true) is a real change for the two components
    // to react to.
    owner->SetActive(false);
    auto plain = GameObject::Create("Plain");
    auto inverted = GameObject::Create("Inverted");
    auto follow = owner->AddComponent<Core::UI::DependentActivity>();
    follow->SetTargets({plain});
    // A second component of the same type on the same owner, so one change must drive both, each
    // in its own direction.
    auto opposite = owner->AddComponent<Core::UI::DependentActivity>();
    opposite->SetTargets({inverted});
    opposite->SetInvert(true);
    owner->SetActive(true);
    EXPECT_TRUE(plain->ActiveSelf());
    EXPECT_FALSE(inverted->ActiveSelf());
    owner->SetActive(false);
    EXPECT_FALSE(plain->ActiveSelf());
    EXPECT_TRUE(inverted->ActiveSelf());
}

}  // namespace
