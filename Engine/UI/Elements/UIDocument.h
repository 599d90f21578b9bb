#pragma once

#include <memory>
#include <string>

#include "Engine/Runtime/MainLoop.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"
#include "Engine/UI/Elements/Panel.h"

namespace Engine::Render {
class Camera;
}
namespace Engine::UI {
class Canvas;
}

namespace Engine::UI::Elements {

class StyleSheet;
class DocumentGraphic;

// A panel of elements on a scene object, sized to the screen (in units of a 1080 x 1920
// reference) and drawn among the canvases at the sorting layer and order it is given, so
// a higher canvas (the overlay layer) stays on top and takes presses first. Where an
// element is picked the document takes the press: the canvas UI below and the board never
// see it. Input is read from the frame's input state before the canvas event system runs.
class UIDocument : public Engine::Scene::Component {
public:
    static constexpr int InputOrder = -51;  // before the canvas event system's tick

    // A new object with a document drawn at that layer and order.
    static std::shared_ptr<UIDocument> Create(
        const std::string& name, int sortingOrder, const std::string& sortingLayer = "Default",
        const std::shared_ptr<Engine::Scene::GameObject>& parent = nullptr);

    Panel& GetPanel() { return _panel; }
    VisualElement& RootVisualElement() { return *_panel.Root(); }
    void SetStyleSheet(std::shared_ptr<const StyleSheet> sheet) { _panel.SetStyleSheet(std::move(sheet)); }
    void SetSortingOrder(int order);
    int SortingOrder() const;
    std::shared_ptr<Engine::UI::Canvas> GetCanvas() const { return _canvas.lock(); }

    // Panel coordinates of a screen point (pixels from the lower left), and of a world
    // point seen through a camera.
    Engine::Scene::Vec2 ScreenToPanel(Engine::Scene::Vec2 screen) const;
    Engine::Scene::Vec2 WorldToPanel(const Engine::Render::Camera& camera, Engine::Scene::Vec3 world) const;
    // Whether a pointer at that screen point would be taken by this document (an element
    // is picked there and no canvas above it covers the point).
    bool TakesPointerAt(Engine::Scene::Vec2 screen);

    // Reads this frame's input (the loop calls it).
    void ProcessInput();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class DocumentGraphic;
    float Scale() const;
    void SyncSize();

    Panel _panel;
    // Weak: a component's pointer shares its object, and these live on this very object
    // and its child.
    std::weak_ptr<Engine::UI::Canvas> _canvas;
    std::weak_ptr<DocumentGraphic> _graphic;
    Engine::Runtime::Subscription _input;
    Engine::Scene::Vec2 _lastMouse{-1.f, -1.f};
};

}  // namespace Engine::UI::Elements
