#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Interface/UI/IUIModuleInjection.h"
#include "Core/UI/Windows/WindowModel.h"
#include "Game/Interface/Bank/BankOption.h"
#include "Game/Interface/Bank/BankReason.h"

namespace Game::Bank {

// One pack as the shop shows it.
struct BankOffer {
    std::string ProductId;
    // What the pack grants of its currency (the item of its first reward).
    std::int32_t Amount = 0;
    // The pack grants the hard currency (gems) rather than coins.
    bool HardCurrency = false;
    // The store's localised price; empty while the store does not sell it.
    std::string Price;
};

// The shop window's model; the model is the showing's lifecycle. The shop service sets the
// buy action; the view sets what redraws it.
class BankWindowModel : public Core::UI::WindowModel {
public:
    static constexpr const char* Address = "Bank/Screens/BankWindow";
    // The root other features put their views into (a button of the shop).
    static constexpr const char* FeaturesRoot = "bank.features";
    using Injections = std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>>;

    BankWindowModel(std::string source, Game::Interface::Bank::BankReason reason,
                    Game::Interface::Bank::BankOption options, std::vector<BankOffer> offers,
                    Injections injections = {})
        : WindowModel(Address),
          _source(std::move(source)),
          _reason(reason),
          _options(options),
          _offers(std::move(offers)),
          _injections(std::move(injections)) {}

    // What the features offer for FeaturesRoot as the shop opens.
    const Injections& ModuleInjections() const { return _injections; }

    const std::string& Source() const { return _source; }
    Game::Interface::Bank::BankReason Reason() const { return _reason; }
    Game::Interface::Bank::BankOption Options() const { return _options; }
    const std::vector<BankOffer>& Offers() const { return _offers; }
    bool Closable() const {
        return Game::Interface::Bank::HasFlag(_options, Game::Interface::Bank::BankOption::ShowClose) ||
               _options == Game::Interface::Bank::BankOption::Undefined;
    }

    void SetBuyAction(std::function<void(const std::string&)> buy) { _buy = std::move(buy); }
    void Buy(const std::string& productId) const {
        auto buy = _buy;  // the action may replace it
        if (buy) buy(productId);
    }

    void SetOffers(std::vector<BankOffer> offers) { _offers = std::move(offers); }
    void SetRedraw(std::function<void()> redraw) { _redraw = std::move(redraw); }
    void Redraw() const {
        auto redraw = _redraw;
        if (redraw) redraw();
    }

private:
    std::string _source;
    Game::Interface::Bank::BankReason _reason;
    Game::Interface::Bank::BankOption _options;
    std::vector<BankOffer> _offers;
    Injections _injections;
    std::function<void(const std::string&)> _buy;
    std::function<void()> _redraw;
};

}  // namespace Game::Bank
