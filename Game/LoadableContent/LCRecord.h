#pragma once

#include <string>

#include "Game/ExportedContent/ContentRecord.h"

namespace Game::LoadableContent {

// The record of one loadable campaign; features derive their own records from it.
class LCRecord : public Game::ExportedContent::ContentRecord {
public:
    LCRecord() = default;
    explicit LCRecord(std::string id) : ContentRecord(std::move(id)) {}

    template <class V>
    void Describe(V& v) {
        ContentRecord::Describe(v);
    }
};

}  // namespace Game::LoadableContent
