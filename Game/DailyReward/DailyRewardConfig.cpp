/*
 * Turns JSON text or an asset into daily reward settings and rejects a configuration whose pools
 * could not be used. FromAsset reads the text and hands it to FromJson, which registers the types,
 * deserialises and then runs Check on the defaults.
 */
#include "Game/DailyReward/DailyRewardConfig.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Core/Items/ItemTypes.h"
#include "Core/Requirements/RequirementTypes.h"
#include "Engine/Assets/ConfigText.h"

namespace Game::DailyReward {

namespace {

// A single null pack fails the whole reward, so code that walks the packs of an accepted one need
// not expect null.
bool HasPacks(const RewardData& reward) {
    if (reward.Packs.empty()) return false;
    for (const auto& pack : reward.Packs)
        if (!pack) return false;
    return true;
}

}  // namespace

// Stops at the first problem found, free pool before chains. Positions count from zero: a missing
// price on the first link of the second chain reads "link 0 of chain 1 has no price".
std::optional<std::string> DailyRewardConfig::Check() const {
    if (FreeRewardsPool.empty()) return "the free rewards pool is empty";
    for (std::size_t i = 0; i < FreeRewardsPool.size(); ++i)
        if (!HasPacks(FreeRewardsPool[i])) return fmt::format("free reward {} has no packs", i);
    if (ChainRewardsPool.empty()) return "the chain rewards pool is empty";
    for (std::size_t i = 0; i < ChainRewardsPool.size(); ++i) {
        const auto& chain = ChainRewardsPool[i].Rewards;
        if (chain.empty()) return fmt::format("chain {} is empty", i);
        for (std::size_t link = 0; link < chain.size(); ++link) {
            if (!HasPacks(chain[link])) return fmt::format("link {} of chain {} has no packs", link, i);
            if (!chain[link].Price) return fmt::format("link {} of chain {} has no price", link, i);
        }
    }
    return std::nullopt;
}

std::shared_ptr<DailyRewardSettings> DailyRewardSettings::FromJson(std::string_view text) {
    // Registration has to come before Deserialize, which needs the known kinds to build the
    // polymorphic packs, requirements and prices.
    Core::Items::ItemTypes::Register();
    Core::Requirements::RequirementTypes::Register();
    DailyRewardAdPriceConfig::Register();
    auto settings =
        std::make_shared<DailyRewardSettings>(Core::Json::Json::Deserialize<DailyRewardSettings>(text));
    if (auto error = settings->Defaults().Check()) throw std::runtime_error(*error);
    return settings;
}

std::shared_ptr<DailyRewardSettings> DailyRewardSettings::FromAsset(const std::string& address) {
    // The null pointer is the fallback result, so callers have to test what they get.
    return Engine::Assets::ReadSettings(address, "[DailyReward]", true,
                                        std::shared_ptr<DailyRewardSettings>{},
                                        [](const std::string& text) { return FromJson(text); });
}

}  // namespace Game::DailyReward
