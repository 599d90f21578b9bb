#pragma once

#include <memory>

namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Text;
}

namespace Game::Battlepass {

class BattlepassCellView;

// The pass's main screen, its rows and cells, the home widget and the offer window, built in code in the
// kit's look; the pass's visual names them by these addresses.
class BattlepassTemplates {
public:
    BattlepassTemplates() = delete;

    static constexpr const char* MainAddress = "Battlepass/Main";
    static constexpr const char* WidgetAddress = "Battlepass/Widget";
    // The rules of the pass, opened by the main screen's info button.
    static constexpr const char* InfoAddress = "Battlepass/Info";
    // The offer window that buys a tier as the pass's offer prepares it.
    static constexpr const char* OfferAddress = "Battlepass/Offer";
    // The shop's button that opens the running pass's offer ("bank.features").
    static constexpr const char* ShopButtonAddress = "Battlepass/ShopButton";
    // The tiers' rows of the offer, and the reward line of a raised lives cap.
    static constexpr const char* BasicOfferAddress = "Battlepass/BasicOffer";
    static constexpr const char* GoldOfferAddress = "Battlepass/GoldOffer";
    // The reward window of a tier bought: the common one in the pass's colours.
    static constexpr const char* RewardScreenAddress = "Battlepass/RewardScreen";
    static constexpr const char* LivesCapRewardAddress = "Battlepass/LivesCapReward";
    // The lives among a tier's goods on its row: the lives held, or the cap, once granted.
    static constexpr const char* LivesCapBundleItemAddress = "Battlepass/LivesCapBundleItem";
    static constexpr const char* LivesCapBundleRewardAddress = "Battlepass/LivesCapBundleReward";
    // A tier's row, taller than the shared one by the line of its goods.
    static constexpr float TierRowHeight = 256.f;
    // The items the tiers' rows look for: the game's lives and the shipped season's points.
    static constexpr const char* LivesItem = "11fe5000000040000000000000000003";
    static constexpr const char* TokenItem = "ba775c00000040000000000000000b04";
    static constexpr const char* ShopButtonKey = "battlepass.shop";
    static constexpr const char* SoldOutKey = "battlepass.offer.soldout";
    static constexpr const char* LevelHintKey = "battlepass.widget.level";
    static constexpr const char* LevelsHintKey = "battlepass.widget.levels";

    static void Register();
    static void Unregister();

    // A row of the grid under the list, for `level` (from 0) of `count`.
    static std::shared_ptr<Engine::Scene::GameObject> BuildRow(
        const std::shared_ptr<Engine::Scene::GameObject>& list, int level, int count);
    // A cell on the row's free (left) or paid (right) side.
    static std::shared_ptr<BattlepassCellView> BuildCell(
        const std::shared_ptr<Engine::Scene::GameObject>& row, bool paid);
    static std::shared_ptr<Engine::UI::Text> CellAmount(
        const std::shared_ptr<Engine::Scene::GameObject>& cell);
};

}  // namespace Game::Battlepass
