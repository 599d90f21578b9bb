#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Core/Json/JsonConverters.h"
#include "Game/Interface/Levels/ILevelData.h"
#include "Game/Interface/Quillon/IEarlyWinRule.h"
#include "Game/Quillon/BoardBounds.h"
#include "Game/Quillon/CellData.h"
#include "Game/Quillon/ExternalMechanicData.h"
#include "Game/Quillon/GoalData.h"
#include "Game/Quillon/MechanicData.h"

namespace Game::Quillon {

// One stored level (format version 3), the "Data" of a level file.
class LevelData final : public Game::Interface::Levels::ILevelData {
public:
    std::vector<CellData> Cells;
    std::vector<std::shared_ptr<MechanicData>> Mechanics;
    std::vector<std::shared_ptr<ExternalMechanicData>> ExternalMechanics;
    std::vector<std::shared_ptr<GoalData>> Goals;
    // Seconds; 0 means no timer.
    float LevelTime = 0.f;
    int BackgroundType = 0;
    float SpawnBotLockTimeBeforeEnd = 2.f;
    std::shared_ptr<Game::Interface::Quillon::IEarlyWinRule> CustomWinRule;
    // The early-win flag of version 2; the migration to version 3 turns it into the rule.
    std::optional<bool> IsEarlyWin;

    template <class V>
    void Describe(V& v) {
        v("Cells", Cells);
        v("Mechanics", Mechanics, Core::Json::Polymorph);
        v("ExternalMechanics", ExternalMechanics, Core::Json::Polymorph);
        v("Goals", Goals, Core::Json::Polymorph);
        v("LevelTime", LevelTime);
        v("BackgroundType", BackgroundType);
        v("SpawnBotLockTimeBeforeEnd", SpawnBotLockTimeBeforeEnd);
        v("EarlyWinRule", CustomWinRule, Core::Json::Polymorph);
        v("IsEarlyWin", IsEarlyWin);
    }

    // The box around the cell positions: minimum corner, and maximum - minimum + 1 on x
    // and y; all zero without cells. Computed wide, so that far-apart positions cannot
    // overflow: a size beyond the int range reads as the int maximum.
    BoardBounds GridBounds() const;

    // Stored positions lie within this distance of the origin on both axes, so that the
    // shift of the board to the origin and every neighbour of a cell stay in the int range.
    static constexpr int MaxCoordinate = 1'000'000;

    // Refuses a level that cannot be played, with InvalidLevelException naming the level:
    // a position beyond MaxCoordinate, a board larger than QuillonGrid::MaxSize either way,
    // a stored mechanic that stands on no cell of the level, no player piece, or a teleport
    // without a partner of its group.
    void Validate(std::string_view levelName) const;

    bool HasMechanic(const std::type_info& type) const;

private:
    void ValidateTeleports(std::string_view levelName) const;
};

}  // namespace Game::Quillon
