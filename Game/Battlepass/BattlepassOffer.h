#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Common/Time/Period.h"
#include "Core/Requirements/Requirement.h"
#include "Core/Requirements/RequirementCheckerBase.h"
#include "Engine/Container/IInjectable.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferData.h"
#include "Game/Offers/OfferModel.h"
#include "Game/Offers/OfferReference.h"
#include "Game/Offers/OfferWindow.h"
#include "Game/Offers/SimpleOfferRewardScreen.h"
#include "Game/Offers/TriggerOfferController.h"
#include "Game/Offers/TriggerOfferSettings.h"

namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::UI {
class StateViewContainer;
}
namespace Game::Interface::Lives {
class ILivesManager;
}

namespace Game::Battlepass {

class BattlepassGlobalManager;

// The pass's two-tier offer, run by the pass's offer model.
class BattlepassOfferConfig final : public Game::Offers::OfferConfig {
public:
    std::string ModelType() const override { return "BattlepassGlobalOfferModel"; }

protected:
    // The remote overrides apply to a copy, which must stay the pass's.
    std::shared_ptr<Game::Offers::OfferConfig> Clone() const override {
        return std::make_shared<BattlepassOfferConfig>(*this);
    }
};

// Shown by its triggers through the pass's offer controller.
class BattlepassOfferSettings final : public Game::Offers::TriggerOfferSettings {
public:
    static constexpr const char* Controller = "BattlepassOfferController";
    std::string ControllerType() const override { return Controller; }
};

// When the offer was last queued by a state change to a player without lives (0 never).
class BattlepassOfferData final : public Game::Offers::OfferData {
public:
    template <class V>
    void Describe(V& v) {
        v("NoLivesDisplayTimestamp", _noLivesDisplayTimestamp);
    }
    std::int64_t NoLivesDisplayTimestamp() const { return _noLivesDisplayTimestamp; }
    void SetNoLivesDisplayTimestamp(std::int64_t value) { _noLivesDisplayTimestamp = value; }

private:
    std::int64_t _noLivesDisplayTimestamp = 0;
};

// The pass's offer: it stays open after a purchase, so that the second tier can still be
// bought, until the pass ends it; a timed reward bought with a tier lasts as long as the
// offer has left; the shop redraws when it ends.
class BattlepassGlobalOfferModel final : public Game::Offers::OfferModel {
public:
    void OnSetup() override;
    // The product with its first recharged pack re-timed to the offer's countdown; as
    // configured without one, or in the offer's last second (or without an end).
    Game::Offers::OfferProduct PrepareProduct(const Game::Offers::OfferProduct& product) const;
    bool Handle(const std::string& productId) override;
    void OnPurchaseSuccess(const Game::Offers::OfferPurchase& purchase) override;

protected:
    void OnFulfill(const std::string& source) override;
};

// Queues every display, and remembers one that a state change asked for while the player had
// no lives.
class BattlepassOfferController final : public Game::Offers::TriggerOfferController {
public:
    BattlepassOfferController(std::shared_ptr<Game::Offers::OfferModel> model,
                              std::shared_ptr<Game::Offers::OfferParams> params,
                              std::weak_ptr<Game::Interface::Lives::ILivesManager> lives)
        : TriggerOfferController(std::move(model), std::move(params)), _lives(std::move(lives)) {}
    void ExecuteDisplay(const std::string& source) override;

private:
    std::weak_ptr<Game::Interface::Lives::ILivesManager> _lives;
};

// The offer window of the pass: it buys the product as the pass's offer prepares it.
class BattlepassOfferWindow final : public Game::Offers::OfferWindow {
public:
    static constexpr const char* ACTIVE_STATE = "active";
    static constexpr const char* SOLD_OUT_STATE = "soldout";

    void Inject(Engine::Container::Injector& injector) override;
    void SetManager(std::shared_ptr<BattlepassGlobalManager> manager) { _manager = std::move(manager); }
    void SetStates(std::shared_ptr<Core::UI::StateViewContainer> states) { _states = states; }
    // "soldout" once the basic tier is held, else "active"; empty without a state view.
    std::string State() const;

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Game::Offers::OfferProduct PreparePurchase(const Game::Offers::OfferProduct& product) override;

private:
    std::shared_ptr<BattlepassGlobalManager> _manager;
    std::weak_ptr<Core::UI::StateViewContainer> _states;
};

// The reward screen of a tier bought: the offer's texts on the pass's own reward window (the common
// one when it names none).
class BattlepassOfferRewardsScreen final : public Game::Offers::SimpleOfferRewardScreen {
public:
    template <class V>
    void Describe(V& v) {
        SimpleOfferRewardScreen::Describe(v);
        v("_screen", Screen);
    }
    std::shared_ptr<Core::Rewards::RewardScreenModel> GetModel(
        const Core::Rewards::RewardModel& model) const override;

    // The reward window's template address.
    std::string Screen;
};

// The pass's offer was queued for a player without lives within the period.
class RequirementBattlepassNoLivesOfferDisplayPeriod final : public Core::Requirements::Requirement<bool> {
public:
    template <class V>
    void Describe(V& v) {
        Requirement::Describe(v);
        v("Reference", _reference);
        v("Period", _period);
    }
    const Game::Offers::OfferReference& Reference() const { return _reference; }
    void SetReference(Game::Offers::OfferReference reference) { _reference = std::move(reference); }
    Core::Common::Period Period() const { return _period; }
    void SetPeriod(Core::Common::Period period) { _period = period; }

private:
    Game::Offers::OfferReference _reference;
    Core::Common::Period _period = Core::Common::Period::Undefined;
};

class BattlepassOfferRequirementChecker final
    : public Core::Requirements::RequirementCheckerBase<RequirementBattlepassNoLivesOfferDisplayPeriod> {
public:
    // The requirement class and this checker; idempotent.
    static void Register();

    std::any EvalCurrent(const Core::Interface::Requirements::IRequirement& requirement) override;
    std::any EvalTarget(const Core::Interface::Requirements::IRequirement& requirement) override;
    bool Check(const Core::Interface::Requirements::IRequirement& requirement) override;
    void Dispose() override;
    void SetProfile(std::shared_ptr<Core::Interface::Profile::IProfileManager> profile) {
        _profile = std::move(profile);
    }

protected:
    void InjectMore(Engine::Container::Injector& injector) override;

private:
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profile;
};

// Teaches the offer manager the pass's offer model and controller; made with the container.
class BattlepassOfferTypes final : public Engine::Container::IInjectable {
public:
    static void RegisterTypes();
    void Inject(Engine::Container::Injector& injector) override;
};

}  // namespace Game::Battlepass
