#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Core/Interface/Content/IContentModel.h"

namespace Core::Interface::Content {

// An event of one campaign's content model.
class ContentEvent : public Core::Events::EventOf<ContentEvent> {
public:
    static constexpr const char* ACTIVATED = "ContentEvent.ACTIVATED";
    // Sent once a campaign's content model has completed; the live-ops launcher answers it
    // with an immediate manifest load.
    static constexpr const char* COMPLETED = "ContentEvent.COMPLETED";
    static constexpr const char* DESTROYED = "ContentEvent.DESTROYED";

    ContentEvent(std::string type, std::shared_ptr<IContentModel> model)
        : EventOf(std::move(type)), _model(std::move(model)) {}

    const std::shared_ptr<IContentModel>& Model() const { return _model; }

    static void DescribeMembers(Core::Events::EventMembers<ContentEvent>& members) {
        members.Property("Model", &ContentEvent::Model);
    }

private:
    std::shared_ptr<IContentModel> _model;
};

}  // namespace Core::Interface::Content
