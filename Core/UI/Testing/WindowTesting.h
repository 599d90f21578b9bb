/*
 * Builds a test bed for windows on top of the UI fixture: window templates, a second canvas, an
 * action queue, and input and frames driven by hand. A test shows a window through the window
 * services, steps the loop, and reads the outcome from the views on the canvases and from the
 * journal of window events. Setup order matters: the queue is installed before the roots are
 * resolved again, and the services are fetched after that. Input and the event system are shared
 * by the process, so they are reset at both ends of a fixture's life.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/ActionQueue/ActionPriorityConfig.h"
#include "Core/ActionQueue/ActionQueue.h"
#include "Core/ActionQueue/ActionQueueInstaller.h"
#include "Core/ActionQueue/ActionQueueSettingsInstaller.h"
#include "Core/Common/Scene/EventSystemContainer.h"
#include "Core/Events/ContainerContext.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/Interface/Audio/Testing/SoundRecorder.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Core/Interface/GameState/InitState.h"
#include "Core/UI/Animation/UIAnimator.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Testing/QueueTesting.h"
#include "Core/UI/Testing/UITesting.h"
#include "Core/UI/Windows/AlertTemplates.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Core/UI/Windows/UIVeilManager.h"
#include "Core/UI/Windows/Window.h"
#include "Core/UI/Windows/WindowEvent.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"

namespace WindowTesting {

using Core::Common::EventSystemContainer;

// The address chooses the template: the default one is registered without an animator,
// AnimatedAddress with one, and both build a PlainWindow.
class PlainModel : public Core::UI::WindowModel {
public:
    static constexpr const char* Address = "Test/PlainWindow";
    static constexpr const char* AnimatedAddress = "Test/AnimatedWindow";
    explicit PlainModel(const char* address = Address) : WindowModel(address) {}
};

// Adds nothing of its own, so tests see the behaviour of the base window.
class PlainWindow : public Core::UI::Window<PlainModel> {};

// "Show" and "Hide" triggers enter clips of the given lengths.
inline std::shared_ptr<Engine::Animation::AnimatorController> ShowHide(float length) {
    using namespace Engine::Animation;
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"Show", AnimatorParameterType::Trigger, 0.f},
                              {"Hide", AnimatorParameterType::Trigger, 0.f}};
    AnimatorLayer layer;
    layer.name = "Base";
    auto state = [](std::string name, float seconds) {
        AnimatorState s;
        s.name = name;
        // A length of 0 leaves the state without a clip, as Idle is.
        if (seconds > 0.f) s.clip = AnimationClip{name, seconds, false, {}};
        return s;
    };
    // Builds a transition from its target and a single trigger condition; the source state is left
    // at its default.
    auto on = [](std::string trigger, std::string to) {
        AnimatorTransition t;
        t.to = std::move(to);
        AnimatorCondition c;
        c.parameter = std::move(trigger);
        t.conditions.push_back(c);
        return t;
    };
    // ShowHide(0.25f) gives Shown and Hidden a clip of 0.25 s each.
    layer.states = {state("Idle", 0.f), state("Shown", length), state("Hidden", length)};
    layer.transitions = {on("Show", "Shown"), on("Hide", "Hidden")};
    controller->layers.push_back(layer);
    return controller;
}

// A window with a veil, a close control and, when animated, a 0.25 s animator.
template <class W>
void RegisterWindow(const std::string& address, bool animated) {
    // The factory runs later, after this call has returned, so it must capture the flag by value.
    Engine::Scene::TemplateRegistry::Instance().Register(address, [animated] {
        auto root = Engine::Scene::GameObject::CreateUI("Window");
        auto veilObject = Engine::Scene::GameObject::CreateUI("Veil", root);
        auto image = veilObject->AddComponent<Engine::UI::Image>();
        image->SetColor({0.f, 0.f, 0.2f, 0.8f});
        auto button = veilObject->AddComponent<Engine::UI::Button>();
        auto veil = veilObject->AddComponent<Core::UI::UIVeil>();
        veil->SetViews(button, image);
        // The close control and the engine's Animator sit on this child, while the UIAnimator that
        // drives the latter sits on the root.
        auto content = Engine::Scene::GameObject::CreateUI("Root", root);
        auto close = content->AddComponent<Core::UI::ClickHandler>();
        // Stays null for a window that is not animated, and SetParts is given that null.
        std::shared_ptr<Core::UI::UIAnimator> animator;
        if (animated) {
            animator = root->AddComponent<Core::UI::UIAnimator>();
            auto played = content->AddComponent<Engine::Animation::Animator>(ShowHide(0.25f));
            animator->SetAnimators({played});
        }
        root->AddComponent<Core::UI::UIContainer>()->SetParts(content->GetRectTransform(), veil, animator,
                                                              close);
        // Added last, when the UIContainer beside it already has its parts.
        root->AddComponent<W>();
        return root;
    });
}

// Notes the sounds played by GUID.
using Sounds = Core::Interface::Audio::Testing::SoundRecorder;

// Notes every window event's type.
class Journal : public Engine::Container::IInjectable, public Core::Events::HandlesEvents<Journal> {
public:
    // Takes no services; the override is there so that the container can inject the journal.
    void Inject(Engine::Container::Injector&) override {}
    void On(Core::UI::WindowEvent& event) {
        types.push_back(event.Type());
        // Runs after the type is stored, so a callback finds its own event at the end of types.
        if (onEvent) onEvent(event);
    }
    // By member name, as features bind it.
    void OnShown(std::shared_ptr<Core::UI::WindowModel> model) { shown.push_back(std::move(model)); }
    static void DeclareHandlers(Core::Events::HandlerTable<Journal>& t) {
        // SHOW_COMPLETION is bound twice: here to OnShown, which receives the event's "Model"
        // member, and below to On. One completed show thus adds an entry to shown and another to
        // types.
        t.On(Core::UI::WindowEvent::SHOW_COMPLETION, &Journal::OnShown, 0, "Model");
        // Handlers are bound type by type, so a window event type left out of this list would not
        // reach On.
        for (auto* type : {Core::UI::WindowEvent::SHOW_PREPARATION, Core::UI::WindowEvent::SHOW_INITIATION,
                           Core::UI::WindowEvent::SHOW_COMPLETION, Core::UI::WindowEvent::HIDE_INITIATION,
                           Core::UI::WindowEvent::HIDE_COMPLETION})
            t.On(type, &Journal::On);
    }
    std::vector<std::string> types;
    std::vector<std::shared_ptr<Core::UI::WindowModel>> shown;
    std::function<void(Core::UI::WindowEvent&)> onEvent;
};

// The UI fixture with an overlay canvas, the event bus, the input blocker and back key, the
// window services and an action queue that gives windows a group.
class WindowFixture : public UITesting::UIFixture {
public:
    // The base constructor has already reset the scenes, installed the UI services, resolved the
    // roots once and made the first canvas and the pool.
    WindowFixture() {
        Engine::UI::EventSystem::Current().Reset();
        auto& input = Engine::Input::Input::Instance();
        input.Reset();
        input.AttachToLoop();
        events = Engine::Scene::GameObject::Create("EventSystem")->AddComponent<EventSystemContainer>();
        auto overlayObject = Engine::Scene::GameObject::CreateUI("Overlay", pool->GetGameObject());
        overlayObject->SetLayer(10);
        overlayObject->AddComponent<Engine::UI::Canvas>();
        overlay = overlayObject->AddComponent<Core::UI::UICanvas>();
        // The base fixture gave the pool its own canvas alone, so the list is passed again with
        // both.
        pool->SetCanvases({canvas, overlay});
        container->Inject(overlay);

        // Sets up one group, "Windows", whose runtime display action runs at priority 100.
        UITesting::InstallActionQueue(*container, {"Windows", false}, 100,
                                      Core::UI::WindowActionPriorities::WindowRuntimeDisplay);
        // The first resolve came before the queue was installed; this second one covers what has
        // been bound since, and the services fetched below rely on it.
        container->ResolveRoots();
        Core::UI::AlertTemplates::Register();
        queue = container->Resolve<Core::ActionQueue::ActionQueue>();
        windows = container->Resolve<Core::UI::WindowManager>();
        veils = container->Resolve<Core::UI::UIVeilManager>();
        // The lambda holds a raw pointer and no ownership. As a member of this class, lateTick is
        // destroyed before the base destructor tears the container down.
        lateTick =
            loop.Loop().Subscribe(Engine::Runtime::Phase::LateTick, [c = container.get()] { c->LateTick(); });
        Core::Events::ContainerContext::Instance().Setup(*container);
        container->Inject(journal);
        // The base constructor cleared the template registry, so both templates are registered
        // anew for each fixture.
        RegisterWindow<PlainWindow>(PlainModel::Address, false);
        RegisterWindow<PlainWindow>(PlainModel::AnimatedAddress, true);
    }
    // Runs before the base destructor, which then resets the scenes and tears down the container.
    ~WindowFixture() {
        Engine::Input::Input::Instance().Reset();
        Engine::UI::EventSystem::Current().Reset();
    }

    // One frame with the back key down, one to release it.
    void PressBack() {
        auto& input = Engine::Input::Input::Instance();
        input.Enqueue(Engine::Input::InputEvent::KeyPress(Engine::Input::Key::Escape));
        loop.Step();
        // Leaves the key up at the end, so that a second call counts as a fresh press.
        input.Enqueue(Engine::Input::InputEvent::KeyRelease(Engine::Input::Key::Escape));
        loop.Step();
    }
    // Both layers scaled from the 1080 x 1920 reference resolution by width, as the game lays
    // them out, so screenshots of the half-size test window read at halved coordinates.
    void ScaleToReference() {
        for (auto& layer : {canvas, overlay}) {
            // Adds a scaler to each layer on every call, so call this once per fixture.
            auto scaler = layer->GetGameObject()->AddComponent<Engine::UI::CanvasScaler>();
            scaler->SetReferenceResolution({1080.f, 1920.f});
            // 0 matches the width alone: a window 540 wide gives 540 / 1080 = 0.5, so a point at x
            // = 300 is drawn at 150.
            scaler->SetMatchWidthOrHeight(0.f);
        }
    }
    // Steps a real host until the task completes; true when it succeeded. Its pictures load on
    // worker threads, so the bound is the wall clock.
    template <class T>
    static bool FinishOn(Engine::Host::EngineHost& host, const Engine::Tasks::Task<T>& task) {
        Engine::Runtime::StepUntil([&] { return task.IsCompleted(); }, [&] { host.Step(); });
        // False when the time ran out with the task still open, and also when the task ended by
        // failure or cancellation.
        return task.IsCompletedSuccessfully();
    }
    int Blockers() const { return events->Counter(); }
    template <class V>
    std::vector<std::shared_ptr<V>> Views() const {
        // Views under the base canvas come first, then those under the overlay; the true argument
        // includes views on inactive objects.
        std::vector<std::shared_ptr<V>> all;
        for (auto& root : {canvas, overlay})
            for (auto& view : root->GetGameObject()->template GetComponentsInChildren<V>(true))
                all.push_back(view);
        return all;
    }

    std::shared_ptr<EventSystemContainer> events;
    std::shared_ptr<Core::UI::UICanvas> overlay;
    std::shared_ptr<Core::ActionQueue::ActionQueue> queue;
    std::shared_ptr<Core::UI::WindowManager> windows;
    std::shared_ptr<Core::UI::UIVeilManager> veils;
    // Created with the members, so it exists by the time the constructor body injects it.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Engine::Runtime::Subscription lateTick;
};

}  // namespace WindowTesting
