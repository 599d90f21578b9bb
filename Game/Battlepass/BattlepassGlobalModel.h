#pragma once

#include <memory>
#include <vector>

#include "Core/Events/HandlesEvents.h"
#include "Core/UI/Injection/UIModuleInjection.h"
#include "Engine/Container/IInjectable.h"
#include "Game/Battlepass/BattlepassEvent.h"
#include "Game/Battlepass/BattlepassGlobalConfig.h"
#include "Game/Battlepass/BattlepassModel.h"
#include "Game/Interface/GameFlow/IWidgetProvider.h"

namespace Core::Interface::GameState {
class GameStateEvent;
class IGameStateHolder;
}  // namespace Core::Interface::GameState

namespace Game::Battlepass {

class BattlepassGlobalModel;

// The home-HUD widget of the game's pass, carrying the pass it shows.
class BattlepassWidgetModel final : public Core::UI::UIModuleInjection {
public:
    BattlepassWidgetModel(const BattlepassVisual& visual,
                          const std::shared_ptr<BattlepassGlobalModel>& model);
    const std::weak_ptr<BattlepassGlobalModel>& Model() const { return _model; }

private:
    std::weak_ptr<BattlepassGlobalModel> _model;
};

// Knows the game's running pass, from its initialisation to its conclusion, and gives out its
// widget.
class BattlepassGlobalManager final : public Game::Interface::GameFlow::IWidgetProvider {
public:
    const std::shared_ptr<BattlepassGlobalModel>& Model() const { return _model; }
    void SetModel(std::shared_ptr<BattlepassGlobalModel> model) { _model = std::move(model); }
    std::shared_ptr<Core::Interface::UI::IUIModuleInjection> GetWidget() override;

private:
    std::shared_ptr<BattlepassGlobalModel> _model;
};

// The game's season pass: opens its screen by itself at the first result state, keeps what
// its views have animated, offers the home widget and registers its offer unless both tiers
// are held.
class BattlepassGlobalModel final
    : public Core::Events::HandlesEvents<BattlepassGlobalModel, BattlepassModel>,
      public Game::Interface::GameFlow::IWidgetProvider {
public:
    BattlepassGlobalModel(std::shared_ptr<BattlepassConfig> config, std::shared_ptr<BattlepassRecord> record,
                          std::shared_ptr<BattlepassParams> params);

    void Inject(Engine::Container::Injector& injector) override;
    void SetGlobal(std::shared_ptr<BattlepassGlobalManager> manager,
                   std::shared_ptr<Core::Interface::GameState::IGameStateHolder> states);
    static void DeclareHandlers(Core::Events::HandlerTable<BattlepassGlobalModel>& t);

    const std::shared_ptr<BattlepassGlobalData>& Data() const { return _data; }
    // Null when the config is a plain pass's.
    std::shared_ptr<BattlepassGlobalConfig> GlobalConfig() const;
    // The first pass item held (the basic tier); the last one (the full tier).
    bool IsPartlyActivated() const;
    bool IsFullActivated() const;

    std::shared_ptr<Core::Interface::UI::IUIModuleInjection> GetWidget() override;
    std::vector<std::shared_ptr<Core::Admin::CheatItem>> BuildCheats() override;
    void OnStateChanged(Core::Interface::GameState::GameStateEvent& event);
    // A tier bought: the shop redraws its pass offer.
    void OnPassAcquired(BattlepassEvent& event);

protected:
    void OnInitialize() override;
    void OnActivate() override;
    void OnComplete() override;
    void OnConclude() override;
    void OnDisplayed() override;
    void OnDispose() override;
    Engine::Tasks::Task<bool> RegisterOffer() override;

private:
    bool Holds(bool last) const;
    // Queues the screen at the result state until it has been shown once.
    void TryDisplay();
    void AnnounceRegistered();
    void AnnounceUnregistered();

    std::shared_ptr<BattlepassGlobalData> _data;
    std::shared_ptr<BattlepassGlobalManager> _manager;
    std::shared_ptr<Core::Interface::GameState::IGameStateHolder> _states;
    std::shared_ptr<BattlepassWidgetModel> _widget;
};

}  // namespace Game::Battlepass
