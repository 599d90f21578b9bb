/*
 * Turns a JSON level list into two level groups that share their entry objects. FromAsset passes
 * the asset's text to FromJson, which checks it and builds the entries; the constructor then sorts
 * them into groups, and TryGetGroup finds one by id. The groups are filled in the constructor and
 * not changed afterwards.
 */
#include "Apps/Game/Composition/LevelListConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Core/Json/Json.h"
#include "Engine/Assets/ConfigText.h"

namespace Apps::Game::Composition {

using ::Game::Interface::Levels::Difficulty;
using ::Game::Interface::Levels::ILevelGroupInfo;
using ::Game::Interface::Levels::LevelConfigReference;
using ::Game::Interface::Quillon::LevelEntry;

LevelListConfig::LevelListConfig(std::vector<LevelListGroup::Entry> levels) {
    std::vector<LevelListGroup::Entry> loop;
    // The loop levels are gathered first, because the full list is moved into the base group
    // below. With Loop flags false, true, true the base group has three entries, and loop indices
    // 0 and 1 are the levels at base indices 1 and 2.
    for (const auto& level : levels)
        if (level && level->Loop) loop.push_back(level);
    // Null entries go before the group is built, so they take no index and do not count in
    // TotalLevels.
    std::erase(levels, nullptr);
    _groups.push_back(std::make_shared<LevelListGroup>(BaseGroup, false, std::move(levels)));
    _groups.push_back(std::make_shared<LevelListGroup>(LoopGroup, true, std::move(loop)));
}

std::shared_ptr<LevelListConfig> LevelListConfig::FromJson(std::string_view text) {
    const nlohmann::ordered_json document = Core::Json::Json::Deserialize(text);
    // On a document that is not an object, find returns end, so looking up before the type check
    // does no harm.
    const auto levels = document.find("Levels");
    if (!document.is_object() || levels == document.end() || !levels->is_array())
        throw std::invalid_argument("no \"Levels\" list");
    std::vector<LevelListGroup::Entry> entries;
    for (const auto& level : *levels) {
        if (!level.is_object()) throw std::invalid_argument("a level is not an object");
        // A missing key takes its default, but a value that cannot be converted, such as a number
        // for "Level", throws from the JSON library.
        const std::string guid = level.value("Level", std::string());
        const int difficulty = level.value("Difficulty", 0);
        // Checked while still an int, so that no value outside the enum is cast to Difficulty
        // below.
        if (difficulty < 0 || difficulty > static_cast<int>(Difficulty::Bonus))
            throw std::invalid_argument("a level's difficulty is out of range");
        entries.push_back(
            std::make_shared<LevelEntry>(guid.empty() ? LevelConfigReference() : LevelConfigReference(guid),
                                         level.value("Loop", false), static_cast<Difficulty>(difficulty)));
    }
    return std::make_shared<LevelListConfig>(std::move(entries));
}

std::shared_ptr<LevelListConfig> LevelListConfig::FromAsset(std::string_view address) {
    // The fallback still holds both groups, each with zero levels, so looking up a group succeeds
    // while looking up a level does not.
    return Engine::Assets::ReadSettings(
        address, "[Progression]", true,
        std::make_shared<LevelListConfig>(std::vector<LevelListGroup::Entry>{}),
        [](const std::string& text) { return FromJson(text); });
}

bool LevelListConfig::TryGetGroup(const std::string& groupID,
                                  std::shared_ptr<ILevelGroupInfo>& groupInfo) const {
    for (const auto& group : _groups) {
        if (group->GroupId() == groupID) {
            groupInfo = group;
            return true;
        }
    }
    // A miss clears the caller's pointer, so a group from an earlier lookup cannot be mistaken for
    // the result.
    groupInfo.reset();
    return false;
}

}  // namespace Apps::Game::Composition
