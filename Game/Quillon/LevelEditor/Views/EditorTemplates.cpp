#include "Game/Quillon/LevelEditor/Views/EditorTemplates.h"

#include <memory>
#include <string>

#include "Engine/Render/ShapeTextures.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Tilemap.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Quillon/LevelEditor/Views/EditorMechanicView.h"
#include "Game/Quillon/LevelEditor/Views/LevelEditorView.h"
#include "Game/Quillon/LevelEditor/Views/LevelObjectView.h"

namespace Game::Quillon::LevelEditor {

namespace {

using Engine::Render::Rgba8;
using Engine::Render::ShapeTextures;
using Engine::Render::Sprite;
using Engine::Scene::GameObject;

constexpr int Pixels = 96;

std::shared_ptr<Sprite> Square(const char* fill, const char* rim, float rimWidth) {
    return Sprite::Create(ShapeTextures::RoundedRect(Pixels, Pixels, Pixels * 0.12f, Rgba8::FromHex(fill),
                                                     Rgba8::FromHex(rim), rimWidth),
                          static_cast<float>(Pixels));
}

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
    view->SetIconRenderer(icon);
    return root;
}

}  // namespace

void EditorTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(std::string(Root), BuildRoot);
    registry.Register(std::string(Cell), BuildCell);
    registry.Register(std::string(Mechanic), BuildMechanic);
}

}  // namespace Game::Quillon::LevelEditor
