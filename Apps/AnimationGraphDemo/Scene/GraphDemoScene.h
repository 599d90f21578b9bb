#pragma once

#include <map>
#include <memory>

#include "Engine/Scene/Math.h"
#include "Engine/Tasks/RoutineRunner.h"
#include "Game/CoreKernel/AnimationsGraph/Graph/AnimationGraphController.h"
#include "Game/CoreKernel/AnimationsGraph/Injection/IGraphViewContext.h"

namespace AnimationGraphDemo {

using Game::CoreKernel::AnimationsGraph::IGraphModel;

// One tile of the demo grid: where it stands and its colour.
struct TileModel : IGraphModel {
    TileModel(int id, Engine::Scene::Vec2Int cell, Engine::Scene::Color color)
        : id(id), cell(cell), color(color) {}
    int ID() const override { return id; }
    int id;
    Engine::Scene::Vec2Int cell;
    Engine::Scene::Color color;
};

class TileView : public Game::CoreKernel::AnimationsGraph::ObjectView<TileModel> {
protected:
    Engine::Tasks::Task<> OnInitialize() override;
};

// The grid's layout: 1 world unit per cell, the 4 x 4 grid centred on the origin.
Engine::Scene::Vec3 CellCenter(Engine::Scene::Vec2Int cell);

// The view context of the demo: tiles' sprite views made from a template, the node routines on
// its own runner.
class DemoViewContext final : public Game::CoreKernel::AnimationsGraph::IGraphViewContext {
public:
    explicit DemoViewContext(Game::CoreKernel::AnimationsGraph::AnimationGraphController& controller)
        : _controller(controller) {}

    Engine::Tasks::RoutineRunner& LevelBehaviour() override { return _runner; }
    Game::CoreKernel::AnimationsGraph::AnimationGraphController& Animations() override { return _controller; }
    std::shared_ptr<Game::CoreKernel::AnimationsGraph::GraphObjectView> TryGetView(
        const std::shared_ptr<IGraphModel>& model) override;
    Engine::Tasks::Task<std::shared_ptr<Game::CoreKernel::AnimationsGraph::GraphObjectView>> CreateObjectView(
        const std::shared_ptr<IGraphModel>& model) override;
    void RemoveView(const std::shared_ptr<IGraphModel>& model) override;

private:
    Game::CoreKernel::AnimationsGraph::AnimationGraphController& _controller;
    Engine::Tasks::RoutineRunner _runner;
    std::map<const IGraphModel*, std::shared_ptr<Game::CoreKernel::AnimationsGraph::GraphObjectView>> _views;
};

// The demo: a camera, a 4 x 4 grid of tiles and one batch played on them: queued moves along
// splines, a group moving side by side, a shake, and a fence after which a tile comes home.
struct GraphDemoScene {
    std::unique_ptr<Game::CoreKernel::AnimationsGraph::AnimationGraphController> controller;
    std::shared_ptr<DemoViewContext> context;
    std::vector<std::shared_ptr<TileModel>> tiles;

    static std::shared_ptr<GraphDemoScene> Build();
    // Commits the demo's batch.
    void PlayBatch();
};

}  // namespace AnimationGraphDemo
