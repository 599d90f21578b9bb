/*
 * Tests the switch menu with recording tabs, then the click handler, the state button, the button
 * animator and the touch zone. The menu fixture builds a small scene whose tabs differ in
 * position, layer and sound names, so each expected value tells which tab was chosen. Tests call
 * Switch directly and step the loop where a highlight move or a held hide needs time. The later
 * tests have no fixture and reset the shared scene themselves.
 */
#include "Core/UI/Base/SwitchMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Scene/EventSystemContainer.h"
#include "Core/UI/Animation/ButtonAnimator.h"
#include "Core/UI/Base/AbstractSwitchButton.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/StateButton.h"
#include "Core/UI/Base/TouchZone.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Engine/Container/Container.h"
#include "Engine/Input/Input.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"

namespace {

using Core::UI::AbstractSwitchButton;
using Core::UI::StateViewContainer;
using Core::UI::SwitchMenu;
using Engine::Scene::GameObject;
using Engine::Tasks::Task;

// A tab that notes the menu's calls; it may refuse to show, and its hide may be held open.
class Tab final : public AbstractSwitchButton {
public:
    // The call is noted even when the tab refuses, so a test can tell "asked and refused" from
    // "not asked".
    bool Show(Task<>& task) override {
        calls.push_back("Show");
        task = Engine::Tasks::CompletedTask();
        return acceptShow;
    }
    bool Hide(Task<>& task) override {
        calls.push_back("Hide");
        // With hold set, the hide is accepted at once, but its task stays open until the test
        // completes the source.
        task = hold ? hold->Task() : Engine::Tasks::CompletedTask();
        return true;
    }
    bool acceptShow = true;
    std::shared_ptr<Engine::Tasks::CompletionSource<>> hold;
    std::vector<std::string> calls;
};

// Three tabs stand at x = 0, 100 and 200, with tab 0 as the default.
class SwitchMenuTest : public ::testing::Test {
protected:
    SwitchMenuTest() {
        scenes.Reset();
        auto root = GameObject::CreateUI("Menu");
        // The menu writes its sorting layer to this canvas, and Layer() reads it back.
        root->AddComponent<Engine::UI::Canvas>();
        menu = root->AddComponent<SwitchMenu>();
        menuState = root->AddComponent<StateViewContainer>();
        highlight = GameObject::CreateUI("Highlight", root)->GetRectTransform();
        for (int i = 0; i < 3; ++i) {
            auto object = GameObject::CreateUI("Tab" + std::to_string(i), root);
            object->GetTransform()->SetPosition({100.f * static_cast<float>(i), 0.f, 0.f});
            auto tab = object->AddComponent<Tab>();
            auto look = object->AddComponent<StateViewContainer>();
            tab->SetContainer(look);
            tab->SetSortingLayer("Tab" + std::to_string(i));
            tab->SetSounds(Core::Interface::Audio::AudioReference("in" + std::to_string(i)),
                           Core::Interface::Audio::AudioReference("out" + std::to_string(i)));
            // Injected by hand: without an audio manager SetActive would play nothing.
            audioContainer->Inject(tab);
            // The index is captured by value because the loop variable is gone when the callback
            // runs. Tab 2 becoming active notes "2+".
            tab->OnActiveChanged = [this, i](bool active) {
                sounds.push_back(std::to_string(i) + (active ? "+" : "-"));
            };
            tabs.push_back(tab);
            looks.push_back(look);
        }
        // SetButtons stores the list without activating a tab, so the tests start with no active
        // tab and Index() at -1.
        menu->SetButtons({tabs[0], tabs[1], tabs[2]}, tabs[0]);
        // Without an animator the highlight still moves; only the Start and Stop triggers are
        // skipped.
        menu->SetViews(menuState, highlight, nullptr);
        menu->SetHighlightTransition(0.25f);
    }
    ~SwitchMenuTest() override {
        // The scene goes first, so the components are dropped before the container that served
        // them is torn down.
        scenes.Reset();
        audioContainer->Teardown();
    }

    std::string Layer() const { return menu->Canvas()->SortingLayerName(); }

    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager& scenes = Engine::Scene::SceneManager::Instance();
    std::shared_ptr<WindowTesting::Sounds> audio = std::make_shared<WindowTesting::Sounds>();
    // Members are initialized in the order of declaration, and this initializer binds audio, so
    // audio must stay declared above it.
    std::shared_ptr<Engine::Container::Container> audioContainer = [this] {
        auto root = Engine::Container::Container::CreateRoot();
        root->Bind<Core::Interface::Audio::IAudioManager>().FromInstance(audio);
        return root;
    }();
    std::shared_ptr<SwitchMenu> menu;
    std::shared_ptr<StateViewContainer> menuState;
    std::shared_ptr<Engine::Scene::RectTransform> highlight;
    std::vector<std::shared_ptr<Tab>> tabs;
    std::vector<std::shared_ptr<StateViewContainer>> looks;
    std::vector<std::string> sounds;
};

TEST_F(SwitchMenuTest, ATabBecomesActiveTakesItsLayerAtOnceAndTheHighlightFollowsIt) {
    auto switching = menu->Switch(tabs[2]);
    // A target other than the default does not wait for the hides, so the task is complete on
    // return.
    EXPECT_TRUE(switching.IsCompletedSuccessfully());
    EXPECT_EQ(menuState->State(), "2");
    EXPECT_EQ(looks[2]->State(), "active");
    EXPECT_EQ(looks[1]->State(), "inactive");
    EXPECT_EQ(Layer(), "Tab2");
    EXPECT_EQ(tabs[2]->calls, (std::vector<std::string>{"Show"}));
    EXPECT_EQ(tabs[1]->calls, (std::vector<std::string>{"Hide"}));
    // Half of the 0.25 second transition: the highlight must be somewhere between tab 0 and tab 2.
    loop.StepSeconds(0.125);
    EXPECT_GT(highlight->Position().x, 0.f);
    EXPECT_LT(highlight->Position().x, 200.f);
    // 0.325 seconds in all, past the end of the transition.
    loop.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(highlight->Position().x, 200.f);

    // Tabs 0 and 1 were inactive before, so SetActive(false) changes nothing for them and "out0"
    // and "out1" stay silent.
    EXPECT_EQ(audio->played, (std::vector<std::string>{"in2"})) << "only the tab that changed plays";

    // The same tab again: asked again, no sound, the highlight stays.
    sounds.clear();
    audio->played.clear();
    EXPECT_TRUE(menu->Switch(tabs[2]).IsCompletedSuccessfully());
    // Show is called again even for the active tab; the silence comes from the change check in
    // SetActive.
    EXPECT_EQ(tabs[2]->calls, (std::vector<std::string>{"Show", "Show"}));
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(audio->played.empty());
    EXPECT_EQ(menu->Index(), 2);
    ASSERT_TRUE(menu->Switch(tabs[1]).IsCompletedSuccessfully());
    // Activate walks the tabs in list order, so tab 1 sounds its start before tab 2 sounds its
    // end.
    EXPECT_EQ(audio->played, (std::vector<std::string>{"in1", "out2"}));
}

TEST_F(SwitchMenuTest, ARefusingTargetMakesTheDefaultActiveAndItsLayerWaitsForEveryHide) {
    // Makes tab 1 active first, so there is a layer, "Tab1", that must stay in place during the
    // wait.
    ASSERT_TRUE(menu->Switch(tabs[1]).IsCompletedSuccessfully());
    tabs[2]->acceptShow = false;
    tabs[1]->hold = std::make_shared<Engine::Tasks::CompletionSource<>>();
    // Clears the calls of the first switch, so the checks below count the second one alone.
    for (auto& tab : tabs) tab->calls.clear();
    auto switching = menu->Switch(tabs[2]);
    EXPECT_EQ(looks[0]->State(), "active") << "the default takes over";
    EXPECT_EQ(looks[2]->State(), "inactive");
    EXPECT_EQ(menuState->State(), "0");
    // The hide pass skips only the requested target, tab 2. The default is asked like any other
    // tab, because the refusal comes after that pass.
    EXPECT_EQ(tabs[0]->calls, (std::vector<std::string>{"Hide"}))
        << "the default was asked to hide, not to show";
    EXPECT_EQ(Layer(), "Tab1") << "not before every hide has ended";
    tabs[1]->hold->TrySetResult();
    // Gives the waiting Switch a frame to resume once the last hide has ended.
    loop.Step();
    EXPECT_TRUE(switching.IsCompletedSuccessfully());
    EXPECT_EQ(Layer(), "Tab0");
    // Longer than the 0.25 second transition, so the move back to tab 0 has finished.
    loop.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(highlight->Position().x, 0.f) << "the highlight went to the default";
}

TEST_F(SwitchMenuTest, AnUnlistedTargetDeactivatesEveryTabWithoutAShowAndGivesIndexMinusOne) {
    // A root object of its own that is not passed to SetButtons, so the menu does not list it.
    auto stranger = GameObject::CreateUI("Stranger")->AddComponent<Tab>();
    ASSERT_TRUE(menu->Switch(stranger).IsCompletedSuccessfully());
    EXPECT_EQ(menuState->State(), "-1");
    for (auto& look : looks) EXPECT_EQ(look->State(), "inactive");
    EXPECT_TRUE(stranger->calls.empty());
    // All three are asked, since none of them is the target.
    for (auto& tab : tabs) EXPECT_EQ(tab->calls, (std::vector<std::string>{"Hide"}));
}

TEST_F(SwitchMenuTest, AZeroTransitionPlacesTheHighlightAtOnce) {
    menu->SetHighlightTransition(0.f);
    ASSERT_TRUE(menu->Switch(tabs[1]).IsCompletedSuccessfully());
    // Checked without a step: the move's loop is skipped and the final placement runs within the
    // Switch call.
    EXPECT_FLOAT_EQ(highlight->Position().x, 100.f);
}

// The menu is the only owner of its tabs while a tab's hide destroys its neighbour.
TEST_F(SwitchMenuTest, ATabWhoseHideDestroysANeighbourLeavesTheSwitchSound) {
    // A tab whose Hide destroys another tab in the middle of the menu's hide pass.
    class Destroyer final : public AbstractSwitchButton {
    public:
        bool Show(Task<>& task) override {
            task = Engine::Tasks::CompletedTask();
            return true;
        }
        bool Hide(Task<>& task) override {
            task = Engine::Tasks::CompletedTask();
            if (auto victim = neighbour.lock()) Engine::Scene::Destroy(victim->GetGameObject());
            return true;
        }
        // Held weakly, so this tab does not keep its victim alive and hide the case under test.
        std::weak_ptr<AbstractSwitchButton> neighbour;
    };
    auto destroyer = GameObject::CreateUI("Destroyer", menu->GetGameObject())->AddComponent<Destroyer>();
    auto victim = GameObject::CreateUI("Victim", menu->GetGameObject())->AddComponent<Tab>();
    destroyer->neighbour = victim;
    // The destroyer stands before the victim, so the victim is gone when the pass reaches its
    // entry. The default is last and is the target, so it is not asked to hide.
    menu->SetButtons({destroyer, victim, tabs[0]}, tabs[0]);
    // The test's own strong references are dropped here and below; otherwise they would keep the
    // victim's memory valid.
    victim.reset();
    tabs.clear();
    looks.clear();
    auto target = menu->Default();
    EXPECT_TRUE(menu->Switch(target).IsCompletedSuccessfully());
    // The default keeps its place as third in the list, because a lost button leaves a null entry
    // instead of closing the gap.
    EXPECT_EQ(menuState->State(), "2");
}

TEST(ClickHandlerTest, WithoutOnClickClicksAndTheBackKeyAreIgnoredAndACallbackMayDestroyItsHandler) {
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().Reset();
    Engine::UI::EventSystem::Current().Reset();
    auto& input = Engine::Input::Input::Instance();
    input.Reset();
    // Lets the queued key events be processed as the loop steps.
    input.AttachToLoop();
    auto events = GameObject::Create("EventSystem")->AddComponent<Core::Common::EventSystemContainer>();
    auto object = GameObject::CreateUI("Close");
    auto button = object->AddComponent<Engine::UI::Button>();
    auto handler = object->AddComponent<Core::UI::ClickHandler>();
    handler->Bind(button);
    events->RegisterBackButtonListener(handler);
    // Press and release each get a step of their own, so one call makes one full stroke of the
    // back key.
    auto press = [&] {
        input.Enqueue(Engine::Input::InputEvent::KeyPress(Engine::Input::Key::Escape));
        loop.Step();
        input.Enqueue(Engine::Input::InputEvent::KeyRelease(Engine::Input::Key::Escape));
        loop.Step();
    };
    button->OnClick().Invoke();
    press();  // nothing to run: ignored

    int clicks = 0;
    handler->OnClick = [&] { ++clicks; };
    button->OnClick().Invoke();
    press();
    // One from the button and one from the back key: both routes end in OnClickHandler.
    EXPECT_EQ(clicks, 2);

    // Destroys the handler's object from inside its own callback. The handler runs a copy of
    // OnClick, so the function being executed outlives the member.
    handler->OnClick = [&] {
        ++clicks;
        Engine::Scene::Destroy(object);
        object.reset();
    };
    std::weak_ptr<Core::UI::ClickHandler> weak = handler;
    // The test gives up its reference, so it does not keep the handler alive through the
    // destruction. The button is still held and can be invoked afterwards.
    handler.reset();
    button->OnClick().Invoke();
    EXPECT_EQ(clicks, 3);
    // The button's listener is still registered, but its weak reference no longer yields a live
    // handler, so the count stays at 3.
    button->OnClick().Invoke();
    EXPECT_EQ(clicks, 3) << "a destroyed handler runs nothing";
    Engine::Scene::SceneManager::Instance().Reset();
    input.Reset();
}

TEST(StateButtonTest, SetStateWithoutNotifyChangesTheLookQuietlyAndAClickFlipsAndNotifies) {
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().Reset();
    auto object = GameObject::CreateUI("Toggle");
    auto look = object->AddComponent<StateViewContainer>();
    auto toggle = object->AddComponent<Core::UI::StateButton>();
    toggle->SetContainer(look);
    int changes = 0;
    toggle->Changed.Add([&] { ++changes; });
    toggle->SetState(true, false);
    // The look follows although Changed stays silent.
    EXPECT_EQ(look->State(), "On");
    EXPECT_EQ(changes, 0);
    // Flips the state from true to false and asks for the notification, so exactly one change is
    // counted.
    toggle->OnClick();
    EXPECT_FALSE(toggle->State());
    EXPECT_EQ(look->State(), "Off");
    EXPECT_EQ(changes, 1);
    Engine::Scene::SceneManager::Instance().Reset();
}

TEST(ButtonAnimatorTest, AReleaseFiresEveryTimeButTheUpSoundNeedsAPressThatBeganOnTheButton) {
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().Reset();
    auto controller = std::make_shared<Engine::Animation::AnimatorController>();
    // Declares the two parameters by name, so the animator has a trigger and a flag for the checks
    // below to read.
    controller->parameters = {{"Breathing", Engine::Animation::AnimatorParameterType::Bool, 0.f},
                              {"Released", Engine::Animation::AnimatorParameterType::Trigger, 0.f}};
    controller->layers.push_back({});
    auto object = GameObject::CreateUI("Play");
    auto animator = object->AddComponent<Engine::Animation::Animator>(controller);
    auto buttonAnimator = object->AddComponent<Core::UI::ButtonAnimator>();
    auto audio = std::make_shared<WindowTesting::Sounds>();
    auto container = Engine::Container::Container::CreateRoot();
    container->Bind<Core::Interface::Audio::IAudioManager>().FromInstance(audio);
    // Binds the recording audio manager to the component, as the menu fixture does for its tabs.
    container->Inject(buttonAnimator);
    buttonAnimator->SetSounds(Core::Interface::Audio::AudioReference("down"),
                              Core::Interface::Audio::AudioReference("up"));
    Engine::UI::PointerEventData data;
    buttonAnimator->OnPointerUp(data);  // pressed elsewhere
    // The trigger is set even though no press came before, while the sound list stays empty.
    EXPECT_TRUE(animator->GetTrigger(Core::UI::ButtonAnimator::RELEASED));
    EXPECT_TRUE(audio->played.empty());
    buttonAnimator->OnPointerDown(data);
    buttonAnimator->OnPointerUp(data);
    // Only this full press and release adds entries; the earlier lone release left none.
    EXPECT_EQ(audio->played, (std::vector<std::string>{"down", "up"}));
    buttonAnimator->SetBreathing(true);
    EXPECT_TRUE(animator->GetBool(Core::UI::ButtonAnimator::BREATHING));

    // An invisible touch zone draws nothing but takes touches.
    auto zone = GameObject::CreateUI("Zone")->AddComponent<Core::UI::TouchZone>();
    Engine::Render::DrawList list;
    zone->Populate(list, 1.f, 1.f);
    // Drawing and touch are separate: the zone remains a raycast target.
    EXPECT_TRUE(zone->RaycastTarget());
    container->Teardown();
    Engine::Scene::SceneManager::Instance().Reset();
}

}  // namespace
