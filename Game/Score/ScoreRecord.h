#pragma once

#include <string>
#include <utility>

#include "Core/Interface/Profile/ProfileRecord.h"

namespace Game::Score {

// The persisted state of one score strategy, stored under the id of its config entry.
class ScoreRecord : public Core::Interface::Profile::ProfileRecord {
public:
    ScoreRecord() = default;
    explicit ScoreRecord(std::string id) : _id(std::move(id)) {}

    const std::string& ID() const { return _id; }

    template <class V>
    void Describe(V& v) {
        v("ID", _id);
    }

private:
    std::string _id;
};

}  // namespace Game::Score
