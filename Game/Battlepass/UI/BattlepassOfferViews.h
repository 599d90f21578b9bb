#pragma once

#include <memory>
#include <string>

#include "Core/Interface/Items/ItemReference.h"
#include "Core/Items/UI/PackView.h"
#include "Core/Rewards/RewardEntryView.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Game/Offers/OfferProductIAPView.h"

namespace Core::Items {
class RechargeManager;
}
namespace Core::Items::UI {
class PackListView;
}
namespace Core::Rewards {
class RewardListView;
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
namespace Game::Interface::Lives {
class ILivesManager;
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
        // The tier's goods, each in its item's look.
        std::shared_ptr<Core::Items::UI::PackListView> bundle;
        Core::Interface::Items::ItemReference lives;
        Core::Interface::Items::ItemReference token;
    };
    void SetViews(const Views& views);

    std::string State() const;
    std::string LivesCount() const;
    std::string TokensCount() const;

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    Engine::Tasks::CancellationTokenSource _spawning;
    std::weak_ptr<Core::Items::UI::PackListView> _bundle;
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
        std::shared_ptr<Core::Rewards::RewardListView> bundle;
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
    void OnDestroy() override;

private:
    Engine::Tasks::CancellationTokenSource _spawning;
    std::weak_ptr<Core::Rewards::RewardListView> _bundle;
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

// A lives pack of a tier's goods: the lives the player holds once it is granted.
class BattlepassLivesCapBundleItemView final : public Core::Items::UI::PackView,
                                               public Engine::Container::IInjectable {
public:
    void SetFinalLivesText(const std::shared_ptr<Engine::UI::Text>& text) { _finalLives = text; }
    void Inject(Engine::Container::Injector& injector) override;
    void SetLives(std::shared_ptr<Game::Interface::Lives::ILivesManager> lives) { _lives = std::move(lives); }

    std::string FinalLives() const;

protected:
    // Only a plain consumable pack adds to the lives held; any other kind leaves the text.
    void OnInitialized(const std::shared_ptr<Core::Items::ItemAsset>& item) override;

private:
    std::shared_ptr<Game::Interface::Lives::ILivesManager> _lives;
    std::weak_ptr<Engine::UI::Text> _finalLives;
};

// A raise of the lives cap among a tier's goods: the cap once it is granted.
class BattlepassLivesCapBundleRewardView final : public Core::Rewards::RewardEntryView,
                                                 public Engine::Container::IInjectable {
public:
    void SetFinalLivesText(const std::shared_ptr<Engine::UI::Text>& text) { _finalLives = text; }
    void Inject(Engine::Container::Injector& injector) override;
    void SetLives(std::shared_ptr<Game::Interface::Lives::ILivesManager> lives) { _lives = std::move(lives); }

    std::string FinalLives() const;

protected:
    Engine::Tasks::Task<> OnInitialized(std::shared_ptr<Core::Items::ItemAsset> item,
                                        Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<Game::Interface::Lives::ILivesManager> _lives;
    std::weak_ptr<Engine::UI::Text> _finalLives;
};

}  // namespace Game::Battlepass
