#pragma once

#include <string>

#include "Core/Json/JsonPolymorphicBase.h"

namespace Game::Offers {

// How an offer runs: whether a fulfilled run is followed by a new one at registration, its
// priority, and the controller class that runs it.
class OfferSettings : public virtual Core::Json::JsonPolymorphicBase {
public:
    bool AutoProduce = true;
    int Priority = 0;

    virtual std::string ControllerType() const = 0;

    template <class V>
    void Describe(V& v) {
        v("AutoProduce", AutoProduce);
        v("Priority", Priority);
    }
};

}  // namespace Game::Offers
