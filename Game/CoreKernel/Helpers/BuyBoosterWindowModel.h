/*
 * Pairs the configuration of one helper with the answer given in its purchase window. The getters
 * read straight through to the shared config, while the result is the model's own state, written
 * through SetResult.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/UI/Windows/WindowModel.h"
#include "Game/CoreKernel/Helpers/BuyBoosterResult.h"
#include "Game/CoreKernel/Helpers/HelperConfig.h"

namespace Game::CoreKernel::Helpers {

// One showing of the window that sells a helper; its result is read once it has hidden.
class BuyBoosterWindowModel final : public Core::UI::WindowModel {
public:
    static constexpr const char* Address = "Helpers/BuyBoosterWindow";

    explicit BuyBoosterWindowModel(std::shared_ptr<HelperConfig> config)
        : WindowModel(Address), _config(std::move(config)) {}

    const std::shared_ptr<HelperConfig>& Config() const { return _config; }
    // Each getter from here to RewardForCoins dereferences the config, so the model needs a
    // non-null one; a pack it returns may still be null.
    const std::string& HeaderKey() const { return _config->WindowHeaderKey(); }
    const Core::Common::TemplateReference& IconTemplate() const { return _config->WindowIconTemplate(); }
    const std::string& DescriptionKey() const { return _config->WindowDescriptionKey(); }
    const Core::Interface::Items::ItemReference& Item() const { return _config->Item(); }
    const HelperConfig::PackPtr& Price() const { return _config->Price(); }
    const HelperConfig::PackPtr& RewardForAds() const { return _config->RewardForAds(); }
    const HelperConfig::PackPtr& RewardForCoins() const { return _config->RewardForCoins(); }

    BuyBoosterResult Result() const { return _result; }
    void SetResult(BuyBoosterResult result) { _result = result; }

private:
    std::shared_ptr<HelperConfig> _config;
    // Stays Nope unless SetResult is called, so a window closed without an answer reads as Nope.
    BuyBoosterResult _result = BuyBoosterResult::Nope;
};

}  // namespace Game::CoreKernel::Helpers
