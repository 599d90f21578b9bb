#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Game/Interface/Bank/BankOption.h"
#include "Game/Interface/Bank/BankReason.h"

namespace Game::Interface::Bank {

// SHOW asks the shop to open (the shop service answers it after every other handler, so a
// HUD can forward it first); HIDE asks it to close; REFRESH asks an open shop to redraw.
class BankEvent : public Core::Events::EventOf<BankEvent> {
public:
    static constexpr const char* SHOW = "BankEvent.SHOW";
    static constexpr const char* HIDE = "BankEvent.HIDE";
    static constexpr const char* REFRESH = "BankEvent.REFRESH";

    explicit BankEvent(std::string type, std::string source = {}, BankReason reason = BankReason::None,
                       BankOption options = BankOption::Undefined)
        : EventOf(std::move(type)), _source(std::move(source)), _reason(reason), _options(options) {}

    const std::string& Source() const { return _source; }
    BankReason Reason() const { return _reason; }
    BankOption Options() const { return _options; }

    static void DescribeMembers(Core::Events::EventMembers<BankEvent>& members) {
        members.Property("Source", &BankEvent::Source);
        members.Property("Reason", &BankEvent::Reason);
        members.Property("Options", &BankEvent::Options);
    }

private:
    std::string _source;
    BankReason _reason;
    BankOption _options;
};

}  // namespace Game::Interface::Bank
