#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Core/Json/JsonDescribe.h"
#include "Game/Interface/Levels/ILevelData.h"

namespace Game::Levels {

// A level file or asset: the wrapper with "Version" and "Data". Stored levels name no
// class for their "Data", so a reader says which content type it expects; LevelConfig
// reads a "Data" that names its class.
template <class TData>
class LevelConfigOf {
    static_assert(std::is_base_of_v<Game::Interface::Levels::ILevelData, TData>,
                  "level content is an ILevelData");

public:
    static constexpr const char* VERSION_PROPERTY_NAME = "Version";

    int Version = 0;
    // The asset's name when loaded from the catalog; not stored.
    std::string Name;

    const std::shared_ptr<TData>& Data() const { return _data; }
    // The content as the puzzle's own type; null when it is another or none.
    template <class T>
    std::shared_ptr<T> DataAs() const {
        return std::dynamic_pointer_cast<T>(_data);
    }

    template <class V>
    void Describe(V& v) {
        v(VERSION_PROPERTY_NAME, Version);
        v("Data", _data);
    }

    static void SetData(LevelConfigOf& config, std::shared_ptr<TData> data, int version) {
        config._data = std::move(data);
        config.Version = version;
    }

private:
    std::shared_ptr<TData> _data;
};

using LevelConfig = LevelConfigOf<Game::Interface::Levels::ILevelData>;

}  // namespace Game::Levels
