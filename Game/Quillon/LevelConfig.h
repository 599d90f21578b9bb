#pragma once

#include <memory>

#include "Core/Json/JsonDescribe.h"
#include "Game/Quillon/LevelData.h"

namespace Game::Quillon {

// A level file or asset: the wrapper with "Version" and "Data".
class LevelConfig {
public:
    static constexpr const char* VERSION_PROPERTY_NAME = "Version";

    int Version = 0;
    std::shared_ptr<LevelData> Data;
    // The asset's name when loaded from the catalog; not stored.
    std::string Name;

    template <class V>
    void Describe(V& v) {
        v(VERSION_PROPERTY_NAME, Version);
        v("Data", Data);
    }

    static void SetData(LevelConfig& config, std::shared_ptr<LevelData> data, int version) {
        config.Data = std::move(data);
        config.Version = version;
    }
};

}  // namespace Game::Quillon
