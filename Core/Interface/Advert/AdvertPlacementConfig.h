#pragma once

#include <string>

#include "Core/Interface/Advert/AdvertType.h"
#include "Core/Interface/Requirements/RequirementList.h"
#include "Core/Json/JsonConverterIntEnum.h"
#include "Core/Json/JsonPolymorphicBase.h"

namespace Core::Interface::Advert {

// One placement of the ad configuration. PlacementType names the kind of placement the ad
// system makes for it ("Rewarded", "Interstitial", or a kind another module registers);
// AdUnit is the mediation's ad unit id (empty: the placement is never ready). Produce
// requirements decide whether the offer is made at all, display requirements whether an
// ad may show now. A kind with settings of its own derives its config from this one and is
// named in the configuration with "__type"; an entry without one reads as this plain config.
struct AdvertPlacementConfig : public virtual Core::Json::JsonPolymorphicBase {
    std::string ID;
    std::string PlacementType;
    Advert::AdvertType AdvertType = Advert::AdvertType::Rewarded;
    std::string AdUnit;
    Core::Interface::Requirements::RequirementList ProduceRequirements;
    Core::Interface::Requirements::RequirementList DisplayRequirements;

    template <class V>
    void Describe(V& v) {
        v("ID", ID);
        v("PlacementType", PlacementType);
        v("AdvertType", AdvertType, Core::Json::JsonConverterIntEnum());
        v("AdUnit", AdUnit);
        v("ProduceRequirements", ProduceRequirements,
          Core::Interface::Requirements::JsonConverterRequirementList());
        v("DisplayRequirements", DisplayRequirements,
          Core::Interface::Requirements::JsonConverterRequirementList());
    }
};

}  // namespace Core::Interface::Advert
