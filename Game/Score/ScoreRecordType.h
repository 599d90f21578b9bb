#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "Game/Score/ScoreRecord.h"

namespace Game::Score {

// The record class a score config asks for: its identity and how to make one for an id.
class ScoreRecordType {
public:
    template <class T>
    static ScoreRecordType Of() {
        static_assert(std::is_base_of_v<ScoreRecord, T>, "a score record type derives from ScoreRecord");
        return ScoreRecordType(typeid(T), [](std::string id) -> std::shared_ptr<ScoreRecord> {
            return std::make_shared<T>(std::move(id));
        });
    }

    const std::type_info& Type() const { return *_type; }
    std::shared_ptr<ScoreRecord> Create(std::string id) const { return _make(std::move(id)); }

private:
    using Make = std::shared_ptr<ScoreRecord> (*)(std::string id);
    ScoreRecordType(const std::type_info& type, Make make) : _type(&type), _make(make) {}

    const std::type_info* _type;
    Make _make;
};

}  // namespace Game::Score
