/*
 * Hosts the panel of the window tests and turns clicks and drags into pointer events.
 */
#pragma once

#include <string>

#include "Engine/Testing/TestPaths.h"
#include "Engine/UI/Elements/Panel.h"
#include "Engine/UI/Elements/StyleSheet.h"

// A 1000 x 800 panel styled by the kit's shipped sheet, with a press helper.
struct KitPage {
    Engine::UI::Elements::Panel panel;
    KitPage() {
        panel.SetSize({1000.f, 800.f});
        panel.SetStyleSheet(Engine::UI::Elements::StyleSheet::LoadFile(std::string(GAME_SOURCE_DIR) +
                                                                       "/Content/UISolution/WindowKit.uss"));
    }
    void Click(Engine::Scene::Vec2 at) {
        panel.PointerDown(0, 0, at);
        panel.PointerUp(0, 0, at);
    }
    // The press goes to whatever lies topmost at the element's centre, which need not be the
    // element itself.
    void Click(const Engine::UI::Elements::VisualElement& e) { Click(e.WorldBound().Center()); }
    void Drag(Engine::Scene::Vec2 from, Engine::Scene::Vec2 to) {
        panel.PointerDown(0, 0, from);
        // The halfway move gives a drag handler an intermediate position: from (0, 0) to (100, 50)
        // it is (50, 25).
        panel.PointerMove(0, {(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f});
        panel.PointerMove(0, to);
        panel.PointerUp(0, 0, to);
    }
};
