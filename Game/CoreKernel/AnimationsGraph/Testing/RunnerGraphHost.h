#pragma once

#include <memory>

#include "Engine/Tasks/RoutineRunner.h"
#include "Engine/Tasks/Task.h"
#include "Game/CoreKernel/AnimationsGraph/Graph/AnimationGraphController.h"
#include "Game/CoreKernel/AnimationsGraph/Injection/IGraphViewContext.h"

namespace Game::CoreKernel::AnimationsGraph::Testing {

// A graph's level as tests and benchmarks drive it: one routine runner stepped by hand, no
// views kept; `MakeView` says what a requested view is (none by default).
class RunnerGraphHost : public IGraphViewContext {
public:
    explicit RunnerGraphHost(AnimationGraphController& controller) : _controller(controller) {}
    Engine::Tasks::RoutineRunner& LevelBehaviour() override { return runner; }
    AnimationGraphController& Animations() override { return _controller; }
    std::shared_ptr<GraphObjectView> TryGetView(const std::shared_ptr<IGraphModel>&) override {
        return nullptr;
    }
    Engine::Tasks::Task<std::shared_ptr<GraphObjectView>> CreateObjectView(
        const std::shared_ptr<IGraphModel>&) override {
        return Engine::Tasks::FromResult(MakeView());
    }
    void RemoveView(const std::shared_ptr<IGraphModel>&) override {}

    Engine::Tasks::RoutineRunner runner;

protected:
    virtual std::shared_ptr<GraphObjectView> MakeView() { return nullptr; }

private:
    AnimationGraphController& _controller;
};

}  // namespace Game::CoreKernel::AnimationsGraph::Testing
