#pragma once

#include <string>

#include "Game/ExportedContent/ContentConfig.h"

namespace Game::LoadableContent {

// Base of every loadable campaign's config. Its reference (the asset's GUID) is the
// campaign config's identity: models, requirements and bindings compare configs by it.
class LCConfig : public Game::ExportedContent::ContentConfig {
public:
    const std::string& Reference() const { return _reference; }

    template <class V>
    void Describe(V& v) {
        ContentConfig::Describe(v);
        v("_reference", _reference);
    }

protected:
    std::string _reference;
};

}  // namespace Game::LoadableContent
