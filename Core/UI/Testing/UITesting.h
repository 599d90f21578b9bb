#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Interface/UI/ISingleInstance.h"
#include "Core/UI/Base/UICanvas.h"
#include "Core/UI/Base/UIComponent.h"
#include "Core/UI/Base/UIManager.h"
#include "Core/UI/Base/UIModel.h"
#include "Core/UI/Base/UIPool.h"
#include "Core/UI/UIInstaller.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/UI/Canvas.h"

namespace UITesting {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

class TestModel : public Core::UI::UIModel {
public:
    using UIModel::UIModel;
    int disposals = 0;

protected:
    void OnDispose() override { ++disposals; }
};

class OtherModel : public Core::UI::UIModel {
public:
    using UIModel::UIModel;
};

// A view whose steps can be held open and made to fail; it notes the steps it ran.
class TestView : public Core::UI::UIComponent<TestModel> {
public:
    bool holdShow = false;
    bool holdHide = false;
    bool failShow = false;
    std::vector<std::string> steps;
    // Runs in the show-completion step, before it is held.
    std::function<void()> onShowCompletion;

protected:
    Task<> ShowInitiation(CancellationToken) override {
        steps.push_back("ShowInitiation");
        return Engine::Tasks::CompletedTask();
    }
    Task<> ShowCompletion(CancellationToken token) override {
        auto self = SharedFromThis<TestView>();
        self->steps.push_back("ShowCompletion");
        if (self->onShowCompletion) self->onShowCompletion();
        if (self->failShow) throw std::runtime_error("show step broke");
        std::weak_ptr<TestView> weak = self;
        std::function<bool()> released = [weak] {
            auto view = weak.lock();
            return !view || !view->holdShow;
        };
        co_await Engine::Tasks::WaitUntil(released, token);
    }
    Task<> HideInitiation(CancellationToken token) override {
        auto self = SharedFromThis<TestView>();
        self->steps.push_back("HideInitiation");
        std::weak_ptr<TestView> weak = self;
        std::function<bool()> released = [weak] {
            auto view = weak.lock();
            return !view || !view->holdHide;
        };
        co_await Engine::Tasks::WaitUntil(released, token);
    }
    Task<> HideCompletion(CancellationToken) override {
        steps.push_back("HideCompletion");
        return Engine::Tasks::CompletedTask();
    }
};
class SecondView final : public TestView {};

class SingleView : public Core::UI::UIComponent<>, public Core::Interface::UI::ISingleInstance {};
class DerivedSingleView final : public SingleView {};

// A template of one view component on the root of a UI object.
template <class V>
void RegisterView(const std::string& address) {
    Engine::Scene::TemplateRegistry::Instance().Register(address, [] {
        auto root = Engine::Scene::GameObject::CreateUI("View");
        root->AddComponent<V>();
        return root;
    });
}

// A scene with a UI canvas (layer 5) and its pool, injected through a container with the
// event layer that binds the UI services.
class UIFixture {
public:
    UIFixture() {
        scenes.Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        // Before the services made at once, so that their handlers listen.
        dispatcher = Core::Events::AttachEventLayer(*container);
        container->Install<Core::UI::UIInstaller>();
        container->ResolveRoots();
        manager = container->Resolve<Core::UI::UIManager>();
        auto root = Engine::Scene::GameObject::CreateUI("UI");
        auto canvasObject = Engine::Scene::GameObject::CreateUI("Canvas", root);
        canvasObject->SetLayer(5);
        canvasObject->AddComponent<Engine::UI::Canvas>();
        canvas = canvasObject->AddComponent<Core::UI::UICanvas>();
        pool = root->AddComponent<Core::UI::UIPool>();
        pool->SetCanvases({canvas});
        container->Inject(canvas);
        container->Inject(pool);
    }
    ~UIFixture() {
        scenes.Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        if (container) container->Teardown();
    }

    // Runs a task to its end on the loop. A view's show may wait for pictures that load on
    // worker threads, so the bound is the wall clock; a frame count is for what the loop
    // itself drives.
    template <class T>
    bool Finish(const Task<T>& task) {
        return loop.StepUntil([&] { return task.IsCompleted(); });
    }
    template <class T>
    bool Finish(const Task<T>& task, int frames) {
        return loop.StepUntil([&] { return task.IsCompleted(); }, frames);
    }
    bool NothingLogged() const {
        return log.Texts(Engine::Log::Level::Warning).empty() && log.Texts(Engine::Log::Level::Error).empty();
    }

    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager& scenes = Engine::Scene::SceneManager::Instance();
    Engine::Log::LogCapture log;
    std::shared_ptr<Engine::Container::Container> container = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<Core::UI::UIManager> manager;
    std::shared_ptr<Core::UI::UICanvas> canvas;
    std::shared_ptr<Core::UI::UIPool> pool;
};

}  // namespace UITesting
