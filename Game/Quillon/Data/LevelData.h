#pragma once

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Json/JsonConverters.h"
#include "Game/Interface/Levels/ILevelData.h"
#include "Game/Interface/Quillon/IEarlyWinRule.h"
#include "Game/Quillon/Data/CellData.h"
#include "Game/Quillon/Data/ExternalMechanicData.h"
#include "Game/Quillon/Data/MechanicData.h"
#include "Game/Quillon/Goals/GoalData.h"
#include "Game/Quillon/Goals/GoalsData.h"
#include "Game/Quillon/Model/BoardBounds.h"

namespace Game::Quillon {

// One stored level (format version 3), the "Data" of a level file.
class LevelData final : public Game::Interface::Levels::ILevelData {
public:
    std::vector<CellData> Cells;
    std::vector<std::shared_ptr<MechanicData>> Mechanics;
    std::vector<std::shared_ptr<ExternalMechanicData>> ExternalMechanics;
    // Stored inside the goals holder: "Goals": {"goals": [...]}.
    std::vector<std::shared_ptr<GoalData>> Goals;
    // Seconds; 0 means no timer.
    int LevelTime = 30;
    int BackgroundType = 0;
    int SpawnBotLockTimeBeforeEnd = 2;
    // The early-win flag of version 2, kept for old documents; only CustomWinRule counts.
    bool IsEarlyWin = false;
    std::shared_ptr<Game::Interface::Quillon::IEarlyWinRule> CustomWinRule;

    static constexpr int VERSION = 3;

    static constexpr const char* TYPE = "LevelData";

    template <class V>
    void Describe(V& v) {
        // "Data" is always this class: its "__type" is written first, and a document that
        // names another class is refused (one without the key reads as this class).
        if constexpr (V::IsReading) {
            Core::Json::JsonReader type;
            if (v.Reader().FindMember("__type", type) && !(type.IsString() && type.StringValue() == TYPE))
                throw std::invalid_argument("[LevelData] \"Data\" is not a LevelData object");
        } else {
            std::string type = TYPE;
            v("__type", type);
        }
        v("Cells", Cells);
        v("Mechanics", Mechanics, Core::Json::Polymorph);
        v("ExternalMechanics", ExternalMechanics, Core::Json::Polymorph);
        GoalsData holder;
        if constexpr (V::IsReading) {
            // A bare goal list (early test documents) is read as the holder's list.
            Core::Json::JsonReader stored;
            if (v.Reader().FindMember("Goals", stored) && stored.IsArray()) {
                v("Goals", Goals, Core::Json::Polymorph);
            } else {
                holder.goals = Goals;
                v("Goals", holder);
                Goals = std::move(holder.goals);
            }
        } else {
            holder.goals = Goals;
            v("Goals", holder);
        }
        v("LevelTime", LevelTime);
        v("BackgroundType", BackgroundType);
        v("SpawnBotLockTimeBeforeEnd", SpawnBotLockTimeBeforeEnd);
        v("IsEarlyWin", IsEarlyWin);
        v("EarlyWinRule", CustomWinRule, Core::Json::Polymorph);
    }

    // Appends external data to ExternalMechanics, any other to Mechanics unless that very
    // object is there already.
    void AddMechanic(const std::shared_ptr<MechanicData>& mechanic);
    void AddMechanic(const std::shared_ptr<ExternalMechanicData>& mechanic);

    // The box around the cell positions: minimum corner, and maximum - minimum + 1 on x
    // and y; all zero without cells. Computed wide, so that far-apart positions cannot
    // overflow: a size beyond the int range reads as the int maximum.
    BoardBounds GridBounds() const;

    // Stored positions lie within this distance of the origin on both axes, so that the
    // shift of the board to the origin and every neighbour of a cell stay in the int range.
    static constexpr int MaxCoordinate = 1'000'000;

    // Refuses a level that cannot be played, with InvalidLevelException naming the level:
    // a position beyond MaxCoordinate, a board larger than QuillonGrid::MaxSize either way,
    // a stored mechanic that stands on no cell of the level, no player piece, an ad-locked
    // area or a decoration whose "Size" is below 1 or reaches beyond the board (or, for a
    // decoration, over a hole), or a teleport without a partner of its group.
    void Validate(std::string_view levelName) const;

    bool HasMechanic(const std::type_info& type) const;

private:
    void ValidateAreas(std::string_view levelName, const BoardBounds& bounds,
                       const std::set<Engine::Scene::Vec2Int>& cells) const;
    void ValidateTeleports(std::string_view levelName) const;
};

}  // namespace Game::Quillon
