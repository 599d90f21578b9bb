/*
 * Holds the attribution ids, network and campaign as four strings, empty until set. The setters
 * all go through the inherited Set, Parameters hands out copies of two fields, and Describe offers
 * all four to a visitor.
 */
#pragma once

#include <string>

#include "Core/Interface/Profile/IProfileParameterProvider.h"
#include "Core/Interface/Profile/ProfileRecord.h"

namespace Core::Attribution {

// The SDK's device id, the advertising id and the install's attribution.
class AttributionProfile final : public Core::Interface::Profile::ProfileRecord,
                                 public Core::Interface::Profile::IProfileParameterProvider {
public:
    const std::string& AttributionID() const { return _attributionID; }
    const std::string& AdvertID() const { return _advertID; }
    const std::string& Network() const { return _network; }
    const std::string& Campaign() const { return _campaign; }

    void SetAttributionID(std::string value) { Set(_attributionID, std::move(value)); }
    void SetAdvertID(std::string value) { Set(_advertID, std::move(value)); }
    void SetNetwork(std::string value) { Set(_network, std::move(value)); }
    void SetCampaign(std::string value) { Set(_campaign, std::move(value)); }

    // Both entries are present even while their values are empty; the two ids are left out.
    Core::Interface::Profile::ProfileParameters Parameters() const override {
        return {{"attribution_network", _network}, {"attribution_campaign", _campaign}};
    }

    // The visitor gets each field as a modifiable reference, so it can either read the values or
    // fill them in. The names are the keys it sees and need to stay stable for it.
    template <class V>
    void Describe(V& v) {
        v("AttributionID", _attributionID);
        v("AdvertID", _advertID);
        v("Network", _network);
        v("Campaign", _campaign);
    }

private:
    std::string _attributionID;
    std::string _advertID;
    std::string _network;
    std::string _campaign;
};

}  // namespace Core::Attribution
