#pragma once

#include <string>

#include "Game/ExportedContent/ContentRecord.h"

namespace Game::ExtendedContent {

// The record of one extended campaign; features derive their own records from it.
class ECRecord : public Game::ExportedContent::ContentRecord {
public:
    ECRecord() = default;
    explicit ECRecord(std::string id) : ContentRecord(std::move(id)) {}

    template <class V>
    void Describe(V& v) {
        ContentRecord::Describe(v);
    }
};

}  // namespace Game::ExtendedContent
