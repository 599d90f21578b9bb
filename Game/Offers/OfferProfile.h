#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Json/JsonConverterIntEnum.h"
#include "Core/Json/JsonConverterPolymorphicList.h"
#include "Game/Offers/OfferStatus.h"

namespace Game::Offers {

// The persisted run of an offer: when it was produced and fulfilled (unix seconds of the
// game clock), how it ended, and the products bought during it.
class OfferRecord final : public Core::Interface::Profile::ProfileRecord {
public:
    std::string OfferId;

    std::int64_t ProduceTimestamp() const { return _produce; }
    std::int64_t FulfillTimestamp() const { return _fulfill; }
    OfferStatus Status() const { return _status; }
    const std::vector<std::string>& Purchases() const { return _purchases; }

    void SetProduceTimestamp(std::int64_t value) { Set(_produce, value); }
    void SetFulfillTimestamp(std::int64_t value) { Set(_fulfill, value); }
    void SetStatus(OfferStatus value) { Set(_status, value); }
    void SavePurchase(std::string productId) {
        _purchases.push_back(std::move(productId));
        SetDirty();
    }

    template <class V>
    void Describe(V& v) {
        v("OfferId", OfferId);
        v("ProduceTimestamp", _produce);
        v("FulfillTimestamp", _fulfill);
        v("Status", _status, Core::Json::JsonConverterIntEnum());
        v("Purchases", _purchases);
    }

private:
    std::int64_t _produce = 0;
    std::int64_t _fulfill = 0;
    OfferStatus _status = OfferStatus::Unknown;
    std::vector<std::string> _purchases;
};

// Every run of every offer, oldest first.
class OfferProfile final : public Core::Interface::Profile::ProfileRecord {
public:
    using Predicate = std::function<bool(const OfferRecord&)>;

    // The newest run of the offer that the predicate accepts; null when there is none.
    std::shared_ptr<OfferRecord> Get(const std::string& offerId, const Predicate& accept = {}) const {
        for (auto it = _records.rbegin(); it != _records.rend(); ++it)
            if (*it && (*it)->OfferId == offerId && (!accept || accept(**it))) return *it;
        return nullptr;
    }
    std::shared_ptr<OfferRecord> Add(const std::string& offerId) {
        auto record = std::make_shared<OfferRecord>();
        record->OfferId = offerId;
        _records.push_back(record);
        SetDirty();
        return record;
    }
    const std::vector<std::shared_ptr<OfferRecord>>& Records() const { return _records; }

    template <class V>
    void Describe(V& v) {
        v("Records", _records, Core::Json::JsonConverterPolymorphicList());
    }

private:
    std::vector<std::shared_ptr<OfferRecord>> _records;
};

}  // namespace Game::Offers
