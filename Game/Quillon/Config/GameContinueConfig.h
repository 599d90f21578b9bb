#pragma once

#include <climits>
#include <memory>
#include <string_view>
#include <vector>

#include "Core/Interface/Items/IPack.h"
#include "Game/Interface/Levels/Difficulty.h"

namespace Game::Quillon {

// The revive prices of a level play by revive index (Hard levels have their own list) and
// how many revives one play offers.
class GameContinueConfig {
public:
    using Prices = std::vector<Core::Interface::Items::PackPtr>;

    GameContinueConfig() = default;
    GameContinueConfig(Prices continuePrice, Prices hardContinuePrice, int limit)
        : _continuePrice(std::move(continuePrice)),
          _hardContinuePrice(std::move(hardContinuePrice)),
          _limit(limit) {}

    // {"ContinuePrice": [pack, ...], "HardContinuePrice": [pack, ...], "Limit": n}, packs with
    // "__type". Throws for a text that is no such config, and for an empty or holed price
    // list: the lose flow reads a price at every loss.
    static std::shared_ptr<GameContinueConfig> FromJson(std::string_view text);
    // The asset's config; one without prices (logged) when the asset is missing or refused.
    static std::shared_ptr<GameContinueConfig> FromAsset(std::string_view address);

    // 0 stands for no limit.
    int Limit() const { return _limit == 0 ? INT_MAX : _limit; }

    const Prices& ContinuePrice() const { return _continuePrice; }
    const Prices& HardContinuePrice() const { return _hardContinuePrice; }

    // The price of the revive after `index` revives taken: the Hard list for Hard levels, the
    // normal one for every other difficulty.
    Core::Interface::Items::PackPtr GetContinuePrice(int index,
                                                     Game::Interface::Levels::Difficulty difficulty) const;
    // The entry at `index`; past the end the last price repeats. Null for an empty list.
    static Core::Interface::Items::PackPtr GetContinuePrice(int index, const Prices& prices);

    template <class V>
    void Describe(V& v);

private:
    Prices _continuePrice;
    Prices _hardContinuePrice;
    int _limit = 3;
};

}  // namespace Game::Quillon
