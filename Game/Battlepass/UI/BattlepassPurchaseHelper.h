#pragma once

#include <memory>
#include <string>

#include "Core/UI/Injection/UIModule.h"
#include "Engine/Container/IInjectable.h"

namespace Game::Battlepass {

class BattlepassGlobalManager;

// The shop's pass button, placed in its root by the running pass: opens the pass's offer;
// without a running pass it does nothing.
class BattlepassPurchaseHelper final : public Core::UI::UIModule<>, public Engine::Container::IInjectable {
public:
    static constexpr const char* DefaultSource = "bank";

    void Inject(Engine::Container::Injector& injector) override;
    void SetManager(std::shared_ptr<BattlepassGlobalManager> manager) { _manager = std::move(manager); }
    void SetSource(std::string source) { _source = std::move(source); }
    // True when an offer was asked to show.
    bool Display();

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::string _source = DefaultSource;
    std::shared_ptr<BattlepassGlobalManager> _manager;
};

}  // namespace Game::Battlepass
