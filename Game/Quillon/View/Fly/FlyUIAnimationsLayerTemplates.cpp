/*
 * Builds the scene objects for the fly layer in code and registers their factories. The layer's
 * factory carries a prepared config list whose "Goal" entry refers to the projectile by the same
 * GoalItem key that its own factory is registered under. The two must stay equal, or the pool
 * would ask for a template nobody registered.
 */
#include "Game/Quillon/View/Fly/FlyUIAnimationsLayerTemplates.h"

#include <utility>
#include <vector>

#include "Core/Fly/FlyAnimations.h"
#include "Core/Fly/LerpFlyProcessor.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Math.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Quillon/View/Fly/FlyUIAnimationsLayer.h"
#include "Game/Quillon/View/Fly/FlyUIAnimationsLayerInjection.h"

namespace Game::Quillon {

namespace {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::GameObject;

// A gold diamond with a darker rim: a collectible on its way to the goals panel.
std::shared_ptr<GameObject> BuildGoalItem() {
    auto root = Place("GoalItem", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {72.f, 72.f});
    auto rim = Place("Rim", root, {0.5f, 0.5f}, {0.f, 0.f}, {60.f, 60.f});
    Shape(rim, Hex("#E0A800"), 10.f);
    // Turning the 60 by 60 square by 45 degrees makes the diamond, about 85 units from corner to
    // corner before any rounding, so it reaches beyond the 72-unit root.
    rim->GetTransform()->SetLocalRotation(Engine::Scene::Quaternion::Euler({0.f, 0.f, 45.f}));
    // As a child of the rim the face inherits the rotation. Its 46 units inside 60 leave a border
    // of 7 on each side.
    auto face = Place("Face", rim, {0.5f, 0.5f}, {0.f, 0.f}, {46.f, 46.f});
    Shape(face, Hex("#FFD23F"), 8.f);
    return root;
}

// Prefers the configured animation of that name; a null collection or an unknown name gives the
// built-in flight, so the result is never null.
std::shared_ptr<Core::Fly::FlyAnimation> Animation(
    const std::shared_ptr<const Core::Fly::FlyAnimations>& animations, const char* name) {
    std::shared_ptr<Core::Fly::FlyAnimation> animation;
    if (animations && animations->TryGetAnimation(name, animation)) return animation;
    // A straight 0.6 s flight, as the look asks of item flights.
    Core::Lerp::LerpAnimation straight;
    straight.Time = 0.6f;
    straight.Easing = Engine::Tween::Ease::InOutQuad;
    return std::make_shared<Core::Fly::FlyAnimation>(
        name,
        std::vector<std::shared_ptr<Core::Fly::IFlyProcessor>>{
            std::make_shared<Core::Fly::LerpFlyProcessor>(straight, Core::Common::RangeFloat(0.f, 0.f))});
}

}  // namespace

void FlyUIAnimationsLayerTemplates::Register(
    const std::shared_ptr<const Core::Fly::FlyAnimations>& animations) {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(GoalItem, &BuildGoalItem);
    // The animation is looked up once, here, and not each time a layer is built.
    std::vector<FlyItemConfig> configs{
        {"Goal", Core::Common::TemplateReference(GoalItem), Animation(animations, "Goal")}};
    // The factory owns the list and copies it into each layer it builds, so layers have separate
    // configs but share the FlyAnimation object behind them.
    registry.Register(FlyUIAnimationsLayerInjection::Address, [configs = std::move(configs)] {
        // Over the whole overlay, letting every tap through.
        auto root = Place("FlyUIAnimationsLayer", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
        auto container = Place("Projectiles", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
        auto layer = root->AddComponent<FlyUIAnimationsLayer>();
        layer->SetAssetKey(FlyUIAnimationsLayerInjection::Address);
        // The layer holds the container weakly; its place under the root is what ties it to the
        // scene.
        layer->SetContainer(container->GetTransform());
        layer->SetFlyItemConfigs(configs);
        return root;
    });
}

}  // namespace Game::Quillon
