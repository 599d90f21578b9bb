/*
 * Builds the board's scene objects in code from painted shapes and offers them as templates, tiles
 * and configs. One table, Looks, ties a mechanic type to a name, a shape and a function that adds
 * and dresses its view. Register turns each row into a builder under an address, and ViewFactory
 * maps the mechanic type to that same address, so the templates must be registered before the
 * factory's addresses can be instantiated. Walls and catwalks take another path: they are drawn as
 * tiles on tilemap layers. Sprites and tiles are mostly painted once and then shared.
 */
#include "Game/Quillon/View/Board/BoardTemplates.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewSpriteColor.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/ShapeTextures.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Game/Quillon/Joystick/BoardTapLayer.h"
#include "Game/Quillon/Joystick/JoystickView.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerMechanic.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanic.h"
#include "Game/Quillon/Mechanics/Box/BoxMechanic.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetMechanic.h"
#include "Game/Quillon/Mechanics/Catwalk/CatwalkMechanic.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanic.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanic.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBot.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorSpawner.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationMechanic.h"
#include "Game/Quillon/Mechanics/Hatch/HatchSpawner.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBot.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoSpawner.h"
#include "Game/Quillon/Mechanics/Paint/PaintMechanic.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanic.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/PreSpawner/PreSpawnerMechanic.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanic.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBot.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerSpawner.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersMechanic.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotMechanic.h"
#include "Game/Quillon/Mechanics/Tank/TankBot.h"
#include "Game/Quillon/Mechanics/Tank/TankTrace.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"
#include "Game/Quillon/Model/BoardSounds.h"
#include "Game/Quillon/View/Board/BoardCellView.h"
#include "Game/Quillon/View/Board/MechanicTileData.h"
#include "Game/Quillon/View/Board/QuillonBoardView.h"
#include "Game/Quillon/View/Effects/DestroyEffectView.h"
#include "Game/Quillon/View/Effects/EffectsSpawner.h"
#include "Game/Quillon/View/Effects/HammerEffectView.h"
#include "Game/Quillon/View/Mechanics/AdFieldSlowerMechanicView.h"
#include "Game/Quillon/View/Mechanics/AdPlaceLockView.h"
#include "Game/Quillon/View/Mechanics/BoxMechanicView.h"
#include "Game/Quillon/View/Mechanics/CarpetMechanicView.h"
#include "Game/Quillon/View/Mechanics/CherryMechanicView.h"
#include "Game/Quillon/View/Mechanics/CoinMechanicView.h"
#include "Game/Quillon/View/Mechanics/CompetitorBotView.h"
#include "Game/Quillon/View/Mechanics/CompetitorSpawnerView.h"
#include "Game/Quillon/View/Mechanics/HatchSpawnerView.h"
#include "Game/Quillon/View/Mechanics/MechanicViewAdapter.h"
#include "Game/Quillon/View/Mechanics/MosquitoBotView.h"
#include "Game/Quillon/View/Mechanics/MosquitoSpawnerView.h"
#include "Game/Quillon/View/Mechanics/MoverLook.h"
#include "Game/Quillon/View/Mechanics/PaintBucketMechanicView.h"
#include "Game/Quillon/View/Mechanics/PlayerMechanicView.h"
#include "Game/Quillon/View/Mechanics/PreSpawnerMechanicView.h"
#include "Game/Quillon/View/Mechanics/ShapeMechanicView.h"
#include "Game/Quillon/View/Mechanics/SpeedUpMechanicView.h"
#include "Game/Quillon/View/Mechanics/SprinklerBotView.h"
#include "Game/Quillon/View/Mechanics/SprinklerSpawnerView.h"
#include "Game/Quillon/View/Mechanics/StopBlockersMechanicView.h"
#include "Game/Quillon/View/Mechanics/StopBotMechanicView.h"
#include "Game/Quillon/View/Mechanics/TankBotView.h"
#include "Game/Quillon/View/Mechanics/TankTraceView.h"
#include "Game/Quillon/View/Mechanics/TeleportMechanicView.h"
#include "Game/Quillon/View/WorldLayout/WorldLayout.h"
#include "Game/Quillon/View/WorldLayout/WorldLayoutTarget.h"

namespace Game::Quillon {

using Engine::Render::Rgba8;
using Engine::Render::ShapeTextures;
using Engine::Render::Sprite;
using Engine::Render::Tile;
using Engine::Scene::GameObject;

namespace {

// Side of a painted texture in pixels. Sizes on the board come from the pixels per unit given to
// the sprite, so changing this alters sharpness, and also the relative width of rims, which are
// given in pixels.
constexpr int Pixels = 128;
// Drawing order inside the default sorting layer, back to front.
enum Order : int {
    BorderOrder = -4,
    FloorOrder = -3,
    HighlightOrder = -2,
    ShadowOrder = -1,
    CatwalkOrder = 0,
    WallOrder = 1,
    // The gaps around this value are in use: tank treads draw at 9, overlays at 11, and the lock's
    // veil at 19, just under the effects. Keep them free when adding an order.
    ViewOrder = 10,
    PlayerOrder = 12,
    EffectOrder = 20
};

enum class Shape { Circle, Rounded, Diamond, Star, Ring };

// Paints a new texture on each call, so callers that need many copies keep the returned sprite and
// share it.
std::shared_ptr<Sprite> ShapeSprite(Shape shape, const char* fill, const char* rim, float worldSize) {
    const Rgba8 f = Rgba8::FromHex(fill), r = Rgba8::FromHex(rim);
    std::shared_ptr<Engine::Render::Texture> texture;
    // Each shape needs its own case here; without one the texture would stay null and reach
    // Sprite::Create that way.
    switch (shape) {
        case Shape::Circle:
            texture = ShapeTextures::Circle(Pixels, f, r, 10.f);
            break;
        case Shape::Ring:
            // A ring is a circle with a clear inside whose border takes the fill colour. The rim
            // colour is not read for this shape.
            texture = ShapeTextures::Circle(Pixels, Rgba8{0, 0, 0, 0}, f, 18.f);
            break;
        case Shape::Rounded:
            // The corner radius is 12 percent of the side, 15.36 pixels for a side of 128.
            texture = ShapeTextures::RoundedRect(Pixels, Pixels, Pixels * 0.12f, f, r, 8.f);
            break;
        case Shape::Diamond:
            texture = ShapeTextures::Diamond(Pixels, f, r, 8.f);
            break;
        case Shape::Star:
            texture = ShapeTextures::Star(Pixels, f, r, 8.f);
            break;
    }
    // Pixels per unit are chosen so that the whole texture spans worldSize units. For the player's
    // 0.78 that is 128 / 0.78, about 164 pixels per unit.
    return Sprite::Create(texture, static_cast<float>(Pixels) / worldSize);
}

std::shared_ptr<Tile> MakeTile(std::shared_ptr<Sprite> sprite) {
    auto tile = std::make_shared<Tile>();
    tile->sprite = std::move(sprite);
    return tile;
}

// One row of the Looks table. The type is the key the view factory looks up, the name becomes both
// the object's name and the end of its template address, and the next four fields are the
// arguments of ShapeSprite.
struct ViewLook {
    std::type_index type;
    std::string name;
    Shape shape;
    const char* fill;
    const char* rim;
    float size;
    // Runs once for each object built from the template, after its sprite renderer is in place.
    std::function<void(GameObject&)> addView;
};

// For a mechanic that needs no view class of its own: the generic ShapeMechanicView is added and
// nothing is dressed.
template <class T>
ViewLook Look(std::string name, Shape shape, const char* fill, const char* rim, float size) {
    return {typeid(T), std::move(name), shape, fill, rim, size, [](GameObject& object) {
                object.AddComponent<ShapeMechanicView<T>>();
            }};
}

// For a mechanic with its own view class V. The optional dress function receives the new object
// and its view, and wires up sounds, animators, overlays and adapters.
template <class T, class V>
ViewLook LookWith(std::string name, Shape shape, const char* fill, const char* rim, float size,
                  std::function<void(GameObject&, V&)> dress = {}) {
    return {
        typeid(T), std::move(name), shape, fill, rim, size, [dress = std::move(dress)](GameObject& object) {
            auto view = object.AddComponent<V>();
            // An empty std::function would throw when called, so a row without a dress function is
            // checked for here.
            if (dress) dress(object, *view);
        }};
}

// Tints the object's own sprite by state: the first state is the default look.
std::shared_ptr<Core::UI::StateViewContainer> StateTints(GameObject& object,
                                                         const std::vector<std::string>& states,
                                                         const std::vector<Engine::Scene::Color>& tints) {
    // The two lists run in parallel: tints needs an entry for each state, and neither list may be
    // empty, because the first entries serve as the default below.
    auto tint = object.AddComponent<Core::UI::StateViewSpriteColor>();
    for (std::size_t i = 0; i < states.size(); ++i) {
        Core::UI::StateViewSpriteColorData data;
        data.SetStates({states[i]});
        data.Color = tints[i];
        tint->Data().push_back(data);
    }
    // This entry carries no state names. It holds the first tint again as the default.
    Core::UI::StateViewSpriteColorData fallback;
    fallback.Color = tints.front();
    tint->SetDefault(fallback);
    // The container gets its states and views before Validate, and the first state is set last,
    // when there is a view to apply it to. Callers therefore choose the starting look by the order
    // of their list.
    auto container = object.AddComponent<Core::UI::StateViewContainer>();
    container->SetStates(states);
    container->SetViews({tint});
    container->Validate();
    container->SetState(states.front());
    return container;
}

// The lock's look: a dark veil stretched over its rectangle with a padlock at its centre,
// lighter once set free.
void DressLock(GameObject& object, AdPlaceLockView& view) {
    // The root stays on the origin cell; its children are moved over the rectangle.
    object.GetComponent<Engine::Render::SpriteRenderer>()->SetColor(Engine::Scene::Color::Clear());
    // The veil is a child with its own renderer, so it can be moved, scaled and tinted while the
    // root stays where it is.
    auto veil = GameObject::Create("Background", object.shared_from_this());
    auto background = veil->AddComponent<Engine::Render::SpriteRenderer>();
    // At 128 pixels per unit the veil is exactly one unit wide and high, so its scale equals the
    // size it covers: a scale of 3 by 2 spans 3 by 2 units.
    background->SetSprite(
        Sprite::Create(ShapeTextures::RoundedRect(Pixels, Pixels, Pixels * 0.1f, Rgba8::FromHex("#1E1F4A"),
                                                  Rgba8::FromHex("#FFC83D"), 6.f),
                       static_cast<float>(Pixels)));
    // Order 19 covers the views and the player's piece, and leaves the padlock and the rings, at
    // 20, on top.
    background->SetSortingOrder(EffectOrder - 1);
    view.SetBackground(background);
    // The tints sit on the veil and not on the root, whose sprite is cleared. LOCKED is listed
    // first, so a new lock starts at 0.92 alpha and drops to 0.45 when free.
    view.SetStateViewContainer(StateTints(
        *veil, {AdPlaceLockView::LOCKED, AdPlaceLockView::FREE},
        {Engine::Scene::Color::White().WithAlpha(0.92f), Engine::Scene::Color::White().WithAlpha(0.45f)}));
    auto icon = GameObject::Create("Icon", object.shared_from_this());
    auto iconSprite = icon->AddComponent<Engine::Render::SpriteRenderer>();
    iconSprite->SetSprite(ShapeSprite(Shape::Diamond, "#FFC83D", "#C9961F", 0.5f));
    iconSprite->SetSortingOrder(EffectOrder);
    view.SetIcon(icon->GetTransform());
    // Opening: a golden ring flashes on every cell of the rectangle.
    auto effectRoot = GameObject::Create("DestroyEffect", object.shared_from_this());
    // This ring is the spawner's instance. Its sprite is reused by the copier below, so no further
    // texture is painted for the other cells.
    auto ring = GameObject::Create("Ring", effectRoot);
    auto ringSprite = ring->AddComponent<Engine::Render::SpriteRenderer>();
    ringSprite->SetSprite(ShapeSprite(Shape::Ring, "#FFC83D", "#FFC83D", 0.9f));
    ringSprite->SetSortingOrder(EffectOrder);
    auto spawner = object.AddComponent<EffectsSpawner>();
    spawner->SetEffectRoot(effectRoot->GetTransform());
    spawner->SetEffectInstance(ring);
    // Builds a fresh ring and ignores the object passed in. The closure holds the sprite itself,
    // so it does not depend on this ring staying alive. A change to the ring's look beyond its
    // sprite must be repeated here.
    spawner->SetCopier([sprite = ringSprite->GetSprite()](const GameObject&) {
        auto copy = GameObject::Create("Ring");
        auto renderer = copy->AddComponent<Engine::Render::SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(EffectOrder);
        return copy;
    });
    spawner->SetDestroyDelay(0.4f);
    view.SetEffectsSpawner(spawner);
}

// Views are given these addresses as plain strings and Register uses the same constants.
// BoardCellView skips an address the registry does not contain, so a mismatch would show only as a
// missing effect.
constexpr const char* PopEffect = "Quillon/Board/Effects/Pop";
constexpr const char* TeleportEffect = "Quillon/Board/Effects/Teleport";

// The states and flags every board view's animator knows, so that each view can drive its own.
std::shared_ptr<const Engine::Animation::AnimatorController> ViewAnimatorController() {
    // Built on the first call and then shared by each animator. It is handed out as const, because
    // a change made for one view would reach all the others.
    static const auto controller = [] {
        using Engine::Animation::AnimatorParameterType;
        auto built = std::make_shared<Engine::Animation::AnimatorController>();
        // The names come from the view classes that drive them, so renaming a constant there
        // carries over to the controller. The flags start at 0, which is false.
        for (const char* flag : {MoverLook::FrozenParameter, SprinklerBotView::FarParameter,
                                 SprinklerBotView::StartedParameter, HatchSpawnerView::OpenParameter})
            built->parameters.push_back({flag, AnimatorParameterType::Bool, 0.f});
        for (std::string_view trigger :
             {AnimatedBoosterView<SpeedUpMechanic>::ActivationTrigger, TeleportMechanicView::ActivateTrigger})
            built->parameters.push_back({std::string(trigger), AnimatorParameterType::Trigger, 0.f});
        Engine::Animation::AnimatorLayer layer;
        layer.name = "Base";
        // The states are shared in the same way: a view that plays a state by name needs that name
        // in this list.
        for (const char* name : {"Idle", PlayerMechanicView::StopState, PlayerMechanicView::TeleportState,
                                 MoverLook::FrostState}) {
            Engine::Animation::AnimatorState state;
            state.name = name;
            state.clip = Engine::Animation::AnimationClip{name, 0.3f, false, {}};
            layer.states.push_back(state);
        }
        // push_back copies the layer, so it comes after the loop. States added to the local layer
        // later would not reach the controller.
        built->layers.push_back(layer);
        return built;
    }();
    return controller;
}

// Adds a new Animator on each call, so a dresser calls it once per object and fetches the
// component if it needs it again.
std::shared_ptr<Engine::Animation::Animator> AddAnimator(GameObject& object) {
    return object.AddComponent<Engine::Animation::Animator>(ViewAnimatorController());
}

// A shape drawn over the view, above its own sprite; hidden when asked.
std::shared_ptr<GameObject> AddOverlay(GameObject& object, const char* name, Shape shape, const char* fill,
                                       const char* rim, float size, bool shown, Engine::Scene::Vec3 at = {}) {
    // The position is local to the parent and defaults to its centre. The sprite is given its
    // order before the child is switched on or off, so a hidden overlay is complete and needs only
    // activating.
    auto child = GameObject::Create(name, object.shared_from_this());
    child->GetTransform()->SetLocalPosition(at);
    auto sprite = child->AddComponent<Engine::Render::SpriteRenderer>();
    sprite->SetSprite(ShapeSprite(shape, fill, rim, size));
    // Order 11 lies over ordinary views at 10 and under the player's piece at 12. The rings on the
    // piece show because they are wider than its disc: 0.94 and 0.98 against 0.78.
    sprite->SetSortingOrder(ViewOrder + 1);
    child->SetActive(shown);
    return child;
}

// A frozen mover wears an icy ring.
std::shared_ptr<GameObject> AddSnow(GameObject& object) {
    // Starts inactive, since a mover is not frozen when it is built.
    return AddOverlay(object, "Snow", Shape::Ring, "#BFE9FF", "#BFE9FF", 0.9f, false);
}

// Shared by the tank, sprinkler, mosquito and competitor views, so a setter called outside the if
// constexpr has to exist on all four classes.
template <class V>
void DressBot(GameObject& object, V& view) {
    view.SetAnimator(AddAnimator(object));
    view.SetSnowImage(AddSnow(object));
    view.SetTeleportEffect(TeleportEffect);
    // Views without SetDestroySound skip this block at compile time. Only that one setter is
    // tested, so a view class that has it must offer SetDestroyEffect too, or the template does
    // not compile.
    if constexpr (requires { view.SetDestroySound(BoardSounds::BotDestroyed()); }) {
        view.SetDestroySound(BoardSounds::BotDestroyed());
        view.SetDestroyEffect(PopEffect);
    }
}

// The sprinkler's nozzle turns towards the cell it sprays next.
void DressSprinkler(GameObject& object, SprinklerBotView& view) {
    // Comes first because it adds the animator that the last line of this function fetches from
    // the object.
    DressBot(object, view);
    // The nozzle sits 0.24 to the right of the table's centre, so turning the table carries it
    // around the body: a quarter turn moves it from (0.24, 0) to (0, 0.24).
    auto table = GameObject::Create("Table", object.shared_from_this());
    AddOverlay(*table, "Nozzle", Shape::Circle, "#FFFFFF", "#2E6BC4", 0.24f, true, {0.24f, 0.f, 0.f});
    view.SetTurningTable(table->GetTransform());
    view.SetSprinklerAnimator(object.GetComponent<Engine::Animation::Animator>());
}

// The object is not needed here, but the parameter stays so that the function fits the dress
// signature of LookWith. Used for the coin, cherry, box and carpet, and for the paint bucket
// through DressPaintBucket.
template <class V>
void DressPickUp(GameObject&, V& view) {
    view.SetDestroySound(BoardSounds::PickUp());
    view.SetDestroyEffect(PopEffect);
}

template <class V>
void DressBooster(GameObject& object, V& view) {
    view.SetActivationSound(BoardSounds::Booster());
    // The requires expression is only checked by the compiler and never run, so the test itself
    // adds no animator. A view without SetBoosterAnimator goes without one.
    if constexpr (requires { view.SetBoosterAnimator(AddAnimator(object)); })
        view.SetBoosterAnimator(AddAnimator(object));
}

// The paint bucket is both a booster and a pick-up, so it gets an activation sound as well as a
// destroy sound and the pop effect.
void DressPaintBucket(GameObject& object, PaintBucketMechanicView& view) {
    DressBooster(object, view);
    DressPickUp(object, view);
}

// The piece: a glow until the level starts, an orange ring while sped up.
void DressPlayer(GameObject& object, PlayerMechanicView& view) {
    // The start ring is built shown and the speed-up ring hidden, which is the look of a piece
    // before the level starts.
    view.SetPlayerAnimator(AddAnimator(object));
    view.SetStopSound(BoardSounds::Stop());
    view.SetTeleportEffect(TeleportEffect);
    view.SetStartEffect(AddOverlay(object, "StartEffect", Shape::Ring, "#FFFFFF", "#FFFFFF", 0.98f, true));
    view.SetSpeedUpObject(AddOverlay(object, "SpeedUp", Shape::Ring, "#FF9F1C", "#FF9F1C", 0.94f, false));
    // The two types repeat the view and mechanic of this look's row in Looks and have to change
    // together with it.
    object.AddComponent<MechanicViewAdapter<PlayerMechanicView, PlayerMechanic>>();
}

void DressTank(GameObject& object, TankBotView& view) {
    DressBot(object, view);
    object.AddComponent<MechanicViewAdapter<TankBotView, TankBot>>();
}

// Two tread stripes of the tank's lighter red along the cell's sides, under every piece, so they
// show beside the tank that drives in.
void DressTrace(GameObject& object, TankTraceView& view) {
    // Register gives each look a painted sprite. It is made clear here so that only the stripes
    // show.
    object.GetComponent<Engine::Render::SpriteRenderer>()->SetColor(Engine::Scene::Color::Clear());
    // One sprite serves the stripes of every trace, since a tank can leave many. The texture is
    // 128 by 21 pixels (128 / 6 in whole numbers) at about 142 pixels per unit, which makes a
    // stripe 0.9 long and about 0.15 wide.
    static const auto tread =
        Sprite::Create(ShapeTextures::RoundedRect(Pixels, Pixels / 6, Pixels / 24.f,
                                                  Rgba8::FromHex("#FF9A9A"), Rgba8::FromHex("#FF9A9A"), 0.f),
                       static_cast<float>(Pixels) / 0.9f);
    auto treads = GameObject::Create("Treads", object.shared_from_this());
    // One stripe on each side of the centre line, at equal distance. Both hang under one node, so
    // the view can move or turn them as a pair.
    for (const float side : {-TankTraceView::TreadOffset, TankTraceView::TreadOffset}) {
        auto stripe = GameObject::Create("Tread", treads);
        stripe->GetTransform()->SetLocalPosition({0.f, side, 0.f});
        auto sprite = stripe->AddComponent<Engine::Render::SpriteRenderer>();
        sprite->SetSprite(tread);
        // Order 9 keeps the stripes under the views and above the floor, shadows and walls.
        sprite->SetSortingOrder(ViewOrder - 1);
    }
    view.SetTreads(treads->GetTransform());
}

// The ring is the teleports' own blue; a dot at its centre tells the partners of a group.
void DressTeleport(GameObject& object, TeleportMechanicView& view) {
    // The dot is painted white so that the group tints below give its final colour. The containers
    // are added to the dot, which leaves the blue ring untinted.
    auto mark = AddOverlay(object, "Group", Shape::Circle, "#FFFFFF", "#FFFFFF", 0.26f, true);
    view.SetGroupContainer(
        StateTints(*mark,
                   {TeleportMechanicView::GroupName(TeleportMechanicGroupType::Group1),
                    TeleportMechanicView::GroupName(TeleportMechanicGroupType::Group2),
                    TeleportMechanicView::GroupName(TeleportMechanicGroupType::Group3)},
                   {Engine::Scene::Color{0.22f, 0.82f, 1.f, 1.f}, Engine::Scene::Color{1.f, 0.55f, 0.9f, 1.f},
                    Engine::Scene::Color{0.5f, 0.85f, 0.34f, 1.f}}));
    view.SetAnimator(AddAnimator(object));
    view.SetActivationSound(BoardSounds::Teleport());
}

// The animator is the shared one, whose flags include HatchSpawnerView::OpenParameter.
void DressHatch(GameObject& object, HatchSpawnerView& view) {
    view.SetAnimator(AddAnimator(object));
    view.SetActivationSound(BoardSounds::Hatch());
    object.AddComponent<MechanicViewAdapter<HatchSpawnerView, HatchSpawner>>();
}

// A warning cell tints by what it announces.
void DressWarning(GameObject& object, PreSpawnerMechanicView& view) {
    using State = PreSpawnerMechanicView::StateType;
    // Here the tints go on the object itself, so the whole diamond changes colour. White leaves
    // the painted red as it is and is the starting state.
    view.SetStateViewContainer(StateTints(
        object,
        {PreSpawnerMechanicView::StateName(State::Default), PreSpawnerMechanicView::StateName(State::Booster),
         PreSpawnerMechanicView::StateName(State::Bot)},
        {Engine::Scene::Color::White(), Engine::Scene::Color{1.f, 0.85f, 0.3f, 1.f},
         Engine::Scene::Color{0.75f, 0.75f, 1.f, 1.f}}));
    object.AddComponent<MechanicViewAdapter<PreSpawnerMechanicView, PreSpawnerMechanic>>();
}

// Serves the spawner views that need only their adapter. T appears in no parameter and cannot be
// deduced, so each use in Looks names both types.
template <class V, class T>
void DressSpawner(GameObject& object, V&) {
    object.AddComponent<MechanicViewAdapter<V, T>>();
}

// Each kind its own silhouette and colour: the piece a yellow disc, bots discs, squares and
// diamonds of their colours, pick-ups stars and diamonds, spawners rounded pads.
const std::vector<ViewLook>& Looks() {
    // The builders stored by Register keep references to these rows, so the table must live as
    // long as they do and must not change after it is built. Names must be unique because they
    // form the addresses. A mechanic shown as an object needs just a row here to get both its
    // template and its factory entry.
    static const std::vector<ViewLook> looks{
        LookWith<PlayerMechanic, PlayerMechanicView>("Player", Shape::Circle, "#FFD23F", "#E0A800", 0.78f,
                                                     DressPlayer),
        LookWith<TankBot, TankBotView>("TankBot", Shape::Rounded, "#FF5C5C", "#B83A3A", 0.74f, DressTank),
        LookWith<SprinklerBot, SprinklerBotView>("SprinklerBot", Shape::Circle, "#4DA8FF", "#2E6BC4", 0.7f,
                                                 DressSprinkler),
        LookWith<MosquitoBot, MosquitoBotView>("MosquitoBot", Shape::Diamond, "#7ED957", "#4E9A33", 0.7f,
                                               DressBot<MosquitoBotView>),
        LookWith<CompetitorBot, CompetitorBotView>("CompetitorBot", Shape::Circle, "#B57BFF", "#7E4FC4", 0.7f,
                                                   DressBot<CompetitorBotView>),
        LookWith<TankTrace, TankTraceView>("TankTrace", Shape::Rounded, "#FF9A9A", "#FF5C5C", 0.4f,
                                           DressTrace),
        LookWith<CoinMechanic, CoinMechanicView>("Coin", Shape::Circle, "#FFC83D", "#C9961F", 0.46f,
                                                 DressPickUp<CoinMechanicView>),
        LookWith<CherryMechanic, CherryMechanicView>("Cherry", Shape::Diamond, "#FF4D6D", "#B8304A", 0.5f,
                                                     DressPickUp<CherryMechanicView>),
        LookWith<TeleportMechanic, TeleportMechanicView>("Teleport", Shape::Ring, "#37D0FF", "#37D0FF", 0.8f,
                                                         DressTeleport),
        LookWith<PaintBucketMechanic, PaintBucketMechanicView>("PaintBucket", Shape::Star, "#6EE7C8",
                                                               "#2E9A7F", 0.66f, DressPaintBucket),
        LookWith<SpeedUpMechanic, SpeedUpMechanicView>("SpeedUp", Shape::Star, "#FF9F1C", "#C46F00", 0.66f,
                                                       DressBooster<SpeedUpMechanicView>),
        LookWith<StopBlockersMechanic, StopBlockersMechanicView>(
            "StopBlockers", Shape::Star, "#3D8BFF", "#2E6BC4", 0.66f, DressBooster<StopBlockersMechanicView>),
        Look<PaintMechanic>("Paint", Shape::Circle, "#6EE7C8", "#6EE7C8", 0.3f),
        LookWith<SprinklerSpawner, SprinklerSpawnerView>(
            "SprinklerSpawner", Shape::Rounded, "#BFDFFF", "#4DA8FF", 0.86f,
            DressSpawner<SprinklerSpawnerView, SprinklerSpawner>),
        LookWith<MosquitoSpawner, MosquitoSpawnerView>("MosquitoSpawner", Shape::Rounded, "#D5F3C7",
                                                       "#7ED957", 0.86f,
                                                       DressSpawner<MosquitoSpawnerView, MosquitoSpawner>),
        LookWith<CompetitorSpawner, CompetitorSpawnerView>(
            "CompetitorSpawner", Shape::Rounded, "#E6D5FF", "#B57BFF", 0.86f,
            DressSpawner<CompetitorSpawnerView, CompetitorSpawner>),
        LookWith<HatchSpawner, HatchSpawnerView>("HatchSpawner", Shape::Rounded, "#5C5F8A", "#1E1F4A", 0.86f,
                                                 DressHatch),
        LookWith<PreSpawnerMechanic, PreSpawnerMechanicView>("PreSpawner", Shape::Diamond, "#FF4D6D",
                                                             "#FFFFFF", 0.5f, DressWarning),
        LookWith<StopBotMechanic, StopBotMechanicView>("StopBot", Shape::Star, "#BFE9FF", "#37A0D0", 0.66f,
                                                       DressBooster<StopBotMechanicView>),
        LookWith<AdFieldSlowerMechanic, AdFieldSlowerMechanicView>(
            "AdFieldSlower", Shape::Ring, "#9B8CFF", "#6B5CD6", 0.8f,
            [](GameObject& object, AdFieldSlowerMechanicView& view) {
                // AD is listed first, so a new slower starts in its painted violet and turns
                // greener in the FREE state.
                view.SetStateViewContainer(
                    StateTints(object, {AdFieldSlowerMechanicView::AD, AdFieldSlowerMechanicView::FREE},
                               {Engine::Scene::Color::White(), Engine::Scene::Color{0.6f, 1.f, 0.8f, 1.f}}));
            }),
        LookWith<BoxMechanic, BoxMechanicView>("Box", Shape::Rounded, "#C08A50", "#7A5230", 0.86f,
                                               DressPickUp<BoxMechanicView>),
        // Darker for each hit still needed.
        LookWith<CarpetMechanic, CarpetMechanicView>(
            "Carpet", Shape::Rounded, "#E07A9B", "#B0506F", 0.92f,
            [](GameObject& object, CarpetMechanicView& view) {
                // The carpet takes the pick-up sound and effect, then the tints. Its state names
                // are the numbers of hits left: "1" keeps the painted colour, "3" dims it to 0.62.
                // It shows "1" until another state is set.
                DressPickUp(object, view);
                view.SetStateViewContainer(
                    StateTints(object, {"1", "2", "3"},
                               {Engine::Scene::Color::White(), Engine::Scene::Color{0.8f, 0.8f, 0.8f, 1.f},
                                Engine::Scene::Color{0.62f, 0.62f, 0.62f, 1.f}}));
            }),
        LookWith<AdPlaceLockMechanic, AdPlaceLockView>("AdPlaceLock", Shape::Rounded, "#1E1F4A", "#FFC83D",
                                                       1.f, DressLock),
    };
    return looks;
}

// A one-shot ring that spreads where a mechanic left or a mover jumped, then goes.
std::shared_ptr<GameObject> BuildEffect(const char* name, const char* colour, float delay) {
    auto root = GameObject::Create(name);
    // The component sits on the root because BoardCellView looks for it on the instantiated object
    // itself before calling Play.
    auto effect = root->AddComponent<DestroyEffectView>();
    effect->SetRoot(root);
    effect->SetDestroyDelay(delay);
    auto ring = GameObject::Create("Ring", root);
    auto sprite = ring->AddComponent<Engine::Render::SpriteRenderer>();
    sprite->SetSprite(ShapeSprite(Shape::Ring, colour, colour, 0.9f));
    sprite->SetSortingOrder(EffectOrder);
    return root;
}

// Register and ViewFactory both build their addresses here, which keeps the template and the
// factory's entry for a look identical. The row named Coin becomes ViewPrefix followed by "Coin".
std::string ViewAddress(const std::string& name) {
    return fmt::format("{}{}", BoardTemplates::ViewPrefix, name);
}

// Creates one tilemap under the given grid, which decides its cell size, and appends its layer
// record to the caller's list. The returned map lets the caller keep hold of a layer, as
// BuildBoard does with the floor.
std::shared_ptr<Engine::Render::Tilemap> AddLayer(const std::shared_ptr<GameObject>& parent, const char* name,
                                                  TilemapLayersID id, int order,
                                                  std::vector<std::shared_ptr<TilemapLayer>>& layers) {
    auto object = GameObject::Create(name, parent);
    auto map = object->AddComponent<Engine::Render::Tilemap>();
    map->SetSortingOrder(order);
    auto layer = object->AddComponent<TilemapLayer>();
    layer->SetLayerID(id);
    layer->SetTilemap(map);
    layers.push_back(layer);
    return map;
}

std::shared_ptr<GameObject> BuildBoard() {
    auto root = GameObject::Create("QuillonBoard");
    // The view component is added first and receives its parts as they are built below.
    auto view = root->AddComponent<QuillonBoardView>();
    auto grid = GameObject::Create("Grid", root);
    grid->AddComponent<Engine::Render::Grid>();
    // The filler layers cover each board cell with 2x2 of their own cells.
    auto fineGrid = GameObject::Create("FineGrid", root);
    // Cells half a unit wide put two on each axis of a one-unit board cell: board cell (3, 1)
    // covers fine columns 6 and 7 and rows 2 and 3.
    fineGrid->AddComponent<Engine::Render::Grid>()->SetCellSize({0.5f, 0.5f, 0.f});

    std::vector<std::shared_ptr<TilemapLayer>> layers;
    // What is drawn over what follows from the order constants, not from the sequence of these
    // calls. The catwalk is added last yet draws under the walls, at 0 against 1.
    AddLayer(grid, "Border", TilemapLayersID::Border, BorderOrder, layers);
    auto floor = AddLayer(grid, "Board", TilemapLayersID::Board, FloorOrder, layers);
    AddLayer(grid, "Highlight", TilemapLayersID::Highlight, HighlightOrder, layers);
    AddLayer(grid, "Shadow", TilemapLayersID::Shadow, ShadowOrder, layers);
    AddLayer(grid, "Mechanics", TilemapLayersID::Mechanics, WallOrder, layers);
    AddLayer(fineGrid, "Catwalk", TilemapLayersID::Catwalk, CatwalkOrder, layers);
    // The list is moved away here, so each layer has to be added before this line.
    view->SetTilemapLayers(std::move(layers));

    // The board refers to its cells by address, the one under which Register stores BuildCell.
    view->SetCellTemplate(std::string(BoardTemplates::Cell));
    view->SetCellTile(BoardTemplates::FloorTile());
    // The tray under the board: every cell and each cell's eight neighbours.
    view->SetTileBorder(
        MakeTile(Sprite::Create(ShapeTextures::RoundedRect(Pixels, Pixels, 0.f, Rgba8::FromHex("#1E1F4A"),
                                                           Rgba8::FromHex("#1E1F4A"), 0.f),
                                static_cast<float>(Pixels))));
    // Cells and external mechanics get separate nodes under the root, so they move with the board
    // and can be handled apart.
    view->SetContainer(GameObject::Create("Cells", root));
    view->SetExternalMechanicsContainer(GameObject::Create("External", root));

    auto hammer = GameObject::Create("HammerEffect", root);
    auto hammerSprite = hammer->AddComponent<Engine::Render::SpriteRenderer>();
    hammerSprite->SetSprite(ShapeSprite(Shape::Rounded, "#A67C52", "#6B4F33", 0.9f));
    hammerSprite->SetSortingOrder(EffectOrder);
    // Effects are keyed by BoardEffectType, so a new effect needs both a value there and an entry
    // in this list.
    view->SetEffects({{BoardEffectType::HammerSwing, hammer->AddComponent<HammerEffectView>()}});

    // Fitted to the screen by the level's world layout, when the scene has one.
    auto target = root->AddComponent<WorldLayoutTarget>();
    target->SetElementId(std::string(WorldLayout::BoardView));
    target->SetUpdateCameraOrthographicSize(true);
    view->SetLayoutTarget(target);
    view->SetBoundsPadding({0.6f, 0.6f, 0.6f, 0.6f});

    auto tap = root->AddComponent<BoardTapLayer>();
    // The area is the floor's own tilemap, kept from AddLayer above.
    tap->SetArea(floor);
    view->SetBoardTapLayer(tap);
    return root;
}

std::shared_ptr<GameObject> BuildCell() {
    auto root = GameObject::Create("Cell");
    auto cell = root->AddComponent<BoardCellView>();
    // Mechanic views hang under this child, not under the cell object, so whatever is done to the
    // node leaves the cell's own transform alone.
    cell->SetRoot(GameObject::Create("Root", root));
    return root;
}

// The whole screen under the level's UI takes the strokes that steer the piece.
std::shared_ptr<GameObject> BuildSwipeArea() {
    auto root = GameObject::CreateUI("SwipeCanvas");
    auto canvas = root->AddComponent<Engine::UI::Canvas>();
    canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
    // A low order puts this canvas beneath canvases with a higher one, so the level's UI stays in
    // front of it.
    canvas->SetSortingOrder(-100);
    auto area = GameObject::CreateUI("SwipeArea", root);
    auto rect = area->GetRectTransform();
    // Anchors in opposite corners with a size delta of zero make the area exactly as large as its
    // parent, whatever the screen size.
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    auto image = area->AddComponent<Engine::UI::Image>();
    // Fully transparent, so the area covers the screen without hiding the board.
    image->SetColor(Engine::Scene::Color{0.f, 0.f, 0.f, 0.f});
    area->AddComponent<JoystickView>();
    return root;
}

// The tile of a wall: its kind's image of the walls' rendering config.
std::shared_ptr<Tile> WallTile(const Game::Interface::Quillon::ICellMechanic& mechanic) {
    // One tile per image, so kinds that look alike share their tile.
    static const auto tiles = [] {
        // Made once, on the first wall asked for, and kept as a short list that is searched in
        // order.
        std::vector<std::pair<DecorationType, std::shared_ptr<Tile>>> made;
        for (const auto& view : BoardTemplates::DecorationRendering()->DecorationViews()) {
            // Compares sprite pointers, not pictures. Wall03 and ObsoleteWall03V2 share the pillar
            // sprite and so share a tile; the ten kinds of the config end up with six tiles.
            const auto same = std::find_if(made.begin(), made.end(), [&](const auto& entry) {
                return entry.second->sprite == view.Icon;
            });
            // The conditional yields its own copy of the shared pointer before emplace_back runs,
            // so it does not matter that growing the vector invalidates the iterator.
            made.emplace_back(view.Type, same == made.end() ? MakeTile(view.Icon) : same->second);
        }
        return made;
    }();
    const auto* decoration = dynamic_cast<const DecorationMechanic*>(&mechanic);
    // The cast gives null for a mechanic that is not a decoration, which is then drawn as Wall01.
    const DecorationType type = decoration ? decoration->Type() : DecorationType::Wall01;
    for (const auto& [kind, tile] : tiles)
        if (kind == type) return tile;
    // A kind missing from the config falls back to the first entry's tile, Wall01. This relies on
    // the config not being empty.
    return tiles.front().second;
}

}  // namespace

// Every wall is of the walls' colour; each kind its own outline, so neighbouring kinds read
// apart. The editor shows the same images for its wall choices and its walls.
std::shared_ptr<DecorationRenderingConfig> BoardTemplates::DecorationRendering() {
    static const auto config = [] {
        // Each picture is painted once and reused by name in the list below. WallTile depends on
        // this: painting the pillar anew for another kind would also give that kind its own tile.
        const auto plain = ShapeSprite(Shape::Rounded, "#1E1F4A", "#14153A", 0.96f);
        const auto light = ShapeSprite(Shape::Rounded, "#1E1F4A", "#4B4E8C", 0.96f);
        const auto pillar = ShapeSprite(Shape::Circle, "#1E1F4A", "#4B4E8C", 0.92f);
        const auto banded = ShapeSprite(Shape::Rounded, "#1E1F4A", "#5A4FCF", 0.96f);
        const auto hatch = ShapeSprite(Shape::Rounded, "#1E1F4A", "#8C90B8", 0.9f);
        // At 0.99 a double wall leaves a gap of 0.01 to its neighbour, against 0.04 for the plain
        // ones, so its two halves read as one piece.
        const auto wide = ShapeSprite(Shape::Rounded, "#1E1F4A", "#2B2D6E", 0.99f);
        // One entry per kind in the kinds' numeric order: the editor's wall list stores the
        // chosen entry's position as the kind.
        return std::make_shared<DecorationRenderingConfig>(
            std::vector<DecorationViewConfig>{{DecorationType::Wall01, plain},
                                              {DecorationType::Wall02, light},
                                              {DecorationType::Wall03, pillar},
                                              {DecorationType::Wall04, banded},
                                              {DecorationType::ObsoleteWall03V2, pillar},
                                              {DecorationType::ObsoleteWall04V1, banded},
                                              {DecorationType::ObsoleteWall04V2, banded},
                                              {DecorationType::HatchWall, hatch},
                                              {DecorationType::DoubleVertical, wide},
                                              {DecorationType::DoubleHorizontal, wide}});
    }();
    return config;
}

// Shared by each board that is built. At 0.94 a tile leaves 0.06 between neighbours, where the
// dark tray shows through as grid lines.
std::shared_ptr<Tile> BoardTemplates::FloorTile() {
    static const auto tile = MakeTile(ShapeSprite(Shape::Rounded, "#E9ECF5", "#C9CEE0", 0.94f));
    return tile;
}

// Both tiles are painted on the first call, whichever is asked for. They have the floor tile's
// size and draw one order above it, so a highlight covers the floor tile completely.
std::shared_ptr<Tile> BoardTemplates::HighlightTile(bool cleaned) {
    static const auto cleanedTile = MakeTile(ShapeSprite(Shape::Rounded, "#6EE7C8", "#4FC7A8", 0.94f));
    static const auto dirtiedTile = MakeTile(ShapeSprite(Shape::Rounded, "#A67C52", "#86603A", 0.94f));
    return cleaned ? cleanedTile : dirtiedTile;
}

// Stores builders, not finished objects: the functions above run when an address is instantiated.
// Board, cells, effects and views refer to each other by address only, so the sequence of these
// calls does not matter.
void BoardTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(std::string(Board), BuildBoard);
    registry.Register(std::string(Cell), BuildCell);
    registry.Register(std::string(SwipeArea), BuildSwipeArea);
    // The last argument is the delay before the effect is destroyed; the teleport ring is given a
    // little longer than the pop, 0.4 against 0.35.
    registry.Register(PopEffect, [] { return BuildEffect("PopEffect", "#FFFFFF", 0.35f); });
    registry.Register(TeleportEffect, [] { return BuildEffect("TeleportEffect", "#37D0FF", 0.4f); });
    for (const auto& look : Looks()) {
        // Views of one look share their painted sprite: some kinds are spawned all through a
        // level, and painting one per view costs time and a texture upload at every spawn.
        registry.Register(
            ViewAddress(look.name), [&look, painted = std::make_shared<std::shared_ptr<Sprite>>()] {
                // The sprite is painted when the first object of this look is built. It sits
                // behind a shared pointer so that the closure, which is not mutable, can fill it
                // in and copies of the closure still see the same sprite.
                if (!*painted) *painted = ShapeSprite(look.shape, look.fill, look.rim, look.size);
                auto object = GameObject::Create(look.name);
                auto sprite = object->AddComponent<Engine::Render::SpriteRenderer>();
                sprite->SetSprite(*painted);
                // The piece draws at 12, so it stays visible over a mechanic sharing its cell at
                // 10.
                sprite->SetSortingOrder(look.type == typeid(PlayerMechanic) ? PlayerOrder : ViewOrder);
                // Runs after the renderer is set up, because some dressers fetch it to clear its
                // colour and StateTints colours the object's own sprite.
                look.addView(*object);
                return object;
            });
    }
}

// Each call returns a new config, while the highlight tiles in it are the shared ones. The
// player's cells get the cleaned look and the bots' cells the dirtied one.
std::shared_ptr<BoardViewConfig> BoardTemplates::Config() {
    using Game::Interface::Quillon::HighlightType;
    auto config = std::make_shared<BoardViewConfig>();
    config->SetBoardTemplate(std::string(Board));
    config->SetHighlightTiles(
        {{HighlightType::Player, HighlightTile(true)}, {HighlightType::Bot, HighlightTile(false)}});
    return config;
}

std::shared_ptr<MechanicViewFactory> BoardTemplates::ViewFactory() {
    auto factory = std::make_shared<MechanicViewFactory>();
    // Uses the same rows as Register, so the factory has no address that Register leaves out.
    for (const auto& look : Looks()) factory->AddTemplate(look.type, ViewAddress(look.name));
    // Walls have no row in Looks. They are drawn on the Mechanics layer, and WallTile picks the
    // tile for each mechanic by its kind.
    factory->AddTileData(std::make_shared<MechanicTileData>(
        typeid(DecorationMechanic), TilemapLayersID::Mechanics, WallTile, false, ShadowType::Default));
    // Sized for the fine grid: 0.48 in a cell of 0.5 leaves a gap of 0.02. Being static, the tile
    // can be used in the lambda below without a capture.
    static const auto catwalk = MakeTile(ShapeSprite(Shape::Rounded, "#8C90B8", "#5C5F8A", 0.48f));
    factory->AddTileData(std::make_shared<MechanicTileData>(
        typeid(CatwalkMechanic), TilemapLayersID::Catwalk,
        [](const Game::Interface::Quillon::ICellMechanic&) -> std::shared_ptr<Tile> { return catwalk; }, true,
        ShadowType::None));
    // Black at an alpha of 70 out of 255, about 27 percent. At 1.02 units it is wider than a 0.96
    // wall and shows 0.03 beyond it on each side.
    static const auto shadow =
        MakeTile(Sprite::Create(ShapeTextures::RoundedRect(Pixels, Pixels, Pixels * 0.12f, Rgba8{0, 0, 0, 70},
                                                           Rgba8{0, 0, 0, 70}, 0.f),
                                static_cast<float>(Pixels) / 1.02f));
    // The wall tile data above names this preset. Catwalks ask for ShadowType::None, which has no
    // preset here.
    factory->AddShadowPreset(ShadowType::Default, shadow);
    return factory;
}

}  // namespace Game::Quillon
