/*
 * Builds the map's objects in code and publishes them as templates under string addresses.
 * Register ties each address to a builder, and DefaultConfig names the same addresses, so the two
 * must change together. The builders share the sizes, drawing orders and cached textures defined
 * at the top, and hand the finished parts to the view components. AddPlayButton stands apart: it
 * assembles the play button directly under a given parent.
 */
#include "Game/JourneyMeta/JourneyTemplates.h"

#include <map>
#include <string>
#include <vector>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Layout/Anchor.h"
#include "Core/UI/Layout/LayoutAudit.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewGraphicColor.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Assets/ConfigText.h"
#include "Engine/Render/ShapeTextures.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Game/JourneyMeta/PlayButton.h"
#include "Game/JourneyMeta/View/BoardClip.h"
#include "Game/JourneyMeta/View/BoardView.h"
#include "Game/JourneyMeta/View/CellNumberText.h"
#include "Game/JourneyMeta/View/CellView.h"
#include "Game/JourneyMeta/View/HidedTrackView.h"
#include "Game/JourneyMeta/View/TokenView.h"
#include "Game/JourneyMeta/View/TrackView.h"
#include "Game/JourneyMeta/View/ViewConfig.h"

namespace Game::JourneyMeta {

namespace {

using Engine::Render::Rgba8;
using Engine::Render::ShapeTextures;
using Engine::Render::Sprite;
using Engine::Scene::GameObject;
using Engine::Scene::Vec3;
using View::CellViewType;

// Side of the square textures and width of the track bars; AddSprite divides by it, so a texture
// passed there must be this wide to come out at the requested size.
constexpr int Pixels = 128;
// World sizes at the map's orthographic size 8 (16 units over the screen's height).
constexpr float CellSize = 1.5f;
// Smaller than a cell, so the token leaves part of the cell uncovered.
constexpr float TokenSize = 0.9f;
// Drawing order in the default sorting layer, back to front.
constexpr int TrackOrder = -2;
constexpr int CellOrder = 0;
// The ring is drawn over the cell but under the number, which stays readable while the marker is
// on.
constexpr int MarkerOrder = 1;
constexpr int TextOrder = 2;
constexpr int TokenOrder = 5;

// The map's textures by look, drawn once per process (a few 128 px squares in memory):
// painting them was most of the time of building a board, on every visit of the home screen.
template <class Make>
std::shared_ptr<Engine::Render::Texture> Cached(const std::string& look, Make&& make) {
    // Each lambda type passed in makes its own instantiation with its own map. The key therefore
    // only has to tell apart the looks made by one lambda, and the "track" entries of the two
    // track builders are separate. The map has no lock, so calls must not overlap across threads.
    static std::map<std::string, std::shared_ptr<Engine::Render::Texture>> cache;
    auto& slot = cache[look];
    // The lookup has already inserted a null slot for a new look. If make throws, the slot stays
    // null and the next call tries again.
    if (!slot) slot = make();
    return slot;
}

// worldSize is the width in world units and must not be zero. For a cell, 128 / 1.5 gives about
// 85.3 pixels per unit, so 128 pixels span 1.5 units. A track texture is 128 by 32, so its height
// comes out as a quarter of its width.
std::shared_ptr<Engine::Render::SpriteRenderer> AddSprite(const std::shared_ptr<GameObject>& object,
                                                          std::shared_ptr<Engine::Render::Texture> texture,
                                                          float worldSize, int order) {
    auto renderer = object->AddComponent<Engine::Render::SpriteRenderer>();
    renderer->SetSprite(Sprite::Create(std::move(texture), static_cast<float>(Pixels) / worldSize));
    renderer->SetSortingOrder(order);
    return renderer;
}

// The cell's number in the text colour, drawn over the cell.
std::shared_ptr<View::CellNumberText> WorldLabel(const std::shared_ptr<GameObject>& parent) {
    auto label = GameObject::Create("Number", parent)->AddComponent<View::CellNumberText>();
    label->SetStyle(Engine::Render::FontStyle::Bold, 48, 0.011f, Engine::Render::ColorFromHex("#2A2A40"),
                    TextOrder);
    return label;
}

// The texture key holds the fill but not the rim: two cell looks with the same fill would share
// the first one's rim, so every look needs a fill of its own.
std::shared_ptr<GameObject> BuildCell(const char* fill, const char* rim) {
    auto root = GameObject::Create("JourneyCell");
    auto cell = root->AddComponent<View::CellView>();
    auto visual = GameObject::Create("Visual", root);
    AddSprite(visual,
              Cached(std::string("cell") + fill,
                     [&] {
                         return ShapeTextures::RoundedRect(Pixels, Pixels, Pixels * 0.12f,
                                                           Rgba8::FromHex(fill), Rgba8::FromHex(rim), 8.f);
                     }),
              CellSize, CellOrder);
    // Ring and number are children of Visual, so they follow it when it is moved, scaled or
    // switched off.
    auto marker = GameObject::Create("ActiveMarker", visual);
    AddSprite(
        marker,
        Cached("marker",
               [] {
                   return ShapeTextures::Circle(Pixels, Rgba8{0, 0, 0, 0}, Rgba8::FromHex("#6EE7C8"), 10.f);
               }),
        CellSize * 1.25f, MarkerOrder);
    // The ring, 1.5 * 1.25 = 1.875 units wide, starts hidden; the cell view receives it below to
    // control it.
    marker->SetActive(false);
    cell->SetVisual(visual);
    cell->SetActiveMarker(marker);
    cell->SetLevelNumberText(WorldLabel(visual));
    return root;
}

std::shared_ptr<GameObject> BuildHidedTrack() {
    auto root = GameObject::Create("JourneyHidedTrack");
    auto track = root->AddComponent<View::HidedTrackView>();
    auto visual = GameObject::Create("Visual", root);
    // Puts the bar 0.675 below the root. It is 1.65 wide and about 0.41 high, so it covers roughly
    // 0.47 to 0.88 below the root, across the line where a cell centred there would end (0.75).
    visual->GetTransform()->SetLocalPosition({0.f, -CellSize * 0.45f, 0.1f});
    AddSprite(visual,
              Cached("track",
                     [] {
                         return ShapeTextures::RoundedRect(Pixels, Pixels / 4, Pixels / 8.f,
                                                           Rgba8::FromHex("#C9CEE0"));
                     }),
              CellSize * 1.1f, TrackOrder);
    track->SetVisual(visual);
    track->SetHideDuration(0.2f);
    return root;
}

// Only Root carries a sprite. Base and Target are empty siblings that mark two poses: (0.35,
// -1.05) turned by 30 degrees and (0.5, -1.125) turned by 40. As siblings of Root, they stay put
// when Root moves.
std::shared_ptr<GameObject> BuildTrack() {
    auto root = GameObject::Create("JourneyTrack");
    auto track = root->AddComponent<View::TrackView>();
    auto moving = GameObject::Create("Root", root);
    auto base = GameObject::Create("Base", root);
    base->GetTransform()->SetLocalPosition({0.35f, -CellSize * 0.7f, 0.1f});
    base->GetTransform()->SetLocalEulerAngles({0.f, 0.f, 30.f});
    auto target = GameObject::Create("Target", root);
    target->GetTransform()->SetLocalPosition({0.5f, -CellSize * 0.75f, 0.1f});
    target->GetTransform()->SetLocalEulerAngles({0.f, 0.f, 40.f});
    auto sprite = AddSprite(moving,
                            Cached("track",
                                   [] {
                                       return ShapeTextures::RoundedRect(Pixels, Pixels / 4, Pixels / 8.f,
                                                                         Rgba8::FromHex("#C9CEE0"));
                                   }),
                            CellSize * 0.8f, TrackOrder);
    // The last three arguments have the same type, so swapping them would still compile; the order
    // is moving part, base pose, target pose.
    track->SetParts(sprite, moving->GetTransform(), base->GetTransform(), target->GetTransform());
    track->SetTransformDuration(0.3f);
    return root;
}

// The circle is 0.9 wide and centred 0.75 above the root, so it reaches from 0.3 to 1.2 and
// straddles the top edge of a cell centred on that root.
std::shared_ptr<GameObject> BuildToken() {
    auto root = GameObject::Create("JourneyToken");
    auto token = root->AddComponent<View::TokenView>();
    auto visual = GameObject::Create("Visual", root);
    AddSprite(visual,
              Cached("token",
                     [] {
                         return ShapeTextures::Circle(Pixels, Rgba8::FromHex("#FFD23F"),
                                                      Rgba8::FromHex("#E0A800"), 12.f);
                     }),
              TokenSize, TokenOrder);
    // It stands on the cell's top edge, leaving the cell's number in view.
    visual->GetTransform()->SetLocalPosition({0.f, CellSize * 0.5f, 0.f});
    token->SetVisual(visual);
    // The field root stands one unit above the board root: so does the token, on the lowest cell.
    token->SetOffsets(1.f, 0.f);
    return root;
}

// The board is just two nested empty transforms; cells, tracks and the token are templates of
// their own. The field root is a child, so moving the board carries the field along.
std::shared_ptr<GameObject> BuildBoard() {
    auto root = GameObject::Create("JourneyBoard");
    auto board = root->AddComponent<View::BoardView>();
    auto field = GameObject::Create("FieldRoot", root);
    board->SetRoots(root->GetTransform(), field->GetTransform());
    return root;
}

}  // namespace

// Stores builders, not objects: nothing is created here. It has to run before anything asks for
// one of the addresses in the config.
void JourneyTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(Board, &BuildBoard);
    // BuildCell needs its two colours, so the cell kinds are wrapped in lambdas, while the other
    // builders are registered directly.
    registry.Register(CellNormal, [] { return BuildCell("#E9ECF5", "#C9CEE0"); });
    registry.Register(CellHard, [] { return BuildCell("#FF5C5C", "#C7334F"); });
    registry.Register(CellSuperHard, [] { return BuildCell("#B57BFF", "#7E4FC4"); });
    registry.Register(CellBonus, [] { return BuildCell("#FFC83D", "#E0A800"); });
    registry.Register(HidedTrack, &BuildHidedTrack);
    registry.Register(Track, &BuildTrack);
    registry.Register(Token, &BuildToken);
}

void JourneyTemplates::Unregister() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    // Must list the same addresses as Register; one left out here would keep its builder in the
    // registry.
    for (const char* address :
         {Board, CellNormal, CellHard, CellSuperHard, CellBonus, HidedTrack, Track, Token})
        registry.Unregister(address);
}

std::shared_ptr<View::ViewConfig> JourneyTemplates::DefaultConfig() {
    auto config = std::make_shared<View::ViewConfig>();
    // The keys are the enum's integer values, so renumbering CellViewType also changes which key
    // in a stored config means which cell.
    config->Cells = {{static_cast<int>(CellViewType::Normal), CellNormal},
                     {static_cast<int>(CellViewType::Hard), CellHard},
                     {static_cast<int>(CellViewType::SuperHard), CellSuperHard},
                     {static_cast<int>(CellViewType::Bonus), CellBonus}};
    config->Container = Board;
    config->CellWidth = 1.3f;
    config->CellHeight = 2.1f;
    config->CellOffset = 0.f;
    config->HidedTrackTemplate = HidedTrack;
    config->TrackInactiveTemplate = Track;
    config->ScrollAnimDuration = 0.6f;
    config->DelayForStartMetaProgress = 0.3f;
    config->FieldRootOffsetY = 2.2f;
    config->CellToInstantiate = 10;
    config->Token = Token;
    // The sizes at the top are chosen for this value: 16 units fill the screen's height, so a 1.5
    // unit cell takes about 9 percent of it. Another value rescales the whole map on screen.
    config->OrthographicSize = 8.f;
    return config;
}

// The default config is an argument, so it is built on every call, whether or not the asset
// supplies settings of its own.
std::shared_ptr<View::ViewConfig> JourneyTemplates::FromAsset() {
    return Engine::Assets::ReadSettings(
        View::ViewConfig::Address, "[Journey]", true, DefaultConfig(),
        [](const std::string& text) { return View::ViewConfig::FromJson(text); });
}

// Places a 520 by 160 button at the parent's bottom centre, offset 360 upwards. It also adds an
// empty child at the button's top edge, raised by the layout padding, whose anchor id marks where
// the map's clipping ends at the bottom.
std::shared_ptr<View::PlayButton> JourneyTemplates::AddPlayButton(const std::shared_ptr<GameObject>& parent) {
    using namespace Core::UI;
    auto object = TemplateShapes::Place("PlayButton", parent, {0.5f, 0.f}, {0.f, 360.f}, {520.f, 160.f});
    auto parts = TemplateParts::AddEdgedButton(object, "#3DC25B", "#2E9A47", 36.f);
    auto button = object->AddComponent<View::PlayButton>();
    // Difficulty looks on the face: green for Normal, then the danger, purple and gold tints.
    auto tint = TemplateParts::Tint(object, parts.face, {"Normal", "Hard", "SuperHard", "Bonus"},
                                    {"#3DC25B", "#FF4D6D", "#B57BFF", "#FFC83D"});
    auto container = object->AddComponent<StateViewContainer>();
    // These names must match the ones given to the tint above; a state missing from either list
    // would have no face colour tied to it.
    container->SetStates({"Normal", "Hard", "SuperHard", "Bonus"});
    container->SetViews({tint});
    button->SetStateViewContainer(container);
    auto label = TemplateParts::Label(object, "Number", {0.5f, 0.5f}, {0.f, 4.f}, {480.f, 120.f}, 56,
                                      Engine::Render::FontStyle::Bold, Engine::Scene::Color::White());
    label->SetKey(LevelNumberKey);
    button->SetLevelNumberText(label);
    // The listener is stored in a button that belongs to the same object as the PlayButton. A
    // strong pointer here would let the listener keep the component alive; with the weak one, a
    // click after its destruction does nothing.
    const std::weak_ptr<View::PlayButton> weak = button;
    parts.button->OnClick().AddListener([weak] {
        if (auto play = weak.lock()) play->OnClick();
    });
    object->AddComponent<Anchor>()->SetId("MetaPlayButton");
    // The map is drawn only above the button.
    TemplateShapes::Place("MapClipBottom", object, {0.5f, 1.f}, {0.f, LayoutAudit::Padding}, {0.f, 0.f})
        ->AddComponent<Anchor>()
        ->SetId(View::BoardClip::ClipBottomAnchor);
    return button;
}

}  // namespace Game::JourneyMeta
