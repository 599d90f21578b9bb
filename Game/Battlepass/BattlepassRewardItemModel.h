#pragma once

#include <memory>
#include <string>

namespace Game::Battlepass {

class BattlepassModel;
class BattlepassRewardItemConfig;
class BattlepassLineRewardConfig;
class BattlepassLevelConfig;

enum class BattlepassRewardItemStatus { Locked = 0, NotReached = 1, Available = 2, Claimed = 3 };

// One cell of a pass's reward grid. It holds its pass weakly: once the pass is gone it reads
// NotReached and claims nothing.
class BattlepassRewardItemModel {
public:
    BattlepassRewardItemModel(std::string id, int target, std::shared_ptr<BattlepassRewardItemConfig> item,
                              std::shared_ptr<BattlepassLineRewardConfig> line,
                              std::shared_ptr<BattlepassLevelConfig> level,
                              std::weak_ptr<BattlepassModel> owner)
        : _id(std::move(id)),
          _target(target),
          _item(std::move(item)),
          _line(std::move(line)),
          _level(std::move(level)),
          _owner(std::move(owner)) {}

    // "<line>_<level>_<item>", each from 0.
    const std::string& ID() const { return _id; }
    int Target() const { return _target; }
    const std::shared_ptr<BattlepassRewardItemConfig>& Item() const { return _item; }
    const std::shared_ptr<BattlepassLineRewardConfig>& Line() const { return _line; }
    const std::shared_ptr<BattlepassLevelConfig>& Level() const { return _level; }
    std::shared_ptr<BattlepassModel> Owner() const { return _owner.lock(); }

    BattlepassRewardItemStatus GetStatus() const;
    // True when the pass paid the cell out.
    bool Claim() const;
    std::string GetAdPlacementId() const;

private:
    std::string _id;
    int _target;
    std::shared_ptr<BattlepassRewardItemConfig> _item;
    std::shared_ptr<BattlepassLineRewardConfig> _line;
    std::shared_ptr<BattlepassLevelConfig> _level;
    std::weak_ptr<BattlepassModel> _owner;
};

}  // namespace Game::Battlepass
