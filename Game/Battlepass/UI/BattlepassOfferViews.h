#pragma once

#include <memory>
#include <string>

#include "Core/Interface/Items/ItemReference.h"
#include "Core/Rewards/RewardEntryView.h"
#include "Engine/Container/IInjectable.h"
#include "Game/Offers/OfferProductIAPView.h"

namespace Core::Items {
class RechargeManager;
}
namespace Core::Localization {
class LocalizationModule;
}
namespace Core::UI {
class StateViewContainer;
}
namespace Engine::UI {
class Text;
}
namespace Game::Lives {
class LivesConfig;
}

namespace Game::Battlepass {

// The basic tier's row: the lives it brings ("+5"), or, without lives, its tokens.
class BattlepassBasicOfferView final : public Game::Offers::OfferProductIAPView {
public:
    static constexpr const char* LIVES_STATE = "lives";
    static constexpr const char* TOKEN_STATE = "tokens";

    struct Views {
        std::shared_ptr<Core::UI::StateViewContainer> rewardsState;
        std::shared_ptr<Engine::UI::Text> tokensCount;
        std::shared_ptr<Engine::UI::Text> livesCount;
        std::shared_ptr<Core::Localization::LocalizationModule> livesText;
        Core::Interface::Items::ItemReference lives;
        Core::Interface::Items::ItemReference token;
    };
    void SetViews(const Views& views);

    std::string State() const;
    std::string LivesCount() const;
    std::string TokensCount() const;

protected:
    void OnInitialize() override;

private:
    std::weak_ptr<Core::UI::StateViewContainer> _rewardsState;
    std::weak_ptr<Engine::UI::Text> _tokensCount;
    std::weak_ptr<Engine::UI::Text> _livesCount;
    std::weak_ptr<Core::Localization::LocalizationModule> _livesText;
    Core::Interface::Items::ItemReference _lives;
    Core::Interface::Items::ItemReference _token;
};

// The gold tier's row: the lives cap now and after the tier's raise, and its tokens.
class BattlepassGoldOfferView final : public Game::Offers::OfferProductIAPView,
                                      public Engine::Container::IInjectable {
public:
    struct Views {
        std::shared_ptr<Engine::UI::Text> initialCap;
        std::shared_ptr<Engine::UI::Text> finalCap;
        std::shared_ptr<Engine::UI::Text> rewardsCount;
        std::shared_ptr<Core::Localization::LocalizationModule> capDescription;
        Core::Interface::Items::ItemReference token;
    };
    void SetViews(const Views& views);
    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Core::Items::RechargeManager> recharge,
             std::shared_ptr<Game::Lives::LivesConfig> lives);

    std::string InitialCap() const;
    std::string FinalCap() const;
    std::string RewardsCount() const;

protected:
    // Without a raise of the lives cap (or a lives rule) both caps read the same.
    void OnInitialize() override;

private:
    std::shared_ptr<Core::Items::RechargeManager> _recharge;
    std::shared_ptr<Game::Lives::LivesConfig> _livesConfig;
    std::weak_ptr<Engine::UI::Text> _initialCap;
    std::weak_ptr<Engine::UI::Text> _finalCap;
    std::weak_ptr<Engine::UI::Text> _rewardsCount;
    std::weak_ptr<Core::Localization::LocalizationModule> _capDescription;
    Core::Interface::Items::ItemReference _token;
};

// A reward line raising a cap for a while: the cap now, after the raise, and a sentence of both.
class BattlepassLivesCapRewardEntryView final : public Core::Rewards::RewardEntryView,
                                                public Engine::Container::IInjectable {
public:
    struct Views {
        std::shared_ptr<Engine::UI::Text> initialLives;
        std::shared_ptr<Engine::UI::Text> finalLives;
        std::shared_ptr<Core::Localization::LocalizationModule> description;
    };
    void SetCapViews(const Views& views);
    void Inject(Engine::Container::Injector& injector) override;
    void SetRecharge(std::shared_ptr<Core::Items::RechargeManager> recharge) {
        _recharge = std::move(recharge);
    }

    std::string InitialLives() const;
    std::string FinalLives() const;

protected:
    Engine::Tasks::Task<> OnInitialized(std::shared_ptr<Core::Items::ItemAsset> item,
                                        Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<Core::Items::RechargeManager> _recharge;
    std::weak_ptr<Engine::UI::Text> _initialLives;
    std::weak_ptr<Engine::UI::Text> _finalLives;
    std::weak_ptr<Core::Localization::LocalizationModule> _description;
};

}  // namespace Game::Battlepass
