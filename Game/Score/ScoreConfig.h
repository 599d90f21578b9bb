#pragma once

#include <string>

#include "Core/Interface/Items/ItemReference.h"
#include "Core/Json/JsonPolymorphicBase.h"
#include "Game/Score/ScoreRecordType.h"
#include "Game/Score/ScoreStrategyType.h"

namespace Game::Score {

// One score entry of a feature's balance: the item its strategy adds points to, and the
// record and strategy classes it needs. An entry without an id takes a new GUID the first
// time it is read or written, so its record keeps one key from then on.
class ScoreConfig : public virtual Core::Json::JsonPolymorphicBase {
public:
    const std::string& ID() const { return _id; }
    const Core::Interface::Items::ItemReference& ScoreReference() const { return _scoreReference; }
    void SetScoreReference(Core::Interface::Items::ItemReference reference) {
        _scoreReference = std::move(reference);
    }
    void SetID(std::string id) { _id = std::move(id); }

    virtual ScoreRecordType RecordType() const = 0;
    virtual ScoreStrategyType StrategyType() const = 0;

    template <class V>
    void Describe(V& v) {
        EnsureId();
        v("_id", _id);
        v("_scoreReference", _scoreReference);
        if constexpr (V::IsReading) EnsureId();
    }

private:
    void EnsureId();

    std::string _id;
    Core::Interface::Items::ItemReference _scoreReference;
};

}  // namespace Game::Score
