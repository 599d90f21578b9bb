/*
 * Keeps the owed rewards as an ordered list searched by id, and marks the profile dirty when a
 * record is added, put back or removed. Has and IndexOf share one linear search, which Add and
 * Restore use to refuse a second record of the same id.
 */
#include "Core/Rewards/RewardProfile.h"

#include <algorithm>
#include <unordered_set>

namespace Core::Rewards {

bool RewardProfile::Has(const std::string& id) const {
    return IndexOf(id) >= 0;
}

// Dereferences each record unchecked, which holds because Add and Restore refuse null and
// DropUnreadable filters what was read.
std::ptrdiff_t RewardProfile::IndexOf(const std::string& id) const {
    for (std::size_t i = 0; i < _records.size(); ++i)
        if (_records[i]->ID() == id) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

void RewardProfile::Add(std::shared_ptr<Reward> reward, const std::string& source) {
    if (!reward || Has(reward->ID())) return;
    _records.push_back(std::make_shared<RewardRecord>(std::move(reward), source));
    SetDirty();
}

void RewardProfile::Restore(const RecordPtr& record, std::size_t index) {
    if (!record || Has(record->ID())) return;
    // The index is clamped because the list may have shrunk since the record was taken: index 5
    // with three records left inserts at the end.
    _records.insert(_records.begin() + static_cast<std::ptrdiff_t>(std::min(index, _records.size())), record);
    SetDirty();
}

bool RewardProfile::Remove(const std::string& id) {
    const auto removed = std::erase_if(_records, [&](const RecordPtr& record) { return record->ID() == id; });
    if (removed == 0) return false;
    SetDirty();
    return true;
}

std::vector<RewardProfile::RecordPtr> RewardProfile::Cleanup(
    std::int64_t now, const std::function<bool(const RewardRecord&)>& grantable) {
    std::vector<RecordPtr> dropped;
    // Walks backwards so that an erase shifts only records already visited; the result is reversed
    // below to return to stored order.
    for (auto i = _records.size(); i-- > 0;) {
        auto& record = _records[i];
        // A record stamped here has age 0, so it survives this pass. One aged exactly MaxAge,
        // 2592000 seconds, also stays.
        if (record->Timestamp() < 1) record->SetTimestamp(now);
        if (now - record->Timestamp() > MaxAge && !grantable(*record)) {
            dropped.push_back(record);
            _records.erase(_records.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (!dropped.empty()) SetDirty();
    std::reverse(dropped.begin(), dropped.end());
    return dropped;
}

void RewardProfile::DropUnreadable() {
    std::unordered_set<std::string> seen;
    std::erase_if(_records, [&](const RecordPtr& record) {
        // The order of the tests matters: null is ruled out before the record is used, and an id
        // is noted as seen only for a readable record. Of duplicates, the first one met stays.
        return !record || !record->Reward() || record->ID().empty() || !seen.insert(record->ID()).second;
    });
}

}  // namespace Core::Rewards
