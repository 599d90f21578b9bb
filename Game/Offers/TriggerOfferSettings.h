#pragma once

#include <string>
#include <vector>

#include "Core/Interface/Requirements/RequirementList.h"
#include "Core/Interface/Triggers/TriggerData.h"
#include "Game/Offers/OfferSettings.h"

namespace Game::Offers {

// The settings of a trigger-driven offer (what settings without "__type" read as): the
// triggers that show it, each with its own requirements, and the requirements every display
// needs.
class TriggerOfferSettings : public OfferSettings {
public:
    static constexpr const char* Controller = "TriggerOfferController";

    std::vector<Core::Interface::Triggers::TriggerData> DisplayTriggers;
    Core::Interface::Requirements::RequirementList DisplayRequirements;

    std::string ControllerType() const override { return Controller; }

    template <class V>
    void Describe(V& v) {
        OfferSettings::Describe(v);
        v("DisplayTriggers", DisplayTriggers);
        v("DisplayRequirements", DisplayRequirements,
          Core::Interface::Requirements::JsonConverterRequirementList());
    }
};

}  // namespace Game::Offers
