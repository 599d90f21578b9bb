#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"

namespace Core::Admin {

// Cheats send SHOW_INFO with a text for the tester; the other types are for the panel.
class CheatEvent : public Core::Events::EventOf<CheatEvent> {
public:
    static constexpr const char* SHOW = "CheatEvent.SHOW";
    static constexpr const char* HIDE = "CheatEvent.HIDE";
    static constexpr const char* SHOW_INFO = "CheatEvent.SHOW_INFO";
    static constexpr const char* HIDE_INFO = "CheatEvent.HIDE_INFO";

    CheatEvent(std::string type, std::string info) : EventOf(std::move(type)), _info(std::move(info)) {}

    const std::string& Info() const { return _info; }

    static void DescribeMembers(Core::Events::EventMembers<CheatEvent>& members) {
        members.Property("Info", &CheatEvent::Info);
    }

private:
    std::string _info;
};

}  // namespace Core::Admin
