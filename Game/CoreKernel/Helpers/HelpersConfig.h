#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/CoreKernel/Helpers/HelperConfig.h"

namespace Game::CoreKernel::Helpers {

// The helpers of a scene, in the order of their unlocks and cheats.
class HelpersConfig {
public:
    using Helpers_t = std::vector<std::shared_ptr<HelperConfig>>;

    HelpersConfig() = default;
    explicit HelpersConfig(Helpers_t helpers) : _helpers(std::move(helpers)) {}

    bool FastBuyBooster() const { return _fastBuyBooster; }
    void SetFastBuyBooster(bool fast) { _fastBuyBooster = fast; }
    const std::string& LockedHintMessageKey() const { return _lockedHintMessageKey; }
    void SetLockedHintMessageKey(std::string key) { _lockedHintMessageKey = std::move(key); }
    const Helpers_t& Helpers() const { return _helpers; }

    // The first helper of that item, or null.
    std::shared_ptr<HelperConfig> Get(const Core::Interface::Items::ItemReference& item) const {
        for (const auto& helper : _helpers)
            if (helper && helper->Item() == item) return helper;
        return nullptr;
    }

private:
    bool _fastBuyBooster = false;
    std::string _lockedHintMessageKey;
    Helpers_t _helpers;
};

}  // namespace Game::CoreKernel::Helpers
