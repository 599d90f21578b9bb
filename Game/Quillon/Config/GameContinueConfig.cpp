/*
 * Reads the revive prices from JSON and picks the one for a given revive. FromJson deserializes
 * through Describe, then refuses the config if either list is empty or has a null entry. The
 * lookup by difficulty only chooses a list and hands it to the lookup by index.
 */
#include "Game/Quillon/Config/GameContinueConfig.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Core/Json/Json.h"
#include "Core/Json/JsonConverters.h"
#include "Engine/Assets/ConfigText.h"

namespace Game::Quillon {

using Core::Interface::Items::PackPtr;
using Game::Interface::Levels::Difficulty;

// The body is visible only in this source file, so the type has to be deserialized here, as
// FromJson does.
template <class V>
void GameContinueConfig::Describe(V& v) {
    v("ContinuePrice", _continuePrice, Core::Json::JsonConverterPolymorphicList());
    v("HardContinuePrice", _hardContinuePrice, Core::Json::JsonConverterPolymorphicList());
    v("Limit", _limit);
}

namespace {

void RequirePrices(const GameContinueConfig::Prices& prices, const char* name) {
    if (prices.empty()) throw std::invalid_argument(std::string("\"") + name + "\" is empty");
    if (std::find(prices.begin(), prices.end(), nullptr) != prices.end())
        throw std::invalid_argument(std::string("\"") + name + "\" holds a null price");
}

}  // namespace

std::shared_ptr<GameContinueConfig> GameContinueConfig::FromJson(std::string_view text) {
    auto config =
        std::make_shared<GameContinueConfig>(Core::Json::Json::Deserialize<GameContinueConfig>(text));
    RequirePrices(config->_continuePrice, "ContinuePrice");
    RequirePrices(config->_hardContinuePrice, "HardContinuePrice");
    return config;
}

std::shared_ptr<GameContinueConfig> GameContinueConfig::FromAsset(std::string_view address) {
    return Engine::Assets::ReadSettings(address, "[WinLose]", true, std::make_shared<GameContinueConfig>(),
                                        [](const std::string& text) { return FromJson(text); });
}

PackPtr GameContinueConfig::GetContinuePrice(int index, Difficulty difficulty) const {
    return GetContinuePrice(index, difficulty == Difficulty::Hard ? _hardContinuePrice : _continuePrice);
}

PackPtr GameContinueConfig::GetContinuePrice(int index, const Prices& prices) {
    // With no prices, last would be -1, and std::clamp is undefined when its upper bound is below
    // the lower one.
    if (prices.empty()) return nullptr;
    const auto last = static_cast<int>(prices.size()) - 1;
    // With three prices, index 1 takes the second, 5 the third and -1 the first.
    return prices[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

}  // namespace Game::Quillon
