#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Windows/Window.h"
#include "Engine/Scene/Component.h"
#include "Game/Battlepass/BattlepassDisplayAction.h"
#include "Game/Battlepass/BattlepassRewardItemModel.h"

namespace Core::Localization {
class LocalizationModule;
}
namespace Core::UI {
class StateViewContainer;
}
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Game::Battlepass {

class BattlepassGlobalModel;

// One reward cell of the grid: its amount, and a look for each state; a tap on a ready cell
// claims it.
class BattlepassCellView final : public Engine::Scene::Component {
public:
    static constexpr const char* NOT_REACHED = "notReached";
    static constexpr const char* READY = "ready";
    static constexpr const char* CLAIMED = "claimed";
    static constexpr const char* NOT_BOUGHT = "notBought";
    static constexpr const char* ADS = "ads";

    void Set(std::shared_ptr<BattlepassRewardItemModel> cell,
             std::shared_ptr<Core::UI::StateViewContainer> states, std::shared_ptr<Engine::UI::Text> amount);
    const std::shared_ptr<BattlepassRewardItemModel>& Cell() const { return _cell; }
    // The cell's state now.
    void Refresh();
    // True when the cell was paid out.
    bool OnClick();
    std::string State() const;

private:
    std::shared_ptr<BattlepassRewardItemModel> _cell;
    std::weak_ptr<Core::UI::StateViewContainer> _states;
    std::weak_ptr<Engine::UI::Text> _amount;
};

// The pass's main screen: the level being worked towards with the points in it, the pass
// button, and the grid, a row a level with the free and the paid cell side by side.
class BattlepassMainScreen final : public Core::UI::Window<BattlepassScreenModel> {
public:
    static constexpr float RowHeight = 200.f;
    static constexpr float Padding = 40.f;
    static constexpr const char* ActivateKey = "battlepass.activate";
    static constexpr const char* UpgradeKey = "battlepass.upgrade";
    static constexpr const char* ActivatedKey = "battlepass.activated";

    struct Views {
        std::shared_ptr<Engine::UI::Text> level;
        std::shared_ptr<Engine::UI::Text> progress;
        std::shared_ptr<Engine::UI::Image> fill;
        std::shared_ptr<Core::Localization::LocalizationModule> passCaption;
        std::shared_ptr<Engine::Scene::GameObject> rows;
    };
    void SetViews(const Views& views);

    void OnPassClick();
    void Refresh();
    const std::vector<std::shared_ptr<BattlepassCellView>>& Cells() const { return _cells; }
    std::string LevelText() const;
    std::string ProgressText() const;
    float FillAmount() const;
    std::string PassKey() const;

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<BattlepassGlobalModel> Pass() const;
    void BuildRows(const std::shared_ptr<BattlepassGlobalModel>& pass);

    std::weak_ptr<Engine::UI::Text> _level;
    std::weak_ptr<Engine::UI::Text> _progress;
    std::weak_ptr<Engine::UI::Image> _fill;
    std::weak_ptr<Core::Localization::LocalizationModule> _passCaption;
    std::weak_ptr<Engine::Scene::GameObject> _rows;
    std::vector<std::shared_ptr<BattlepassCellView>> _cells;
};

}  // namespace Game::Battlepass
