/*
 * Pairs a tournament model with the name of the step it reached, so that a handler can read the
 * run straight from the event.
 */
#pragma once

#include <memory>
#include <string>

#include "Core/Events/EventOf.h"

namespace Game::Tournaments {

class TournamentModel;

// A phase of a tournament run reached, or the run ended by its unregistration; sent by the
// run's controller.
class TournamentEvent : public Core::Events::EventOf<TournamentEvent> {
public:
    // The controller's Phases sends the first five in the order listed. DESTROYED comes from its
    // Cleanup, after the model was cancelled.
    static constexpr const char* INSTANCED = "TournamentEvent.INSTANCED";
    static constexpr const char* INITIATED = "TournamentEvent.INITIATED";
    static constexpr const char* ACTIVATED = "TournamentEvent.ACTIVATED";
    static constexpr const char* COMPLETED = "TournamentEvent.COMPLETED";
    static constexpr const char* CONCLUDED = "TournamentEvent.CONCLUDED";
    static constexpr const char* DESTROYED = "TournamentEvent.DESTROYED";

    TournamentEvent(std::string type, std::shared_ptr<TournamentModel> tournament)
        : EventOf(std::move(type)), _tournament(std::move(tournament)) {}

    const std::shared_ptr<TournamentModel>& Tournament() const { return _tournament; }

    static void DescribeMembers(Core::Events::EventMembers<TournamentEvent>& members) {
        members.Property("Tournament", &TournamentEvent::Tournament);
    }

private:
    // Shared ownership: the model stays valid for as long as the event is kept.
    std::shared_ptr<TournamentModel> _tournament;
};

}  // namespace Game::Tournaments
