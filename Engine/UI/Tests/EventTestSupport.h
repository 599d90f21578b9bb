/*
 * Gives UI tests a fixture that feeds input to the real input, event and UI singletons, and a
 * component that records the pointer events it receives. Input is only queued when fed; a loop
 * step is what delivers it, so most helpers pair the two. Tests build their objects under the
 * fixture's canvas, step once to lay them out, then send input and read the recorder or their own
 * listeners.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventInterfaces.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UISystem.h"

namespace Engine::UI::Testing {

using Engine::Input::InputEvent;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

// A clean loop, scene, input and UI per test, a 540×960 screen and a pixel-sized canvas,
// with helpers that feed the mouse one frame at a time.
class UiTest : public ::testing::Test {
protected:
    // Runs before SetUp, so a test starts from clean singletons even if an earlier one left
    // something in them. The loop is a member and therefore already exists at this point.
    UiTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Input::Input::Instance().Reset();
        EventSystem::Current().Reset();
        UISystem::Instance().Reset();
        Engine::Render::Screen::SetSize(540, 960);
    }
    // A derived fixture that overrides this has to call it first, since the canvas and the hookup
    // to the loop are made here.
    void SetUp() override {
        Engine::Input::Input::Instance().AttachToLoop();
        UISystem::Instance().Attach();
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        // With a constant pixel size one canvas unit is one screen pixel, so rects and pointer
        // positions can share the same numbers.
        canvas->AddComponent<CanvasScaler>()->SetScaleMode(ScaleMode::ConstantPixelSize);
    }
    // The scene goes first, while the input, event and UI systems are still in place. The loop
    // outlives all of this, as members are destroyed only after TearDown.
    void TearDown() override {
        Engine::Scene::SceneManager::Instance().Reset();
        EventSystem::Current().Reset();
        UISystem::Instance().Reset();
        Engine::Input::Input::Instance().Reset();
        Engine::Render::Screen::Reset();
    }

    // A child whose rect covers the given screen pixels (lower left x, y; width, height).
    static std::shared_ptr<GameObject> MakeRect(const std::string& name,
                                                const std::shared_ptr<GameObject>& parent, float x, float y,
                                                float width, float height) {
        auto object = GameObject::CreateUI(name, parent);
        auto rect = object->GetRectTransform();
        // With both anchors and the pivot at the lower left, the position is the offset from the
        // parent's lower left corner and the size delta is the full size. For a nested rect, x and
        // y therefore count from the parent, not from the screen.
        rect->SetAnchorMin({0.f, 0.f});
        rect->SetAnchorMax({0.f, 0.f});
        rect->SetPivot({0.f, 0.f});
        rect->SetSizeDelta({width, height});
        rect->SetAnchoredPosition({x, y});
        return object;
    }

    // Only queues the event. Nothing reacts until the next loop step, so several events fed in a
    // row arrive in one frame.
    void Feed(const InputEvent& event) { Engine::Input::Input::Instance().Enqueue(event); }
    void Press(float x, float y) {
        Feed(InputEvent::MousePress(x, y));
        loop.Step();
    }
    void MoveTo(float x, float y) {
        Feed(InputEvent::MouseMoveTo(x, y));
        loop.Step();
    }
    void Release(float x, float y) {
        Feed(InputEvent::MouseRelease(x, y));
        loop.Step();
    }
    // Takes two frames, one for the press and one for the release.
    void Tap(float x, float y) {
        Press(x, y);
        Release(x, y);
    }
    // A press, moves in `steps` equal frames, and a release at the end point.
    void Drag(Vec2 from, Vec2 to, int steps = 4) {
        Press(from.x, from.y);
        // From (150, 450) to (150, 490) in 4 steps, y goes 460, 470, 480, 490. The last t is
        // exactly 1, so the pointer ends on the target. With zero steps there is no move at all,
        // only the release.
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            MoveTo(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        }
        Release(to.x, to.y);
    }
    void PressKey(Engine::Input::Key key) {
        Feed(InputEvent::KeyPress(key));
        loop.Step();
        // The release is left in the queue and is handled in the next step, so the key still
        // counts as down when this returns.
        Feed(InputEvent::KeyRelease(key));
    }
    // Sends one text event per character, all in the same frame.
    void Type(const std::u32string& text) {
        for (char32_t c : text) {
            InputEvent event = InputEvent::Make(InputEvent::Kind::Text);
            event.character = c;
            Feed(event);
        }
        loop.Step();
    }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<GameObject> canvas;
};

// Records the pointer events it gets, with the positions of the last one.
class EventRecorder : public Engine::Scene::Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler,
                      public IScrollHandler {
public:
    // Plain values only: the event's object pointers would keep this very object alive.
    struct Seen {
        Vec2 position, pressPosition, delta;
        float scrollDelta = 0.f;
        bool dragging = false;
    };
    std::vector<std::string> events;
    // Overwritten by each event, so after a finished drag it holds the values of the end event.
    Seen last;

    void OnPointerDown(PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(PointerEventData& d) override { Note("up", d); }
    void OnPointerClick(PointerEventData& d) override { Note("click", d); }
    void OnBeginDrag(PointerEventData& d) override { Note("begin", d); }
    void OnDrag(PointerEventData& d) override { Note("drag", d); }
    void OnEndDrag(PointerEventData& d) override { Note("end", d); }
    void OnScroll(PointerEventData& d) override { Note("scroll", d); }

    // The events without repeated drags, e.g. "down begin drag up end".
    std::string Summary() const {
        std::string out;
        for (std::size_t i = 0; i < events.size(); ++i) {
            // Only a drag directly after another drag is dropped, so "drag, drag, up" becomes
            // "drag up". The test for i > 0 must come first, as events[i - 1] would otherwise read
            // before the start.
            if (i > 0 && events[i] == "drag" && events[i - 1] == "drag") continue;
            if (!out.empty()) out += ' ';
            out += events[i];
        }
        return out;
    }

private:
    void Note(const char* what, const PointerEventData& d) {
        events.push_back(what);
        // The braces fill Seen in the order its fields are declared. The first three have the same
        // type, so reordering them would swap values without a compile error.
        last = {d.position, d.pressPosition, d.delta, d.scrollDelta, d.dragging};
    }
};

}  // namespace Engine::UI::Testing
