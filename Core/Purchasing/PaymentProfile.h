#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Interface/Profile/ProfileRecord.h"

namespace Core::Purchasing {

// One paid store purchase whose reward was stored. Time is unix seconds of the game clock.
struct PaymentRecord {
    std::string TransactionId;
    std::string ProductId;
    std::string Payload;
    std::string Source;
    double Price = 0.0;
    std::string Currency;
    std::int64_t Time = 0;

    template <class V>
    void Describe(V& v) {
        v("TransactionId", TransactionId);
        v("ProductId", ProductId);
        v("Payload", Payload);
        v("Source", Source);
        v("Price", Price);
        v("Currency", Currency);
        v("Time", Time);
    }
};

// The payment history, in the order paid. A transaction id in it has had its reward
// stored: it is never granted again, whatever the store or "Inventory.json" deliver.
class PaymentProfile final : public Core::Interface::Profile::ProfileRecord {
public:
    const std::vector<PaymentRecord>& Payments() const { return _payments; }

    bool IsPaid(const std::string& transactionId) const {
        return !transactionId.empty() &&
               std::any_of(_payments.begin(), _payments.end(), [&](const PaymentRecord& record) {
                   return record.TransactionId == transactionId;
               });
    }
    int Count(const std::string& productId) const {
        return static_cast<int>(
            std::count_if(_payments.begin(), _payments.end(),
                          [&](const PaymentRecord& record) { return record.ProductId == productId; }));
    }
    void Add(PaymentRecord record) {
        _payments.push_back(std::move(record));
        SetDirty();
    }

    template <class V>
    void Describe(V& v) {
        v("Payments", _payments);
    }

private:
    std::vector<PaymentRecord> _payments;
};

}  // namespace Core::Purchasing
