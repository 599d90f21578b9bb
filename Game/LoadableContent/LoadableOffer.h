#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Container/IInjectable.h"
#include "Game/LoadableContent/LCConfig.h"
#include "Game/LoadableContent/LCRecord.h"
#include "Game/LoadableContent/LCRecordProfile.h"
#include "Game/Offers/ILiveopsOfferParams.h"
#include "Game/Offers/JsonConverterOfferPart.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferParams.h"
#include "Game/Offers/OfferTimer.h"
#include "Game/Offers/OfferTiming.h"

namespace Game::ExportedContent {
class ContentModel;
}
namespace Game::Offers {
class OfferManager;
}

namespace Game::LoadableContent {

// The config asset of a "LoadableOffer" campaign: the offer it runs.
class LoadableOfferConfig final : public LCConfig {
public:
    std::string ProfileType() const override { return "LoadableOfferProfile"; }
    std::string RecordType() const override { return "LoadableOfferRecord"; }
    std::string ModelType() const override { return "LoadableOfferModel"; }

    const std::shared_ptr<Game::Offers::OfferConfig>& OfferConfig() const { return _offerConfig; }
    void SetOfferConfig(std::shared_ptr<Game::Offers::OfferConfig> config) {
        _offerConfig = std::move(config);
    }

    template <class V>
    void Describe(V& v) {
        LCConfig::Describe(v);
        v("_offerConfig", _offerConfig, Game::Offers::JsonConverterOfferPart<Game::Offers::OfferConfig>());
    }

private:
    std::shared_ptr<Game::Offers::OfferConfig> _offerConfig;
};

class LoadableOfferRecord final : public LCRecord {
public:
    using LCRecord::LCRecord;
    template <class V>
    void Describe(V& v) {
        LCRecord::Describe(v);
    }
};

class LoadableOfferProfile final : public LCRecordProfile<LoadableOfferRecord> {};

// A campaign's offer registration: its content model gives the campaign and its countdown.
class LoadableOfferParams final : public Game::Offers::OfferParams, public Game::Offers::ILiveopsOfferParams {
public:
    explicit LoadableOfferParams(std::weak_ptr<Game::ExportedContent::ContentModel> model)
        : _model(std::move(model)) {}
    std::shared_ptr<Game::ExportedContent::ContentModel> LCModel() const { return _model.lock(); }
    std::string Campaign() const override;
    std::int64_t Countdown() const override;

private:
    std::weak_ptr<Game::ExportedContent::ContentModel> _model;
};

//     {"__type":"CalendarOfferTiming"}: the campaign's main phase.
class CalendarOfferTiming final : public Game::Offers::OfferTiming {
public:
    CalendarOfferTiming() { TimerType = "CalendarOfferTimer"; }
};

//     {"__type":"DailyOfferTiming"}: until the next local midnight.
class DailyOfferTiming final : public Game::Offers::OfferTiming {
public:
    DailyOfferTiming() { TimerType = "DailyOfferTimer"; }
};

class CalendarOfferTimer final : public Game::Offers::OfferTimer {
public:
    using OfferTimer::OfferTimer;
    std::int64_t Countdown() const override;
    bool IsExpired() const override { return false; }
    // Only the content model's usage flag.
    bool Mutex() const override;
    void SetMutex(bool mutex) override;
    // The main phase's end for a timeout, now otherwise.
    std::int64_t DoFulfill(Game::Offers::OfferStatus status) override;

private:
    std::shared_ptr<Game::ExportedContent::ContentModel> Content() const;
};

class DailyOfferTimer final : public Game::Offers::OfferTimer {
public:
    using OfferTimer::OfferTimer;
    // Seconds to the next local midnight.
    std::int64_t Countdown() const override;
    // Produced on an earlier local day.
    bool IsExpired() const override;
    // The next local midnight for a shown offer, 0 for one that timed out or failed.
    std::int64_t DoFulfill(Game::Offers::OfferStatus status) override;
};

// Adds the live-ops timers to the offer manager's registry.
class LoadableOfferTimers final : public Engine::Container::IInjectable {
public:
    static void Register(Game::Offers::OfferManager& offers);
    void Inject(Engine::Container::Injector& injector) override;
};

}  // namespace Game::LoadableContent
