#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Core::Interface::RemoteConfig {
class IRemoteConfigRepository;
}

namespace Game::Offers {

// How long a run lasts (seconds; 0: until it is fulfilled) and which timer class counts it.
struct OfferTiming {
    std::int64_t Duration = 0;
    std::string TimerType = "OfferTimer";

    template <class V>
    void Describe(V& v) {
        v("Duration", Duration);
        v("TimerType", TimerType);
    }
};

struct OfferSettings {
    bool AutoProduce = true;
    int Priority = 0;

    template <class V>
    void Describe(V& v) {
        v("AutoProduce", AutoProduce);
        v("Priority", Priority);
    }
};

// The store products the offer sells.
struct OfferBalance {
    std::vector<std::string> Products;

    template <class V>
    void Describe(V& v) {
        v("Products", Products);
    }
};

struct OfferVisual {
    std::string Window;
    std::string Widget;

    template <class V>
    void Describe(V& v) {
        v("Window", Window);
        v("Widget", Widget);
    }
};

// An offer asset. ModelType names the offer model class that the offer manager creates;
// the remote configuration overrides its parts under "offer_<id>_timing", "_settings",
// "_balance" and "_visual".
class OfferConfig {
public:
    virtual ~OfferConfig() = default;

    std::string Id;
    OfferTiming Timing;
    OfferSettings Settings;
    OfferBalance Balance;
    OfferVisual Visual;

    virtual std::string ModelType() const { return "OfferModel"; }

    // A copy for the offer registered under `id`, with that id's remote overrides applied; a
    // part whose override is missing or does not read stays as configured.
    std::shared_ptr<OfferConfig> WithOverrides(
        const std::string& id, const Core::Interface::RemoteConfig::IRemoteConfigRepository* remote) const;
    static std::string OverrideKey(const std::string& id, const char* part) { return "offer_" + id + part; }

protected:
    virtual std::shared_ptr<OfferConfig> Clone() const { return std::make_shared<OfferConfig>(*this); }
};

}  // namespace Game::Offers
