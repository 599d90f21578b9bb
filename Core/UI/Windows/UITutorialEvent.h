#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventOf.h"

namespace Core::UI {

// The tutorial lock of the meta screens' buttons was set or lifted.
class UITutorialEvent final : public Core::Events::EventOf<UITutorialEvent> {
public:
    static constexpr const char* LOCKED = "UITutorialEvent.LOCKED";
    static constexpr const char* UNLOCKED = "UITutorialEvent.UNLOCKED";

    explicit UITutorialEvent(std::string type) : EventOf(std::move(type)) {}
};

}  // namespace Core::UI
