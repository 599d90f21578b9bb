#pragma once

#include <string>
#include <vector>

#include "Game/ExportedContent/ContentSettings.h"

namespace Game::LoadableContent {

// The loadable content types this client supports (the "LCSettings" asset).
class LCSettings final : public Game::ExportedContent::ContentSettings {
public:
    using ContentSettings::ContentSettings;

    template <class V>
    void Describe(V& v) {
        ContentSettings::Describe(v);
    }
    static LCSettings FromJson(const std::string& text);
};

}  // namespace Game::LoadableContent
