#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Interface/Items/IPack.h"
#include "Core/Interface/Requirements/RequirementList.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonPolymorphConverter.h"
#include "Core/RemoteConfig/RemoteConfig.h"
#include "Core/RemoteConfig/RemoteConfigSettings.h"
#include "Game/DailyReward/DailyRewardPrice.h"

namespace Game::DailyReward {

// One present: its packs, granted together.
struct RewardData {
    std::vector<Core::Interface::Items::PackPtr> Packs;

    template <class V>
    void Describe(V& v) {
        v("Packs", Packs, Core::Json::Polymorph);
    }
};

// One chain link: a present with its price.
struct PaidRewardData : RewardData {
    std::shared_ptr<IDailyRewardPriceConfig> Price;

    template <class V>
    void Describe(V& v) {
        RewardData::Describe(v);
        v("Price", Price, Core::Json::Polymorph);
    }
};

// The links of one chain in collecting order.
struct RewardChainData {
    std::vector<PaidRewardData> Rewards;

    template <class V>
    void Describe(V& v) {
        v("Rewards", Rewards);
    }
};

// The free gift's pool and cooldown, the chains' pool and cooldown, and who may play. The
// managers index the pools without bound checks of their own, so a configuration with an
// empty pool, an empty chain or a present without packs is refused where it is read (Check).
class DailyRewardConfig final : public Core::RemoteConfig::RemoteConfig<DailyRewardConfig> {
public:
    Core::Interface::Requirements::RequirementList ActivateRequirements;
    std::int64_t FreeRewardCooldown = 0;
    std::int64_t ChainRewardCooldown = 0;
    bool AlwaysResetAutoCooldown = false;
    std::vector<RewardData> FreeRewardsPool;
    std::vector<RewardChainData> ChainRewardsPool;

    // Why the configuration cannot run; none when it can.
    std::optional<std::string> Check() const;

    template <class V>
    void Describe(V& v) {
        HashObject::Describe(v);
        v("ActivateRequirements", ActivateRequirements,
          Core::Interface::Requirements::JsonConverterRequirementList());
        v("FreeRewardCooldown", FreeRewardCooldown);
        v("ChainRewardCooldown", ChainRewardCooldown);
        v("AlwaysResetAutoCooldown", AlwaysResetAutoCooldown);
        v("FreeRewardsPool", FreeRewardsPool);
        v("ChainRewardsPool", ChainRewardsPool);
    }
};

// The daily reward asset ("DailyReward/DailyRewardSettings"): the configuration (remote key
// "DailyRewardConfig:DailyRewardSettings") and the HUD widget's template, which only the asset
// names, so a remote override keeps it.
class DailyRewardSettings final : public Core::RemoteConfig::RemoteConfigSettings<DailyRewardConfig> {
public:
    static constexpr const char* Address = "DailyReward/DailyRewardSettings";

    std::string Key() const override { return RemoteConfigSettings::Key() + ":DailyRewardSettings"; }
    const std::string& Widget() const { return _widget; }
    void SetWidget(std::string address) { _widget = std::move(address); }

    // Registers the price and pack kinds; throws for text that does not read or a
    // configuration that Check refuses.
    static std::shared_ptr<DailyRewardSettings> FromJson(std::string_view text);
    // The shipped asset; null when it is missing or refused (logged).
    static std::shared_ptr<DailyRewardSettings> FromAsset(const std::string& address = Address);

    template <class V>
    void Describe(V& v) {
        RemoteConfigSettings::Describe(v);
        v("Widget", _widget);
    }

private:
    std::string _widget;
};

}  // namespace Game::DailyReward
