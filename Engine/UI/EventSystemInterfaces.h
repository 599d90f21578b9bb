#pragma once

namespace Engine::UI {

struct PointerEventData;

// Handlers the event system sends besides the pointer ones of EventInterfaces.h.

// The pointer went down over a drag handler: a chance to stop ongoing motion before a
// drag may begin.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

// The object became the event system's selection.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

// The object stopped being the selection (another press elsewhere, or a new selection).
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// Sent once per frame to the selected object while the event system is on; keyboard
// driven widgets read their keys here, so that blocked input reaches none of them.
class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected() = 0;
};

}  // namespace Engine::UI
