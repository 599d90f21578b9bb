/*
 * Wraps one feature id for the profile's list. Once built, the id changes only through Describe,
 * which lets a reader fill a default-constructed, empty record.
 */
#pragma once

#include <string>
#include <utility>

namespace Game::CoreKernel::FeatureUnlock {

// One unlocked feature: {"ID":".."}.
class FeatureUnlockRecord {
public:
    FeatureUnlockRecord() = default;
    explicit FeatureUnlockRecord(std::string id) : _id(std::move(id)) {}

    const std::string& ID() const { return _id; }

    template <class V>
    void Describe(V& v) {
        v("ID", _id);
    }

private:
    std::string _id;
};

}  // namespace Game::CoreKernel::FeatureUnlock
