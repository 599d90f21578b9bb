#pragma once

#include <string>
#include <vector>

#include "Game/ExportedContent/ContentSettings.h"

namespace Game::ExtendedContent {

// The extended content types this client supports (the "ECSettings" asset).
class ECSettings final : public Game::ExportedContent::ContentSettings {
public:
    using ContentSettings::ContentSettings;

    template <class V>
    void Describe(V& v) {
        ContentSettings::Describe(v);
    }
    static ECSettings FromJson(const std::string& text);
};

}  // namespace Game::ExtendedContent
