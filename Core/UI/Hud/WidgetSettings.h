/*
 * Pairs a widget's id with the state asked for it, both fixed at construction; default-built
 * settings have an empty id and BackgroundFull.
 */
#pragma once

#include <string>
#include <utility>

#include "Core/UI/Hud/IWidgetSettings.h"

namespace Core::UI {

class WidgetSettings final : public IWidgetSettings {
public:
    WidgetSettings() = default;
    WidgetSettings(std::string id, WidgetState state) : _id(std::move(id)), _state(state) {}

    const std::string& ID() const override { return _id; }
    WidgetState State() const override { return _state; }

private:
    std::string _id;
    WidgetState _state = WidgetState::BackgroundFull;
};

}  // namespace Core::UI
