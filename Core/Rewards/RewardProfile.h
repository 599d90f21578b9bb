#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Rewards/RewardRecord.h"

namespace Core::Rewards {

// What the player is owed: every reward stored before it is shown, until the grant that
// removes it. At most one record per reward id, in the order they were added.
class RewardProfile final : public Core::Interface::Profile::ProfileRecord {
public:
    using RecordPtr = std::shared_ptr<RewardRecord>;

    // Older records are dropped at load only when they can never be granted.
    static constexpr std::int64_t MaxAge = 30 * 24 * 3600;

    const std::vector<RecordPtr>& Records() const { return _records; }

    // Ids compare exactly, here as in Remove.
    bool Has(const std::string& id) const;
    // Skips an id that is present; the record holds the reward object itself.
    void Add(std::shared_ptr<Reward> reward, const std::string& source);
    // Puts a taken record back where a failed grant found it.
    void Restore(const RecordPtr& record, std::size_t index);
    // Every record of that id; false when there was none.
    bool Remove(const std::string& id);
    // The index of the record of that id, or -1.
    std::ptrdiff_t IndexOf(const std::string& id) const;

    // Stamps records without a time with `now`, then drops records older than MaxAge that
    // hold an item no provider serves (`registered` false), which could never be granted.
    // Returns the dropped records.
    std::vector<RecordPtr> Cleanup(std::int64_t now,
                                   const std::function<bool(const RewardRecord&)>& grantable);

    template <class V>
    void Describe(V& v) {
        v("Records", _records);
        if constexpr (V::IsReading) DropUnreadable();
    }

private:
    // Records without a reward or an id can never be matched or granted.
    void DropUnreadable();

    std::vector<RecordPtr> _records;
};

}  // namespace Core::Rewards
