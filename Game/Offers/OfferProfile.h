#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Json/JsonConverterIntEnum.h"
#include "Core/Json/JsonConverterPolymorphicList.h"
#include "Game/Offers/OfferData.h"
#include "Game/Offers/OfferReference.h"
#include "Game/Offers/OfferStatus.h"

namespace Game::Offers {

// The persisted run of an offer: the registration id and the config it ran, when it was
// produced and fulfilled (unix seconds of the game clock), how it ended, the products bought
// during it, and the offer's own data.
class OfferRecord final : public Core::Interface::Profile::ProfileRecord {
public:
    std::string OfferId;
    OfferReference Reference;

    std::int64_t ProduceTimestamp() const { return _produce; }
    std::int64_t FulfillTimestamp() const { return _fulfill; }
    OfferStatus Status() const { return _status; }
    const std::vector<std::string>& Purchases() const { return _purchases; }
    const std::shared_ptr<OfferData>& Data() const { return _data; }

    void SetProduceTimestamp(std::int64_t value) { Set(_produce, value); }
    void SetFulfillTimestamp(std::int64_t value) { Set(_fulfill, value); }
    void SetStatus(OfferStatus value) { Set(_status, value); }
    void SetData(std::shared_ptr<OfferData> data) {
        _data = std::move(data);
        SetDirty();
    }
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
        v("Reference", Reference);
        v("Data", _data, JsonConverterOfferData());
    }

private:
    std::int64_t _produce = 0;
    std::int64_t _fulfill = 0;
    OfferStatus _status = OfferStatus::Unknown;
    std::vector<std::string> _purchases;
    std::shared_ptr<OfferData> _data;
};

// Every run of every offer, oldest first.
class OfferProfile final : public Core::Interface::Profile::ProfileRecord {
public:
    using Predicate = std::function<bool(const OfferRecord&)>;

    // The newest run of that config, under any registration id, that the predicate accepts;
    // null when there is none.
    std::shared_ptr<OfferRecord> Get(const OfferReference& reference, const Predicate& accept = {}) const {
        return Newest([&](const OfferRecord& record) {
            return record.Reference == reference && (!accept || accept(record));
        });
    }
    // The newest run registered under the id that the predicate accepts.
    std::shared_ptr<OfferRecord> GetById(const std::string& offerId, const Predicate& accept = {}) const {
        return Newest([&](const OfferRecord& record) {
            return record.OfferId == offerId && (!accept || accept(record));
        });
    }
    std::shared_ptr<OfferRecord> Add(const std::string& offerId, OfferReference reference = {}) {
        auto record = std::make_shared<OfferRecord>();
        record->OfferId = offerId;
        record->Reference = std::move(reference);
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
    std::shared_ptr<OfferRecord> Newest(const Predicate& accept) const {
        for (auto it = _records.rbegin(); it != _records.rend(); ++it)
            if (*it && accept(**it)) return *it;
        return nullptr;
    }

    std::vector<std::shared_ptr<OfferRecord>> _records;
};

}  // namespace Game::Offers
