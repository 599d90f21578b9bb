#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Common/AssetReferences/AssetReferenceHolder.h"
#include "Core/Json/JsonPolymorphicBase.h"
#include "Game/Offers/JsonConverterOfferPart.h"
#include "Game/Offers/OfferProduct.h"
#include "Game/Offers/OfferReference.h"
#include "Game/Offers/OfferTiming.h"
#include "Game/Offers/SimpleOfferRewardScreen.h"
#include "Game/Offers/TriggerOfferSettings.h"

namespace Core::Interface::RemoteConfig {
class IRemoteConfigRepository;
}

namespace Game::Offers {

// The store products the offer sells.
struct OfferBalance {
    std::vector<OfferProduct> Products;

    // The product of that id; null when the offer does not sell it.
    const OfferProduct* Find(const std::string& productId) const {
        for (const auto& product : Products)
            if (product.ProductId == productId) return &product;
        return nullptr;
    }

    template <class V>
    void Describe(V& v) {
        v("Products", Products);
    }
};

// How the offer looks: its window, its HUD widget, and the screen its purchases show on (the
// shop's default screen when none).
struct OfferVisual {
    std::string Window;
    std::string Widget;
    std::shared_ptr<SimpleOfferRewardScreen> RewardScreen;

    template <class V>
    void Describe(V& v) {
        v("Window", Window);
        v("Widget", Widget);
        v("RewardScreen", RewardScreen,
          JsonConverterOfferPart<SimpleOfferRewardScreen, SimpleOfferRewardScreen,
                                 UnknownOfferRewardScreen>());
    }
};

// An offer asset, read as JSON of its class ("__type"; OfferConfig without one):
//
//     {"__type":"OfferConfig","Reference":"<guid>","Timing":{"Duration":3600},
//      "Settings":{"AutoProduce":true,"DisplayTriggers":[...]},"Balance":{...},"Visual":{...}}
//
// Reference is the offer's identity across registrations. ModelType names the offer model
// class that the offer manager creates, Timing.TimerType its timer class and
// Settings.ControllerType its controller class. The remote configuration overrides its parts
// under "offer_<id>_timing", "_settings", "_balance" and "_visual".
class OfferConfig : public virtual Core::Json::JsonPolymorphicBase,
                    public Core::Common::AssetReferenceHolder<OfferReference> {
public:
    OfferConfig() = default;
    OfferConfig(const OfferConfig&) = default;
    OfferConfig& operator=(const OfferConfig&) = default;
    ~OfferConfig() override = default;

    // The registration id (not part of the asset).
    std::string Id;
    // Null only for a document that names an unknown class; the manager refuses such a config.
    std::shared_ptr<OfferTiming> Timing = std::make_shared<OfferTiming>();
    std::shared_ptr<OfferSettings> Settings = std::make_shared<TriggerOfferSettings>();
    OfferBalance Balance;
    OfferVisual Visual;

    void SetReference(OfferReference reference) { _reference = std::move(reference); }
    virtual std::string ModelType() const { return "OfferModel"; }

    // A config of the class its "__type" names (OfferConfig without one); null for an unknown
    // class. Throws for text that does not read.
    static std::shared_ptr<OfferConfig> FromJson(std::string_view text);
    std::string ToJson() const;

    // A copy for the offer registered under `id`, with that id's remote overrides applied; a
    // part whose override is missing or does not read stays as configured, and an override
    // without "__type" keeps the configured class of its part.
    std::shared_ptr<OfferConfig> WithOverrides(
        const std::string& id, const Core::Interface::RemoteConfig::IRemoteConfigRepository* remote) const;
    static std::string OverrideKey(const std::string& id, const char* part) { return "offer_" + id + part; }

    template <class V>
    void Describe(V& v) {
        v("Reference", _reference);
        v("Timing", Timing, JsonConverterOfferPart<OfferTiming>());
        v("Settings", Settings, JsonConverterOfferPart<OfferSettings, TriggerOfferSettings>());
        v("Balance", Balance);
        v("Visual", Visual);
    }

protected:
    virtual std::shared_ptr<OfferConfig> Clone() const { return std::make_shared<OfferConfig>(*this); }
};

}  // namespace Game::Offers
