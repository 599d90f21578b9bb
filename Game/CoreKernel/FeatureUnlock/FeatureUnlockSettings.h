#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Core/Json/JsonPolymorphConverter.h"
#include "Game/CoreKernel/FeatureUnlock/IFeatureUnlockConfig.h"

namespace Game::CoreKernel::FeatureUnlock {

// The configuration asset: one unlock config per feature, of any config class. Its order
// matters: a lookup by id takes the first config with that id, and equal unlock levels keep
// this order in level-ordered queries.
class FeatureUnlockSettings {
public:
    using Configs = std::vector<std::shared_ptr<IFeatureUnlockConfig>>;

    FeatureUnlockSettings() = default;
    explicit FeatureUnlockSettings(Configs configs) : _configs(std::move(configs)) {}

    const Configs& ConfigList() const { return _configs; }

    template <class V>
    void Describe(V& v) {
        v("Configs", _configs, Core::Json::Polymorph);
    }

    // The settings of a JSON text ({"Configs":[{"__type":"GenericFeatureUnlockConfig",...}]}).
    static std::shared_ptr<FeatureUnlockSettings> FromJson(std::string_view text);
    // The settings of a config asset of the catalog; empty settings (logged) when it is missing
    // or does not read.
    static std::shared_ptr<FeatureUnlockSettings> FromAsset(std::string_view address);

private:
    Configs _configs;
};

}  // namespace Game::CoreKernel::FeatureUnlock
