/*
 * Carries one offer model to the listeners of its run's start, its end and its controller's
 * disposal, with the type string telling the three apart.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"

namespace Game::Offers {

class OfferModel;

// PRODUCE: a run of an offer started; DESTROY: its controller went; FULFILL: the run ended.
class OfferEvent : public Core::Events::EventOf<OfferEvent> {
public:
    static constexpr const char* PRODUCE = "OfferEvent.PRODUCE";
    static constexpr const char* DESTROY = "OfferEvent.DESTROY";
    static constexpr const char* FULFILL = "OfferEvent.FULFILL";

    OfferEvent(std::string type, std::shared_ptr<OfferModel> model)
        : EventOf(std::move(type)), _model(std::move(model)) {}

    const std::shared_ptr<OfferModel>& Model() const { return _model; }

    static void DescribeMembers(Core::Events::EventMembers<OfferEvent>& members) {
        // Exposes the getter under the name "Model", for code that reads event members by name.
        members.Property("Model", &OfferEvent::Model);
    }

private:
    // Shared ownership keeps the model alive for as long as a copy of the event exists.
    std::shared_ptr<OfferModel> _model;
};

}  // namespace Game::Offers
