#pragma once

#include <memory>
#include <string>
#include <string_view>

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

    // Reads a level document: migrates an older version to the current one, then reads it.
    // Throws when it cannot be read, when its "Data" or "EarlyWinRule" names no class of
    // the level format, or when it is newer than this game (LevelConfigMigrationException).
    // A document without "Data" reads with Data null.
    static LevelConfig Read(std::string_view text);
    // The document with "Version" and "Data" ("__type" first), every key written.
    std::string Write() const;

    static void SetData(LevelConfig& config, std::shared_ptr<LevelData> data, int version) {
        config.Data = std::move(data);
        config.Version = version;
    }
};

}  // namespace Game::Quillon
