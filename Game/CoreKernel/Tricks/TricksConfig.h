#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Json/JsonDescribe.h"
#include "Game/CoreKernel/Tricks/TrickConfig.h"

namespace Game::CoreKernel::Tricks {

// The level's tricks, in the order of their buttons.
class TricksConfig {
public:
    using Tricks_t = std::vector<std::shared_ptr<TrickConfig>>;

    TricksConfig() = default;
    explicit TricksConfig(Tricks_t tricks) : _trickConfigs(std::move(tricks)) {}

    const Tricks_t& Tricks() const { return _trickConfigs; }

    // The config of a JSON text; throws on a malformed one.
    static std::shared_ptr<TricksConfig> FromJson(const std::string& text);
    // The config asset at that catalog address; an empty config (logged) when it is missing
    // or unreadable.
    static std::shared_ptr<TricksConfig> FromAsset(std::string_view address);

    template <class V>
    void Describe(V& v) {
        v("_trickConfigs", _trickConfigs);
    }

private:
    Tricks_t _trickConfigs;
};

}  // namespace Game::CoreKernel::Tricks
