#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"

namespace Game::Settings {

// The settings window's retry and exit buttons, raised after the window started to hide.
class SettingsEvent final : public Core::Events::EventOf<SettingsEvent> {
public:
    static constexpr const char* RETRY = "SettingsEvent.RETRY";
    static constexpr const char* EXIT = "SettingsEvent.EXIT";
    explicit SettingsEvent(std::string type) : EventOf(std::move(type)) {}

    static void DescribeMembers(Core::Events::EventMembers<SettingsEvent>&) {}
};

}  // namespace Game::Settings
