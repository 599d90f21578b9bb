#pragma once

#include <memory>
#include <string>

#include "Core/Json/JsonPolymorphicBase.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::Advert {
class IAdvertManager;
}
namespace Core::UI {
class NoticeController;
class WindowManager;
}  // namespace Core::UI
namespace Engine::Container {
class Container;
}

namespace Game::DailyReward {

// What the player does to take one chain link. TryGet completes with true once paid.
class IDailyRewardPriceModel {
public:
    virtual ~IDailyRewardPriceModel() = default;
    virtual Engine::Tasks::Task<bool> TryGet() = 0;
};

// A chain link's price as configured ("Price": {"__type": ..., ...}); makes a fresh model for
// each try, injected by the given container.
class IDailyRewardPriceConfig : public virtual Core::Json::JsonPolymorphicBase {
public:
    virtual std::shared_ptr<IDailyRewardPriceModel> Create(Engine::Container::Container& container) const = 0;
};

// A price model over its config type; paid at once unless a subclass says otherwise.
template <class T>
class BaseDailyRewardPriceModel : public IDailyRewardPriceModel {
public:
    const std::shared_ptr<const T>& Config() const { return _config; }
    void SetConfig(std::shared_ptr<const T> config) { _config = std::move(config); }
    Engine::Tasks::Task<bool> TryGet() override { co_return true; }

private:
    std::shared_ptr<const T> _config;
};

// A rewarded ad of the placement ("DailyRewardAdPriceConfig").
class DailyRewardAdPriceConfig final : public IDailyRewardPriceConfig,
                                       public std::enable_shared_from_this<DailyRewardAdPriceConfig> {
public:
    static void Register();

    const std::string& PlacementId() const { return _placementId; }
    void SetPlacementId(std::string id) { _placementId = std::move(id); }
    std::shared_ptr<IDailyRewardPriceModel> Create(Engine::Container::Container& container) const override;

    template <class V>
    void Describe(V& v) {
        v("PlacementId", _placementId);
    }

private:
    std::string _placementId;
};

// Offline: the no-connection alert; no ready ad: the notice "ads.rewarded.error"; else the ad,
// paid only when it earned its reward.
class DailyRewardAdPriceModel final : public BaseDailyRewardPriceModel<DailyRewardAdPriceConfig>,
                                      public Engine::Container::IInjectable,
                                      public std::enable_shared_from_this<DailyRewardAdPriceModel> {
public:
    static constexpr const char* AdsErrorKey = "ads.rewarded.error";

    void Inject(Engine::Container::Injector& injector) override;
    Engine::Tasks::Task<bool> TryGet() override;

private:
    std::shared_ptr<Core::Interface::Advert::IAdvertManager> _adverts;
    std::shared_ptr<Core::UI::NoticeController> _notices;
    std::shared_ptr<Core::UI::WindowManager> _windows;
};

}  // namespace Game::DailyReward
