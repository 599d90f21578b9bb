#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Input/InputTypes.h"
#include "Engine/Scene/Math.h"
#include "Engine/UI/Elements/VisualElement.h"

namespace Engine::Render {
class Sprite;
}

namespace Engine::UI::Elements {

class StyleSheet;

// The root of one tree of elements and what belongs to the whole tree: its size, its style
// sheet, the layout, the pointer, hover, capture and focus state, and an overlay layer
// above the tree (an open dropdown's list). Knows nothing of screens: a document feeds it
// input in panel coordinates and draws what Paint gives.
class Panel {
public:
    Panel();
    ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    const std::shared_ptr<VisualElement>& Root() const { return _root; }
    // Above the root: drawn after it and picked before it.
    const std::shared_ptr<VisualElement>& Overlay() const { return _overlay; }
    Engine::Scene::Vec2 Size() const { return _size; }
    void SetSize(Engine::Scene::Vec2 size);

    void SetStyleSheet(std::shared_ptr<const StyleSheet> sheet);
    const std::shared_ptr<const StyleSheet>& GetStyleSheet() const { return _sheet; }

    // Finds the sprite a style's background image names (an asset address); none by default.
    using ImageResolver = std::function<std::shared_ptr<Engine::Render::Sprite>(const std::string& address)>;
    void SetImageResolver(ImageResolver resolver) { _images = std::move(resolver); }
    std::shared_ptr<Engine::Render::Sprite> ResolveImage(const std::string& address) const {
        return _images && !address.empty() ? _images(address) : nullptr;
    }

    // Restyles and lays out what changed; reading bounds calls it.
    void Layout();
    void MarkDirty() { _dirty = true; }
    bool Dirty() const { return _dirty; }

    // The topmost element under a point that takes pointer events; null when none.
    VisualElement* Pick(Engine::Scene::Vec2 point);

    // Input, in panel coordinates. Each answers whether an element took it.
    bool PointerDown(int pointerId, int button, Engine::Scene::Vec2 position);
    bool PointerMove(int pointerId, Engine::Scene::Vec2 position);
    bool PointerUp(int pointerId, int button, Engine::Scene::Vec2 position);
    bool Wheel(Engine::Scene::Vec2 position, Engine::Scene::Vec2 delta);
    bool KeyDown(Engine::Input::Key key);
    bool TextInput(const std::u32string& text);

    VisualElement* Focused() const { return _focused.lock().get(); }
    void Focus(VisualElement* element);
    void Blur();
    // Whether a text or number field has keyboard focus (hotkeys stand aside then).
    bool FocusedTextField() const;

    void CapturePointer(VisualElement* element, int pointerId);
    void ReleasePointer(VisualElement* element, int pointerId);
    VisualElement* Capturing(int pointerId) const;

    // Called by elements leaving the tree: drops the hover, capture and focus they held.
    void Forget(VisualElement* element);

private:
    static VisualElement* PickIn(VisualElement& element, Engine::Scene::Vec2 point);
    void Restyle(VisualElement& element);
    void SetHover(VisualElement* element);
    bool Dispatchable(VisualElement* target) const;

    std::shared_ptr<VisualElement> _root;
    std::shared_ptr<VisualElement> _overlay;
    std::shared_ptr<const StyleSheet> _sheet;
    ImageResolver _images;
    Engine::Scene::Vec2 _size{1080.f, 1920.f};
    bool _dirty = true;
    bool _layingOut = false;
    std::weak_ptr<VisualElement> _focused;
    std::vector<std::weak_ptr<VisualElement>> _hovered;
    std::map<int, std::weak_ptr<VisualElement>> _capture;
    std::map<int, std::weak_ptr<VisualElement>> _pressed;
    Engine::Scene::Vec2 _lastPointer{-1.f, -1.f};
};

// Sends events through the path root → target → root, logging what a callback throws.
class Dispatcher {
public:
    static void Dispatch(EventBase& event, VisualElement& target);

private:
    static void RunCallbacks(EventBase& event, VisualElement& element, bool trickle);
};

}  // namespace Engine::UI::Elements
