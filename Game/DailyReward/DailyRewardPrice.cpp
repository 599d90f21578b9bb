/*
 * Lets a chain link be paid for by watching a rewarded ad. The configuration, read from JSON by
 * its registered type name, creates a model through the container, and the model's TryGet runs the
 * checks and the ad. Its result tells the manager whether to give the link's reward.
 */
#include "Game/DailyReward/DailyRewardPrice.h"

#include "Core/Common/Device/Device.h"
#include "Core/Interface/Advert/AdvertResult.h"
#include "Core/Interface/Advert/IAdvertManager.h"
#include "Core/Interface/Advert/IAdvertPlacement.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/UI/Notices/NoConnectionAlertIcon.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Notices/TextNoticeModel.h"
#include "Core/UI/Windows/AlertWindowModel.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"

namespace Game::DailyReward {

void DailyRewardAdPriceConfig::Register() {
    Core::Json::JsonPolymorphBuilder::Register<DailyRewardAdPriceConfig>(
        "Game.DailyReward.DailyRewardAdPriceConfig, Game.DailyReward", Core::Json::JsonPolymorphAttribute());
}

std::shared_ptr<IDailyRewardPriceModel> DailyRewardAdPriceConfig::Create(
    Engine::Container::Container& container) const {
    auto model = container.Instantiate<DailyRewardAdPriceModel>();
    // The model gets its own copy, so the placement stays the same for this try even if the link's
    // configuration is replaced meanwhile.
    model->SetConfig(std::make_shared<const DailyRewardAdPriceConfig>(*this));
    return model;
}

void DailyRewardAdPriceModel::Inject(Engine::Container::Injector& injector) {
    _adverts = injector.TryGet<Core::Interface::Advert::IAdvertManager>();
    _notices = injector.TryGet<Core::UI::NoticeController>();
    _windows = injector.TryGet<Core::UI::WindowManager>();
}

Engine::Tasks::Task<bool> DailyRewardAdPriceModel::TryGet() {
    // Holds the model until the ad finishes, whatever the caller does with its own pointer.
    auto self = shared_from_this();
    if (!Core::Common::Device::IsNetworkReachable()) {
        if (self->_windows)
            self->_windows->ShowInstant(std::make_shared<Core::UI::AlertWindowModel>(
                "nointernet.header", "nointernet.text", std::make_shared<Core::UI::NoConnectionAlertIcon>()));
        co_return false;
    }
    std::shared_ptr<Core::Interface::Advert::IAdvertPlacement> placement;
    // The order matters: each test guards the next, so nothing null is used. A missing advert
    // manager, an unknown placement and an ad that is not ready all end in the same notice.
    if (!self->_adverts || !self->Config() ||
        !self->_adverts->TryGetPlacement(self->Config()->PlacementId(), placement) || !placement ||
        !placement->IsReady()) {
        if (self->_notices) self->_notices->Show(std::make_shared<Core::UI::TextNoticeModel>(AdsErrorKey));
        co_return false;
    }
    const auto result = co_await placement->Watch();
    // Any result other than Success counts as unpaid, and the manager then leaves the link
    // uncollected.
    co_return result == Core::Interface::Advert::AdvertResult::Success;
}

}  // namespace Game::DailyReward
