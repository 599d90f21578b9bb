/*
 * Builds the editor board's object trees in code and registers their builder functions by name. A
 * builder makes a root object, puts the view component on it, hangs sprite children below and
 * hands the view the parts it will change later. The sprites are function-local statics: made on a
 * builder's first run and shared by all its later trees, so changing one in place would show in
 * each of them. Icons that depend on the placed mechanic are left empty here and filled in by
 * EditorViewManager.
 */
#include "Game/Quillon/LevelEditor/Views/EditorTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/StateViews/StateViewSpriteColor.h"
#include "Engine/Render/ShapeTextures.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Tilemap.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Game/Quillon/LevelEditor/Views/EditorMechanicView.h"
#include "Game/Quillon/LevelEditor/Views/LevelEditorView.h"
#include "Game/Quillon/LevelEditor/Views/LevelObjectView.h"
#include "Game/Quillon/LevelEditor/Views/MechanicEditorViews.h"

namespace Game::Quillon::LevelEditor {

namespace {

using Engine::Render::Rgba8;
using Engine::Render::ShapeTextures;
using Engine::Render::Sprite;
using Engine::Scene::GameObject;

// Side of every texture in pixels. Square and Shape both derive the sprite's density from it, so
// changing it alters sharpness but not size on the board; the rim widths are in pixels and would
// look thinner or thicker.
constexpr int Pixels = 96;

// Using Pixels as the pixels per unit makes the sprite exactly one world unit wide. The corner
// radius is 12% of the side, 11.52 pixels of 96.
std::shared_ptr<Sprite> Square(const char* fill, const char* rim, float rimWidth) {
    return Sprite::Create(ShapeTextures::RoundedRect(Pixels, Pixels, Pixels * 0.12f, Rgba8::FromHex(fill),
                                                     Rgba8::FromHex(rim), rimWidth),
                          static_cast<float>(Pixels));
}

// The grid and the tinted cell are children of the cursor object, so moving the cursor moves both.
// That object is what SetSelectorPosition moves through the root view's CellView().
std::shared_ptr<GameObject> BuildRoot() {
    auto root = GameObject::Create("LevelEditorView");
    auto view = root->AddComponent<LevelEditorView>();
    auto cursorObject = GameObject::Create("Cursor", root);
    auto cursor = cursorObject->AddComponent<CursorView>();
    auto grid = GameObject::Create("Grid", cursorObject)->AddComponent<Engine::Render::Grid>();
    auto cell = GameObject::Create("Cell", cursorObject)->AddComponent<Engine::Render::SpriteRenderer>();
    static const auto tint = Square("#FFFFFF", "#FFFFFF", 0.f);
    cell->SetSprite(tint);
    cursor->SetGrid(grid);
    cursor->SetCellRenderer(cell);
    cursor->SetColor(Engine::Scene::Color{1.f, 1.f, 1.f, 0.35f});
    view->SetCellView(cursor);
    return root;
}

// CellView sits on the root object because SpawnObjectView looks for the view on the instance
// itself and binds a cell model only to a CellView. The floor's order of 0 keeps it below the
// mechanics, which start at 9.
std::shared_ptr<GameObject> BuildCell() {
    auto root = GameObject::Create("Cell");
    root->AddComponent<CellView>();
    auto background = GameObject::Create("Background", root)->AddComponent<Engine::Render::SpriteRenderer>();
    static const auto floor = Square("#E9ECF5", "#C9CEE0", 4.f);
    background->SetSprite(floor);
    background->SetSortingOrder(EditorTemplates::CellOrder);
    return root;
}

std::shared_ptr<GameObject> BuildMechanic() {
    auto root = GameObject::Create("Mechanic");
    auto view = root->AddComponent<SimpleEditorMechanicView>();
    auto icon = GameObject::Create("Icon", root)->AddComponent<Engine::Render::SpriteRenderer>();
    icon->SetSortingOrder(EditorTemplates::MechanicOrder);
    // The renderer has no sprite yet. SpawnMechanicView sends the icon through SetMechanicIcon,
    // which would drop it if the renderer were not handed over here.
    view->SetIconRenderer(icon);
    return root;
}

// Adds a child object with one sprite renderer. The sprite may be null for a part whose image is
// chosen later, and the returned renderer gives the caller access to the new object.
std::shared_ptr<Engine::Render::SpriteRenderer> Part(const std::shared_ptr<GameObject>& parent,
                                                     const char* name, std::shared_ptr<Sprite> sprite,
                                                     int order) {
    auto renderer = GameObject::Create(name, parent)->AddComponent<Engine::Render::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingOrder(order);
    return renderer;
}

// Density is Pixels divided by the wanted size: 0.6 gives 160 pixels per unit, so 96 pixels span
// 0.6 units. The texture has to be Pixels wide for this to hold, and worldSize must not be zero.
std::shared_ptr<Sprite> Shape(std::shared_ptr<Engine::Render::Texture> texture, float worldSize) {
    return Sprite::Create(std::move(texture), static_cast<float>(Pixels) / worldSize);
}

std::shared_ptr<GameObject> BuildAdPlaceLock() {
    auto root = GameObject::Create("AdPlaceLock");
    auto view = root->AddComponent<AdPlaceLockEditorMechanicView>();
    static const auto veil = Square("#1E1F4A", "#FFC83D", 6.f);
    static const auto ad =
        Shape(ShapeTextures::Star(Pixels, Rgba8::FromHex("#FFC83D"), Rgba8::FromHex("#C9961F"), 6.f), 0.6f);
    // The veil gets order 9 and the star 11, which leaves 10 between them for another mechanic's
    // icon on the same cell.
    view->SetParts(Part(root, "Background", veil, EditorTemplates::MechanicOrder - 1),
                   Part(root, "AdIcon", ad, EditorTemplates::MechanicOrder + 1));
    return root;
}

std::shared_ptr<GameObject> BuildDecoration() {
    auto root = GameObject::Create("Decoration");
    auto view = root->AddComponent<DecorationEditorMechanicView>();
    // No sprite here, as the image depends on the decoration's type; SpawnMechanicView supplies it
    // through RefreshIcon.
    view->SetBackground(Part(root, "Background", nullptr, EditorTemplates::MechanicOrder));
    return root;
}

std::shared_ptr<GameObject> BuildPlayer() {
    auto root = GameObject::Create("Player");
    auto view = root->AddComponent<PlayerMechanicEditorView>();
    static const auto body =
        Shape(ShapeTextures::Circle(Pixels, Rgba8::FromHex("#FFD23F"), Rgba8::FromHex("#E0A800"), 8.f), 0.8f);
    static const auto arrow = Shape(
        ShapeTextures::Diamond(Pixels, Rgba8::FromHex("#2B2D6E"), Rgba8::FromHex("#FFFFFF"), 6.f), 0.3f);
    // The transparent fill leaves only a ring, so the body stays visible through the marker.
    static const auto wait =
        Shape(ShapeTextures::Circle(Pixels, Rgba8{0, 0, 0, 0}, Rgba8::FromHex("#2B2D6E"), 14.f), 0.4f);
    Part(root, "Body", body, EditorTemplates::MechanicOrder);
    // The marker turns with its holder, so its arrow sits towards the direction.
    auto direction = GameObject::Create("Direction", root);
    // The arrow's centre lies 0.28 from the middle, within the body's radius of 0.4. Order 11
    // draws it over the body at 10.
    Part(direction, "Arrow", arrow, EditorTemplates::MechanicOrder + 1)
        ->GetTransform()
        ->SetLocalPosition({0.f, 0.28f, 0.f});
    auto noMove = Part(root, "NoMove", wait, EditorTemplates::MechanicOrder + 1)->GetGameObject();
    view->SetMarkers(direction->GetTransform(), noMove);
    return root;
}

std::shared_ptr<GameObject> BuildTeleport() {
    auto root = GameObject::Create("Teleport");
    auto view = root->AddComponent<TeleportEditorMechanicView>();
    static const auto ring = Shape(
        ShapeTextures::Circle(Pixels, Rgba8::FromHex("#FFFFFF"), Rgba8::FromHex("#2B2D6E"), 10.f), 0.8f);
    auto look = Part(root, "Portal", ring, EditorTemplates::MechanicOrder);
    // Each group in a colour of its own.
    const std::vector<std::string> groups{"Group1", "Group2", "Group3"};
    // Paired with the groups by index: the loop reads tints[i] for each group, so a new group
    // needs a colour here too or the read runs past the array.
    const Engine::Scene::Color tints[] = {
        {0.3f, 0.66f, 1.f, 1.f}, {1.f, 0.36f, 0.36f, 1.f}, {0.49f, 0.85f, 0.34f, 1.f}};
    auto tint = look->GetGameObject()->AddComponent<Core::UI::StateViewSpriteColor>();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        Core::UI::StateViewSpriteColorData data;
        data.SetStates({groups[i]});
        data.Color = tints[i];
        tint->Data().push_back(data);
    }
    // The default entry names no state and reuses the first group's colour.
    Core::UI::StateViewSpriteColorData fallback;
    fallback.Color = tints[0];
    tint->SetDefault(fallback);
    auto states = root->AddComponent<Core::UI::StateViewContainer>();
    states->SetStates(groups);
    states->SetViews({tint});
    view->SetStates(states);
    return root;
}

}  // namespace

// Initialize asks the registry for the root view by name, so this has to run before it for these
// trees to be found. Registering again does not redraw the sprites, since the builders keep
// theirs.
void EditorTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(std::string(Root), BuildRoot);
    registry.Register(std::string(Cell), BuildCell);
    registry.Register(std::string(Mechanic), BuildMechanic);
    registry.Register(std::string(AdPlaceLock), BuildAdPlaceLock);
    registry.Register(std::string(Decoration), BuildDecoration);
    registry.Register(std::string(Player), BuildPlayer);
    registry.Register(std::string(Teleport), BuildTeleport);
}

}  // namespace Game::Quillon::LevelEditor
