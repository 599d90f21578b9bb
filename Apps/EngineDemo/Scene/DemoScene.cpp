/*
 * Builds the demo's scene in code: a tile board with a piece on it in world space, and a canvas
 * with labels and a button over it. Build defines the sorting layers first, since the board's
 * renderers refer to them by name, then makes the board and the canvas. The DemoScene it returns
 * holds just the button and the counter label. Clicks flow from the button's listener into the
 * scene's count and from there into the label's text.
 */
#include "Apps/EngineDemo/Scene/DemoScene.h"

#include <fmt/format.h>

#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ShapeTextures.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Tilemap.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

using Engine::Render::Rgba8;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

namespace {

Color FromHex(const char* hex) {
    return Engine::Render::ColorFromHex(hex);
}

// The handles made here are local and nothing is returned, so DemoScene has no access to the
// board's objects.
void BuildBoard() {
    // 1 world unit = one board cell; the camera shows 16 cells of height.
    auto cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition({0.f, 0.f, -10.f});
    auto camera = cameraObject->AddComponent<Engine::Render::Camera>();
    // The size is half the visible height: 8 units up and 8 down. In a 540 by 960 window one unit
    // is 60 pixels, and the view is 9 units wide.
    camera->SetOrthographicSize(8.f);
    camera->SetBackgroundColor(FromHex("#2B2D6E"));

    auto background = GameObject::Create("Background")->AddComponent<Engine::Render::MeshRenderer>();
    background->SetSortingLayerName("Background");
    Color top = FromHex("#2B2D6E"), bottom = FromHex("#4B3F9E");
    // A 20 by 20 quad, larger than the 9 by 16 view, cut into two triangles. The first two
    // vertices are the lower corners, so the colour runs from bottom to top as a gradient.
    background->SetMesh({{{-10.f, -10.f, 0.f}, {10.f, -10.f, 0.f}, {10.f, 10.f, 0.f}, {-10.f, 10.f, 0.f}},
                         {bottom, bottom, top, top},
                         {},
                         {0, 1, 2, 0, 2, 3}});

    auto grid = GameObject::Create("Grid");
    // The grid's origin is the lower left corner of cell (0, 0). Six cells from x = -3 reach x =
    // 3, which centres the board sideways, and from y = -4 they reach y = 2.
    grid->GetTransform()->SetPosition({-3.f, -4.f, 0.f});
    grid->AddComponent<Engine::Render::Grid>();
    auto board = GameObject::Create("Board", grid)->AddComponent<Engine::Render::Tilemap>();
    board->SetSortingLayerName("Board");
    auto floor = std::make_shared<Engine::Render::Tile>();
    // The texture is 96 pixels wide at 104 to the unit, about 0.92 of a cell, which leaves a thin
    // gap between neighbouring tiles.
    floor->sprite = Engine::Render::Sprite::Create(
        Engine::Render::ShapeTextures::RoundedRect(96, 96, 11.5f, Rgba8::FromHex("#E9ECF5"),
                                                   Rgba8::FromHex("#C9CEE0"), 4.f),
        {0.f, 0.f, 96.f, 96.f}, {0.5f, 0.5f}, 104.f);
    // A copy of the floor tile with another tint. The colour multiplies the sprite's own, so the
    // rounded shape and border remain.
    auto cleaned = std::make_shared<Engine::Render::Tile>(*floor);
    cleaned->color = FromHex("#6EE7C8");
    // Cells 0 to 3 of row 2 are the cleaned ones, a strip that ends under the piece; the other 32
    // are floor.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) board->SetTile({x, y, 0}, (y == 2 && x < 4) ? cleaned : floor);

    auto piece = GameObject::Create("Piece")->AddComponent<Engine::Render::SpriteRenderer>();
    piece->SetSortingLayerName("Mechanics");
    piece->SetSprite(
        Engine::Render::Sprite::Create(Engine::Render::ShapeTextures::Circle(128, Rgba8::FromHex("#FFD23F"),
                                                                             Rgba8::FromHex("#E0A800"), 10.f),
                                       160.f));
    // The centre of cell (3, 2) is (-3 + 3.5, -4 + 2.5) = (0.5, -1.5) in world units.
    piece->GetTransform()->SetPosition(board->GetCellCenterWorld({3, 2, 0}));
}

// Makes a bold, white, centred label. Both anchors are the same point, so the box is the label's
// full size and the position is an offset from that point, in reference units.
std::shared_ptr<Engine::UI::Text> Label(const std::shared_ptr<GameObject>& parent, const char* name,
                                        std::string text, int size, Vec2 anchor, Vec2 position, Vec2 box) {
    auto object = GameObject::CreateUI(name, parent);
    auto rect = object->GetRectTransform();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(box);
    auto label = object->AddComponent<Engine::UI::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(size);
    label->SetFontStyle(Engine::Render::FontStyle::Bold);
    label->SetColor(Color::White());
    label->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    // Labels take no pointer hits, so a press on the button's caption reaches the button under it.
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace

std::shared_ptr<DemoScene> DemoScene::Build() {
    // Layers are listed from back to front: "Mechanics" after "Board" puts the piece over the
    // tiles.
    Engine::Render::SortingLayers::Define({"Background", "Default", "Board", "Mechanics", "UI"});
    auto demo = std::make_shared<DemoScene>();
    BuildBoard();

    auto canvasObject = GameObject::CreateUI("Canvas");
    canvasObject->AddComponent<Engine::UI::Canvas>();
    // Positions and sizes on the canvas are in a 1080 by 1920 space; a 540 by 960 window shows
    // them at half size.
    canvasObject->AddComponent<Engine::UI::CanvasScaler>()->SetReferenceResolution({1080.f, 1920.f});

    Label(canvasObject, "Title", "Cleaner", 72, {0.5f, 1.f}, {0.f, -160.f}, {900.f, 120.f})
        ->SetOutline(FromHex("#1E1F4A"), 4.f);
    demo->counter =
        Label(canvasObject, "Counter", "Clicks: 0", 44, {0.5f, 1.f}, {0.f, -280.f}, {900.f, 80.f});

    auto buttonObject = GameObject::CreateUI("PlayButton", canvasObject);
    auto rect = buttonObject->GetRectTransform();
    // Anchored to the middle of the bottom edge, the button's centre is 260 units up, or 130
    // pixels in a 540 by 960 window.
    rect->SetAnchorMin({0.5f, 0.f});
    rect->SetAnchorMax({0.5f, 0.f});
    rect->SetAnchoredPosition({0.f, 260.f});
    rect->SetSizeDelta({560.f, 128.f});
    auto edge = buttonObject->AddComponent<Engine::UI::Image>();
    edge->SetColor(FromHex("#2E9A47"));
    edge->SetCornerRadius(28.f);
    auto face = GameObject::CreateUI("Face", buttonObject);
    auto faceRect = face->GetRectTransform();
    faceRect->SetAnchorMin({0.f, 0.f});
    faceRect->SetAnchorMax({1.f, 1.f});
    // With the anchors stretched over the parent, the size is a difference: the face is 128 - 6 =
    // 122 units high. Moved up by 3, it meets the button's top and leaves a 6-unit strip of the
    // darker edge showing below.
    faceRect->SetSizeDelta({0.f, -6.f});
    faceRect->SetAnchoredPosition({0.f, 3.f});
    auto faceImage = face->AddComponent<Engine::UI::Image>();
    faceImage->SetColor(FromHex("#3DC25B"));
    faceImage->SetCornerRadius(28.f);
    // The face covers nearly all of the button, so it must let presses through to the image on the
    // button's own object.
    faceImage->SetRaycastTarget(false);
    auto caption = Label(buttonObject, "Caption", "Play", 56, {0.5f, 0.5f}, {0.f, 0.f}, {560.f, 128.f});
    (void)caption;

    demo->button = buttonObject->AddComponent<Engine::UI::Button>();
    // The scene owns the button and the button owns this listener, so a strong pointer here would
    // form a cycle that never frees either. A click after the scene is gone does nothing.
    std::weak_ptr<DemoScene> weak = demo;
    demo->button->OnClick().AddListener([weak] {
        if (auto self = weak.lock()) {
            ++self->clicks;
            self->counter->SetText(fmt::format("Clicks: {}", self->clicks));
        }
    });
    return demo;
}
