/*
 * Puts a Panel on a scene canvas and feeds it the frame's mouse, wheel and key input. Create
 * builds two objects: one with the canvas and the UIDocument, and a child stretched over it with
 * the DocumentGraphic that paints the panel and answers canvas hits. The panel measures y
 * downwards from the top in reference units, while screen and canvas measure it upwards, so
 * drawing, hit tests and input each flip y. Size and pointer conversion share Scale(), and
 * SyncSize runs before the panel is painted or given input.
 */
#include "Engine/UI/Elements/UIDocument.h"

#include <array>

#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Elements/Painter.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UISystem.h"

namespace Engine::UI::Elements {

using Engine::Scene::Rect;
using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

// Draws the document's panel on its canvas and answers the canvas hits where an element
// is picked.
class DocumentGraphic : public Engine::UI::Graphic {
public:
    // A plain pointer that does not keep the document alive. UIDocument::OnDestroy sets it to
    // null, and Populate and HitTest then do nothing.
    void SetDocument(UIDocument* document) { _document = document; }

    void Populate(Engine::Render::DrawList& list, float alpha, float) override {
        if (!_document) return;
        _document->SyncSize();
        auto& panel = _document->_panel;
        panel.Layout();
        // The painter is reused between frames, so it has to be emptied or old quads would be
        // drawn again. The overlay is painted after the root and so lands on top of it.
        _painter.Clear();
        panel.Root()->Paint(_painter);
        panel.Overlay()->Paint(_painter);
        Rect local = GetRectTransform()->GetRect();
        for (const auto& quad : _painter.Quads()) {
            float x0 = local.x + quad.rect.x, x1 = x0 + quad.rect.width;
            // Turns the panel's downward y into the canvas's upward y. With YMax at 0, a quad at y
            // 100 and 50 high has its top at -100 and its bottom at -150.
            float top = local.YMax() - quad.rect.y, bottom = top - quad.rect.height;
            Vec3 corners[4] = {{x0, bottom, 0.f}, {x1, bottom, 0.f}, {x1, top, 0.f}, {x0, top, 0.f}};
            auto color = quad.color;
            // The canvas alpha multiplies the quad's own, and the cast drops the fraction: 255 at
            // alpha 0.5 becomes 127.
            color.a = static_cast<std::uint8_t>(static_cast<float>(color.a) * alpha);
            list.AddQuad(quad.texture, corners, color, quad.uv);
        }
    }
    // Undoes Populate's flip to get panel coordinates. False where no element is picked leaves the
    // point to whatever lies below.
    bool HitTest(Vec2 local) const override {
        if (!_document) return false;
        Rect r = GetRectTransform()->GetRect();
        return _document->_panel.Pick({local.x - r.x, r.YMax() - local.y}) != nullptr;
    }
    const Painter& LastPaint() const { return _painter; }

private:
    UIDocument* _document = nullptr;
    Painter _painter;
};

std::shared_ptr<UIDocument> UIDocument::Create(const std::string& name, int sortingOrder,
                                               const std::string& sortingLayer,
                                               const std::shared_ptr<Engine::Scene::GameObject>& parent) {
    auto object = Engine::Scene::GameObject::CreateUI(name, parent);
    auto canvas = object->AddComponent<Engine::UI::Canvas>();
    canvas->SetSortingLayerName(sortingLayer);
    canvas->SetSortingOrder(sortingOrder);
    object->AddComponent<Engine::UI::CanvasScaler>()->SetReferenceResolution({1080.f, 1920.f});
    auto surface = Engine::Scene::GameObject::CreateUI(name + " Panel", object);
    auto rect = surface->GetRectTransform();
    // Anchors at both corners with no size delta make the surface follow the canvas size; the
    // pivot is its top left corner, where the panel has its origin.
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    rect->SetPivot({0.f, 1.f});
    auto graphic = surface->AddComponent<DocumentGraphic>();
    auto document = object->AddComponent<UIDocument>();
    document->_canvas = canvas;
    document->_graphic = graphic;
    graphic->SetDocument(document.get());
    document->SyncSize();
    return document;
}

void UIDocument::SetSortingOrder(int order) {
    if (auto canvas = _canvas.lock()) canvas->SetSortingOrder(order);
}

int UIDocument::SortingOrder() const {
    auto canvas = _canvas.lock();
    return canvas ? canvas->SortingOrder() : 0;
}

// The reference size must stay the same as the one Create gives the CanvasScaler, or the panel's
// units would no longer fit the canvas it is drawn on.
float UIDocument::Scale() const {
    // The scaler's rule, so that the size is right before the canvas was first placed.
    return Engine::UI::CanvasScaler::ComputeScale({static_cast<float>(Engine::Render::Screen::Width()),
                                                   static_cast<float>(Engine::Render::Screen::Height())},
                                                  {1080.f, 1920.f},
                                                  Engine::UI::ScreenMatchMode::MatchWidthOrHeight, 0.f);
}

void UIDocument::SyncSize() {
    float s = Scale();
    _panel.SetSize({static_cast<float>(Engine::Render::Screen::Width()) / s,
                    static_cast<float>(Engine::Render::Screen::Height()) / s});
}

// At scale 0.5 on a screen 960 pixels high, the point (100, 900) becomes (200, 120): the height is
// flipped first, then both are divided.
Vec2 UIDocument::ScreenToPanel(Vec2 screen) const {
    float s = Scale();
    return {screen.x / s, (static_cast<float>(Engine::Render::Screen::Height()) - screen.y) / s};
}

Vec2 UIDocument::WorldToPanel(const Engine::Render::Camera& camera, Vec3 world) const {
    Vec3 screen = camera.WorldToScreenPoint(world);
    return ScreenToPanel({screen.x, screen.y});
}

bool UIDocument::TakesPointerAt(Vec2 screen) {
    SyncSize();
    // The document's own pick comes first, so the raycast over the canvases is skipped when no
    // element is there.
    if (!_panel.Pick(ScreenToPanel(screen))) return false;
    // A canvas above the document (the overlay layer) covers the point first.
    auto hit = Engine::UI::UISystem::Instance().Raycast(screen);
    return !hit.IsValid() || hit.graphic == _graphic.lock();
}

void UIDocument::OnEnable() {
    // The callback holds a plain this, so the subscription must end with the component's enabled
    // time; OnDisable resets it.
    _input = Engine::Runtime::MainLoop::Instance().Subscribe(
        Engine::Runtime::Phase::Tick, [this] { ProcessInput(); }, InputOrder);
}

void UIDocument::OnDisable() {
    _input.Reset();
    _panel.Blur();
}

void UIDocument::OnDestroy() {
    if (auto graphic = _graphic.lock()) graphic->SetDocument(nullptr);
}

void UIDocument::ProcessInput() {
    using Engine::Input::Key;
    auto& input = Engine::Input::Input::Instance();
    SyncSize();
    // Handlers run by the panel may drop the last outside reference to this document; this one
    // keeps it alive until the function ends.
    auto keep = SharedFromThis<UIDocument>();
    auto mouse = input.MousePosition();
    Vec2 screen{mouse.x, mouse.y};
    Vec2 at = ScreenToPanel(screen);
    // A resting mouse sends no moves. The comparison is in panel units, so a change of screen size
    // can also count as a move.
    if (at != _lastMouse) {
        _lastMouse = at;
        // A captured pointer keeps getting moves outside the elements or under another canvas, so
        // a drag is not cut off there.
        if (_panel.Capturing(0) || TakesPointerAt(screen))
            _panel.PointerMove(0, at);
        else
            _panel.PointerMove(0, {-1.f, -1.f});  // off every element: the hover ends
    }
    for (int button = 0; button < 3; ++button) {
        if (input.GetMouseButtonDown(button)) {
            if (_panel.Capturing(0) || TakesPointerAt(screen))
                _panel.PointerDown(0, button, at);
            else
                _panel.Blur();  // a press elsewhere, the board or another canvas
        }
        // Sent without a pick, so a press that began on an element ends even when the release is
        // elsewhere. Down is handled before up, so a click within one frame arrives in order.
        if (input.GetMouseButtonUp(button)) _panel.PointerUp(0, button, at);
    }
    // The vertical delta changes sign because panel y grows downwards.
    if ((input.ScrollDeltaY() != 0.f || input.ScrollDeltaX() != 0.f) && TakesPointerAt(screen))
        _panel.Wheel(at, {input.ScrollDeltaX(), -input.ScrollDeltaY()});
    // Read after the pointer events, so an element focused by this frame's press already gets this
    // frame's keys and text.
    if (_panel.Focused()) {
        static constexpr std::array keys = {Key::Backspace, Key::Delete,    Key::LeftArrow, Key::RightArrow,
                                            Key::UpArrow,   Key::DownArrow, Key::Home,      Key::End,
                                            Key::Return,    Key::Escape};
        for (Key key : keys)
            if (input.GetKeyDown(key)) _panel.KeyDown(key);
        if (!input.TypedText().empty()) _panel.TextInput(input.TypedText());
    }
}

}  // namespace Engine::UI::Elements
