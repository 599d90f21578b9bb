#pragma once

#include <string>
#include <utility>

#include "Core/Interface/Items/ItemReference.h"
#include "Core/UI/Hud/IWidgetSettings.h"

namespace Core::Items::UI {

// A HUD's setting of one item counter: the counter's id is its item's GUID.
class ItemWidgetSettings final : public Core::UI::IWidgetSettings {
public:
    ItemWidgetSettings() = default;
    ItemWidgetSettings(Core::Interface::Items::ItemReference item, Core::UI::WidgetState state)
        : _item(std::move(item)), _state(state) {}

    const std::string& ID() const override { return _item.AssetGUID(); }
    Core::UI::WidgetState State() const override { return _state; }
    const Core::Interface::Items::ItemReference& Item() const { return _item; }

private:
    Core::Interface::Items::ItemReference _item;
    Core::UI::WidgetState _state = Core::UI::WidgetState::BackgroundFull;
};

}  // namespace Core::Items::UI
