#pragma once

#include <memory>
#include <string>

#include "Core/Interface/Items/ItemReference.h"
#include "Engine/Scene/Math.h"

namespace Engine::Scene {
class GameObject;
}

namespace Core::Items::UI {

class ItemWidget;
class RechargeableWidget;

// The look of one counter pill: the colours of the item's flat icon, drawn under the item's own
// picture (loaded from the catalog when `loadIcon`).
struct CounterLook {
    const char* icon = "#FFC83D";
    const char* rim = "#E0A800";
    // Of the 84 px icon: half the size draws a circle.
    float iconRadius = 42.f;
    bool loadIcon = true;
    // The pill's right end is left to a round button that the HUD places there itself: the
    // number leaves room for it, and a rechargeable counter gets no "more" button of its own.
    bool hudButton = false;
    // A rechargeable counter's line under the number while nothing is counted down (the
    // counter is full): a localization key, none for an empty line.
    const char* restedKey = "";
};

// Builds the HUD counters of items in the look of the game, under a given node of a HUD
// template: a dark pill of 340 x 104 (reference pixels) with the icon on its left, the bold
// number and, for a rechargeable item, the countdown under the number and a round green "+"
// (the "more" button) on its right end, unless the look leaves that end to the HUD. The HUD's
// pool injects them with the rest of its view.
class ItemCounters {
public:
    static constexpr float Width = 340.f;
    static constexpr float Height = 104.f;

    ItemCounters() = delete;

    // Placed at `position` from `anchor` of the parent, pivoted at its centre.
    static std::shared_ptr<ItemWidget> AddItemCounter(
        const std::shared_ptr<Engine::Scene::GameObject>& parent,
        const Core::Interface::Items::ItemReference& item, const CounterLook& look,
        Engine::Scene::Vec2 anchor, Engine::Scene::Vec2 position);
    static std::shared_ptr<RechargeableWidget> AddRechargeableCounter(
        const std::shared_ptr<Engine::Scene::GameObject>& parent,
        const Core::Interface::Items::ItemReference& item, const CounterLook& look,
        Engine::Scene::Vec2 anchor, Engine::Scene::Vec2 position);

    // The looks of the game's coins and lives counters.
    static CounterLook Coins();
    static CounterLook Lives();
};

}  // namespace Core::Items::UI
