/*
 * Holds the saved list that records which features are open. Add appends without looking for the
 * id first, so duplicates stay, and both Add and Clear mark the record dirty after changing it.
 */
#pragma once

#include <string>
#include <vector>

#include "Core/Interface/Profile/ProfileRecord.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockRecord.h"

namespace Game::CoreKernel::FeatureUnlock {

// The unlocked features in the order of unlocking: {"Records":[{"ID":".."}]}.
class FeatureUnlockProfile final : public Core::Interface::Profile::ProfileRecord {
public:
    const std::vector<FeatureUnlockRecord>& Records() const { return _records; }

    void Add(std::string id) {
        _records.emplace_back(std::move(id));
        SetDirty();
    }
    void Clear() {
        _records.clear();
        SetDirty();
    }

    template <class V>
    void Describe(V& v) {
        // The key is part of the saved format; a renamed one would no longer match stored records.
        v("Records", _records);
    }

private:
    std::vector<FeatureUnlockRecord> _records;
};

}  // namespace Game::CoreKernel::FeatureUnlock
