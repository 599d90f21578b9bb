/*
 * Pairs a pass with a string type that says what happened to it, so a handler can be chosen by
 * type and still reach the pass concerned.
 */
#pragma once

#include <memory>
#include <string>

#include "Core/Events/EventOf.h"

namespace Game::Battlepass {

class BattlepassModel;

// A phase of a pass reached (sent by its controller), or its paid pass bought (by the model).
class BattlepassEvent : public Core::Events::EventOf<BattlepassEvent> {
public:
    // The controller's order is INSTANCED, ACTIVATED if the record was activated, COMPLETED,
    // CONCLUDED.
    static constexpr const char* INSTANCED = "BattlepassEvent.INSTANCED";
    static constexpr const char* ACTIVATED = "BattlepassEvent.ACTIVATED";
    static constexpr const char* COMPLETED = "BattlepassEvent.COMPLETED";
    static constexpr const char* CONCLUDED = "BattlepassEvent.CONCLUDED";
    static constexpr const char* DESTROYED = "BattlepassEvent.DESTROYED";
    static constexpr const char* PASS_ACQUIRED = "BattlepassEvent.PASS_ACQUIRED";

    BattlepassEvent(std::string type, std::shared_ptr<BattlepassModel> battlepass)
        : EventOf(std::move(type)), _battlepass(std::move(battlepass)) {}

    const std::shared_ptr<BattlepassModel>& Battlepass() const { return _battlepass; }

    // Exposes the getter under a text name; renaming the C++ method does not change that name,
    // which must be edited here separately.
    static void DescribeMembers(Core::Events::EventMembers<BattlepassEvent>& members) {
        members.Property("Battlepass", &BattlepassEvent::Battlepass);
    }

private:
    std::shared_ptr<BattlepassModel> _battlepass;
};

}  // namespace Game::Battlepass
