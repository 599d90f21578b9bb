#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Core/Interface/Advert/AdvertType.h"

namespace Core::Interface::Advert {

// DISPLAY before an ad shows, DISPLAYED when its display flow has ended (whatever the
// result), SUCCESS after a watch that earned its reward. Count is true for a watch the ad
// journal counts.
class AdvertEvent : public Core::Events::EventOf<AdvertEvent> {
public:
    static constexpr const char* SUCCESS = "AdvertEvent.SUCCESS";
    static constexpr const char* DISPLAY = "AdvertEvent.DISPLAY";
    static constexpr const char* DISPLAYED = "AdvertEvent.DISPLAYED";

    AdvertEvent(std::string type, Advert::AdvertType advertType, std::string placement, bool count)
        : EventOf(std::move(type)),
          _advertType(advertType),
          _placement(std::move(placement)),
          _count(count) {}

    Advert::AdvertType AdvertType() const { return _advertType; }
    const std::string& AdvertPlacement() const { return _placement; }
    bool Count() const { return _count; }

    static void DescribeMembers(Core::Events::EventMembers<AdvertEvent>& members) {
        members.Property("AdvertType", &AdvertEvent::AdvertType);
        members.Property("AdvertPlacement", &AdvertEvent::AdvertPlacement);
        members.Property("Count", &AdvertEvent::Count);
    }

private:
    Advert::AdvertType _advertType;
    std::string _placement;
    bool _count;
};

}  // namespace Core::Interface::Advert
