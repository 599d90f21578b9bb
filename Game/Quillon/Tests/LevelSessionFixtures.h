/*
 * Holds a root container with an event layer and a "Project" child, and ticks the root from the
 * main loop for as long as it lives.
 */
#pragma once

#include <memory>

#include "Core/Events/EventLayer.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/Runtime/TestLoop.h"

namespace Game::Quillon::Testing {

// The application's containers, ticked with the loop as the game's composition ticks them.
struct AppContainers {
    AppContainers() {
        Core::Events::AttachEventLayer(*root);
        project = root->CreateChild("Project");
        // A weak reference keeps the subscription from prolonging the root's life; once the root
        // is gone, the tick does nothing.
        std::weak_ptr<Engine::Container::Container> weak = root;
        tick = Engine::Runtime::MainLoop::Instance().Subscribe(Engine::Runtime::Phase::Tick, [weak] {
            if (auto held = weak.lock()) held->Tick();
        });
    }
    ~AppContainers() {
        // The child is released before its parent is torn down.
        project.reset();
        root->Teardown();
    }
    AppContainers(const AppContainers&) = delete;
    AppContainers& operator=(const AppContainers&) = delete;

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Engine::Container::Container> project;
    Engine::Runtime::Subscription tick;
};

}  // namespace Game::Quillon::Testing
