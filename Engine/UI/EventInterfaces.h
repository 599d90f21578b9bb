/*
 * Declares the record that follows a pointer from press to release and the single-method
 * interfaces through which components receive it. One PointerEventData is passed by reference to
 * handler after handler, so what one writes into it the next one sees. Submit is the exception: it
 * comes from the selection, not from a pointer, and carries no data.
 */
#pragma once

#include <memory>

#include "Engine/Scene/Math.h"

namespace Engine::Scene {
class GameObject;
}

namespace Engine::UI {

class Graphic;

struct RaycastResult {
    std::shared_ptr<Engine::Scene::GameObject> gameObject;
    std::shared_ptr<Graphic> graphic;
    int layer = 0;
    int depth = 0;  // draw position: higher is on top
    bool IsValid() const { return gameObject != nullptr; }
};

// One pointer's state, handed to the handlers. Positions are screen pixels from the
// lower left.
struct PointerEventData {
    int pointerId = 0;
    Engine::Scene::Vec2 position;
    Engine::Scene::Vec2 pressPosition;
    // Movement since the previously processed position, not since the press; a drag measures its
    // threshold from pressPosition instead.
    Engine::Scene::Vec2 delta;
    float scrollDelta = 0.f;
    std::shared_ptr<Engine::Scene::GameObject> pointerEnter;
    std::shared_ptr<Engine::Scene::GameObject> pointerPress;
    std::shared_ptr<Engine::Scene::GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    // Stays as it was when the pointer went down, while pointerCurrentRaycast is refreshed as the
    // pointer moves and on release.
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
    // Cleared by the event system before each handler call, so a mark left by one handler does not
    // reach the next.
    bool used = false;
    void Use() { used = true; }
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
// Return or Enter while the object is selected.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

}  // namespace Engine::UI
