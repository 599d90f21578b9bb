/*
 * Sets up a small board of coloured tiles and plays one batch of graph animations on it. Build
 * registers the tile template and the animation types, then creates the camera, the controller,
 * the view context and the tiles with their views; PlayBatch relies on all of that and fills a
 * builder with nodes. A node made here carries only its tile model, and its Describe declares that
 * the view is to be found through that model. Views live in the context's map, keyed by model, and
 * the nodes move tiles by writing to the view's transform.
 */
#include "Apps/AnimationGraphDemo/Scene/GraphDemoScene.h"

#include <string>
#include <vector>

#include "Engine/Render/Camera.h"
#include "Engine/Render/ShapeTextures.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Game/CoreKernel/AnimationsGraph/Builder/GraphAnimationBuilder.h"
#include "Game/CoreKernel/AnimationsGraph/Injection/GraphAnimationInjector.h"

namespace AnimationGraphDemo {

using namespace Game::CoreKernel::AnimationsGraph;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2Int;
using Engine::Scene::Vec3;

namespace {

// The key that ties RegisterTemplate to CreateObjectView; both must use the same one.
constexpr const char* TileTemplate = "AnimationGraphDemo/Tile";

Color FromHex(const char* hex) {
    return Engine::Render::ColorFromHex(hex);
}

// Moves a tile's view along a spline through the given cells.
struct SplineMove final : GraphAnim {
    std::shared_ptr<TileModel> Tile;
    // Move leaves this unset; Describe declares it as the view belonging to Tile.
    std::shared_ptr<TileView> View;
    // World positions, not cells. It needs at least one point, since CompleteImmediately reads the
    // last one.
    std::vector<Vec3> path;
    float duration = 1.f;

    Routines::StepRoutinePtr Play() override {
        auto transform = View->GetTransform();
        // The path is copied into a shared vector and the transform is captured by value, so
        // neither argument refers back to this node's fields.
        return SplineP(
            std::make_shared<const std::vector<Vec3>>(path), duration,
            [transform](Vec3 p) { transform->SetPosition(p); }, {}, &Animations::Easing::Cubic::InOut);
    }
    // Jumps to the end of the path without playing it; with no view set there is nothing to move.
    void CompleteImmediately() override {
        if (View) View->GetTransform()->SetPosition(path.back());
    }
    static void Describe(GraphAnimFields<SplineMove>& f) {
        // The second declaration refers to the first by its name "Tile", so renaming one string
        // means renaming the other.
        f.Ref("Tile", &SplineMove::Tile, LayoutRef(LayoutRefFlags::AllowConcurrent, 0.f))
            .View("View", &SplineMove::View, {"Tile", LayoutInjectViewFlags::CreateIfNotExist});
    }
};

// Shakes a tile's view around where it stands.
struct Shake final : GraphAnim {
    std::shared_ptr<TileModel> Tile;
    std::shared_ptr<TileView> View;

    Routines::StepRoutinePtr Play() override {
        auto transform = View->GetTransform();
        // Read once, before the first offset. Offsets are added to this fixed point and not to the
        // current position, so they cannot add up and carry the tile away.
        Vec3 home = transform->Position();
        return SimpleShake({0.25f, 0.25f, 0.f}, 0.6f, 12.f,
                           [transform, home](Vec3 offset) { transform->SetPosition(home + offset); });
    }
    // Nothing to jump to: unlike SplineMove, a shake has no target position.
    void CompleteImmediately() override {}
    static void Describe(GraphAnimFields<Shake>& f) {
        f.Ref("Tile", &Shake::Tile)
            .View("View", &Shake::View, {"Tile", LayoutInjectViewFlags::CreateIfNotExist});
    }
};

void RegisterTemplate() {
    Engine::Scene::TemplateRegistry::Instance().Register(TileTemplate, [] {
        auto object = GameObject::Create("Tile");
        auto sprite = object->AddComponent<Engine::Render::SpriteRenderer>();
        // Has to be one of the names Build passes to SortingLayers::Define.
        sprite->SetSortingLayerName("Mechanics");
        // The texture holds only white and light grey; the tile's own colour is set later, in
        // TileView::OnInitialize.
        sprite->SetSprite(Engine::Render::Sprite::Create(
            Engine::Render::ShapeTextures::RoundedRect(96, 96, 14.f,
                                                       Engine::Render::Rgba8::FromHex("#FFFFFF"),
                                                       Engine::Render::Rgba8::FromHex("#D0D0D0"), 4.f),
            {0.f, 0.f, 96.f, 96.f}, {0.5f, 0.5f}, 110.f));
        // CreateObjectView looks this component up on the new object and returns null without it.
        object->AddComponent<TileView>();
        return object;
    });
}

void RegisterAnimations() {
    // Keeps a second Build in the same process from filling the animation cache again.
    static bool done = false;
    if (done) return;
    done = true;
    AnimationModule module;
    module.Add<SplineMove>("SplineMove").Add<Shake>("Shake");
    GraphAnimationInjector::InitializeAnimationCache(module);
}

// Turns cells into world positions, so {3, 0} becomes (1.5, -1.5, 0). The model's own cell is
// neither read nor updated, which is why callers spell out the starting cell.
std::shared_ptr<SplineMove> Move(const std::shared_ptr<TileModel>& tile, const std::vector<Vec2Int>& cells,
                                 float duration) {
    auto move = std::make_shared<SplineMove>();
    move->Tile = tile;
    for (Vec2Int cell : cells) move->path.push_back(CellCenter(cell));
    move->duration = duration;
    return move;
}

}  // namespace

// Subtracting 1.5 maps cells 0 to 3 onto -1.5 to 1.5: (0, 0) lands at (-1.5, -1.5) and (3, 3) at
// (1.5, 1.5).
Vec3 CellCenter(Vec2Int cell) {
    return {static_cast<float>(cell.x) - 1.5f, static_cast<float>(cell.y) - 1.5f, 0.f};
}

Engine::Tasks::Task<> TileView::OnInitialize() {
    if (auto sprite = GetGameObject()->GetComponent<Engine::Render::SpriteRenderer>())
        sprite->SetColor(Model()->color);
    GetTransform()->SetPosition(CellCenter(Model()->cell));
    return Engine::Tasks::CompletedTask();
}

// Models are matched by address, not by ID(), so an equal copy of a model finds no view.
std::shared_ptr<GraphObjectView> DemoViewContext::TryGetView(const std::shared_ptr<IGraphModel>& model) {
    auto it = _views.find(model.get());
    return it == _views.end() ? nullptr : it->second;
}

Engine::Tasks::Task<std::shared_ptr<GraphObjectView>> DemoViewContext::CreateObjectView(
    const std::shared_ptr<IGraphModel>& model) {
    auto object = Engine::Scene::TemplateRegistry::Instance().Instantiate(TileTemplate);
    std::shared_ptr<GraphObjectView> view = object->GetComponent<TileView>();
    if (!view) co_return nullptr;
    co_await view->Initialize(model);
    // Stored only once Initialize has finished; until then TryGetView reports no view for this
    // model.
    _views[model.get()] = view;
    co_return view;
}

void DemoViewContext::RemoveView(const std::shared_ptr<IGraphModel>& model) {
    auto it = _views.find(model.get());
    // A model without a view is ignored, so removing twice does no harm.
    if (it == _views.end()) return;
    Engine::Scene::Destroy(it->second->GetGameObject());
    _views.erase(it);
}

std::shared_ptr<GraphDemoScene> GraphDemoScene::Build() {
    Engine::Render::SortingLayers::Define({"Background", "Default", "Board", "Mechanics", "UI"});
    RegisterTemplate();
    RegisterAnimations();
    auto cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition({0.f, 0.f, -10.f});
    auto camera = cameraObject->AddComponent<Engine::Render::Camera>();
    // Half the visible height: 16 world units in all, so a frame 960 pixels high draws each cell
    // 60 pixels wide.
    camera->SetOrthographicSize(8.f);
    camera->SetBackgroundColor(FromHex("#2B2D6E"));

    auto scene = std::make_shared<GraphDemoScene>();
    scene->controller = std::make_unique<AnimationGraphController>();
    // The context keeps a plain reference to the controller, so the controller is created first
    // and has to outlive it.
    scene->context = std::make_shared<DemoViewContext>(*scene->controller);
    scene->controller->Initialize(scene->context);
    // The mover, two sliders, the shaken tile and two that stay.
    struct Placed {
        Vec2Int cell;
        const char* color;
    };
    // The order matters: PlayBatch picks tiles by index, 0 for the mover, 1 and 2 for the sliders,
    // 3 for the shaken one. The index also becomes the tile's id.
    for (Placed p : {Placed{{0, 0}, "#FFD23F"}, Placed{{1, 3}, "#F5F5F5"}, Placed{{2, 3}, "#F5F5F5"},
                     Placed{{3, 1}, "#FF6B6B"}, Placed{{1, 0}, "#3DC25B"}, Placed{{0, 2}, "#4FA3FF"}}) {
        scene->tiles.push_back(
            std::make_shared<TileModel>(static_cast<int>(scene->tiles.size()), p.cell, FromHex(p.color)));
    }
    // Every tile's view exists from the start (created through the context, as a batch would).
    for (const auto& tile : scene->tiles) scene->context->CreateObjectView(tile).Forget();
    return scene;
}

void GraphDemoScene::PlayBatch() {
    const auto& mover = tiles[0];
    const auto& shaken = tiles[3];
    auto builder = controller->GetBuilder();
    // Queued moves: the mover arcs to the right, then climbs the right column.
    auto queue = builder->AddQueue("moves");
    queue->Enqueue("arc", Move(mover, {{0, 0}, {1, 1}, {2, 1}, {3, 0}}, 1.f));
    // Starts at {3, 0}, where the arc ends; a different first cell would make the mover jump.
    queue->Enqueue("climb", Move(mover, {{3, 0}, {2, 1}, {3, 2}, {3, 3}}, 1.f));
    // A group: the two top tiles slide down side by side.
    auto group = builder->AddGroup("slide");
    group->Add("slideLeft", Move(tiles[1], {{1, 3}, {1, 2}}, 1.5f));
    group->Add("slideRight", Move(tiles[2], {{2, 3}, {2, 2}}, 1.5f));
    // A shake; then a fence over the shaken tile and the mover, after which the shaken tile
    // moves to where the mover started.
    auto shake = std::make_shared<Shake>();
    shake->Tile = shaken;
    builder->Add("shake", shake);
    // The mover's two moves take 1 s each, so "home" starts at about 2 s, although the shake ends
    // much earlier, and is over at about 3 s.
    builder->AddFences({mover, shaken});
    builder->Add("home", Move(shaken, {{3, 1}, {2, 0}, {0, 0}}, 1.f));
    // Ends the batch, so every node has to be added above this call.
    builder->Dispose();
}

}  // namespace AnimationGraphDemo
