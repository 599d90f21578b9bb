#pragma once

namespace Core::Items::UI {

// The item views' templates, built in code in the look of the game.
class ItemsUITemplates {
public:
    // A pack as a list element: the item's picture over its flat disc and the amount under it.
    static constexpr const char* PackView = "Items/UI/PackView";
    // One pack in a row: the picture left of a bold amount; its picture is the pack's anchor.
    static constexpr const char* SingleConsumablePackView = "Items/UI/SingleConsumablePackView";
    // The same with a counting amount.
    static constexpr const char* UpdatableConsumablePackView = "Items/UI/UpdatableConsumablePackView";

    ItemsUITemplates() = delete;

    // Registers every template above (again after a registry reset).
    static void Register();
};

}  // namespace Core::Items::UI
