/*
 * Turns the JSON list of bot tunings into checked BotConfig values. The text is first read into
 * plain structs that hold the movement and collision rules as bare integers, and an entry's
 * numbers are cast to the enums only after its checks. FromJson is all or nothing: the first bad
 * entry throws and no list is returned. FromAsset passes it to ReadSettings as the parser,
 * together with the fallback list.
 */
#include "Game/Quillon/Mechanics/Bot/BotConfigs.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Core/Json/Json.h"
#include "Engine/Assets/ConfigText.h"

namespace Game::Quillon {

namespace {

struct StoredConfig {
    std::string Mechanic;
    float Speed = 20.f;
    // Kept as integers so that an unknown number reaches the range checks in FromJson. The
    // defaults match BotConfig: 1 is Random, 0 is Suicide.
    int MovementType = 1;
    int CollisionType = 0;

    template <class V>
    void Describe(V& v) {
        v("_mechanic", Mechanic);
        v("_speed", Speed);
        v("_movementType", MovementType);
        v("_collisionType", CollisionType);
    }
};

struct StoredConfigs {
    std::vector<StoredConfig> Configs;

    template <class V>
    void Describe(V& v) {
        v("Configs", Configs);
    }
};

}  // namespace

std::vector<BotConfig> BotConfigs::FromJson(std::string_view text) {
    const auto stored = Core::Json::Json::Deserialize<StoredConfigs>(text);
    std::vector<BotConfig> configs;
    // Refused here rather than when a bot of the kind first appears mid-level.
    for (const StoredConfig& entry : stored.Configs) {
        // Checked first because the later messages quote the name.
        if (entry.Mechanic.empty()) throw std::invalid_argument("A bot config names no bot kind");
        if (entry.Speed < 0.f)
            throw std::invalid_argument(
                fmt::format("Bot config for {} has a negative speed", entry.Mechanic));
        // The bounds follow the last enumerators, Idle = 3 here and Solid = 1 below, so a new
        // enumerator is refused until its bound moves.
        if (entry.MovementType < 0 || entry.MovementType > 3) {
            throw std::invalid_argument(
                fmt::format("Bot config for {}: movement logic '{}' is not implemented", entry.Mechanic,
                            entry.MovementType));
        }
        if (entry.CollisionType < 0 || entry.CollisionType > 1) {
            throw std::invalid_argument(fmt::format("Bot config for {}: collision type '{}' is not known",
                                                    entry.Mechanic, entry.CollisionType));
        }
        // HighlightType has no stored key and keeps BotConfig's default. Two entries for one kind
        // are both kept, in list order.
        BotConfig config;
        config.Mechanic = entry.Mechanic;
        config.Speed = entry.Speed;
        config.MovementType = static_cast<BotMovementType>(entry.MovementType);
        config.CollisionType = static_cast<BotCollisionType>(entry.CollisionType);
        configs.push_back(config);
    }
    return configs;
}

std::vector<BotConfig> BotConfigs::FromAsset(std::string_view address, std::vector<BotConfig> fallback) {
    return Engine::Assets::ReadSettings(address, "[Bots]", true, std::move(fallback),
                                        [](const std::string& text) { return FromJson(text); });
}

}  // namespace Game::Quillon
