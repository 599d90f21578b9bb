#pragma once

#include <map>
#include <memory>
#include <string>

#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Json/JsonConverterPolymorphicDictionary.h"
#include "Game/Score/ScoreRecord.h"
#include "Game/Score/ScoreRecordType.h"

namespace Game::Score {

// The score records of one feature, kept inside that feature's own record:
// {"Records":{"<id>":{"__type":"<class>","ID":"<id>"}}}.
class ScoreProfile final : public Core::Interface::Profile::ProfileRecord {
public:
    using Records_t = std::map<std::string, std::shared_ptr<ScoreRecord>>;

    // The record under the id; else a new one of the type, stored and returned. Adding it
    // does not raise the dirty flag by itself: the strategy that changes it does.
    std::shared_ptr<ScoreRecord> Fetch(const std::string& id, const ScoreRecordType& type) {
        if (const auto found = _records.find(id); found != _records.end() && found->second)
            return found->second;
        auto record = type.Create(id);
        _records[id] = record;
        return record;
    }

    const Records_t& Records() const { return _records; }

    template <class V>
    void Describe(V& v) {
        v("Records", _records, Core::Json::JsonConverterPolymorphicDictionary());
    }

private:
    Records_t _records;
};

}  // namespace Game::Score
