#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "Core/Json/JsonConverterVector2Int.h"
#include "Game/Quillon/Data/MechanicData.h"
#include "Game/Quillon/Mechanics/Booster/BoosterMechanic.h"

namespace Game::Quillon {

// The stored keys every booster kind shares.
class BoosterMechanicData : public MechanicData {
public:
    bool IsInfinite = true;
    bool FixedPosition = true;
    int RespawnDelay = 0;
    std::vector<Engine::Scene::Vec2Int> RespawnPosition;
    int RespawnLimit = 0;

    template <class V>
    void Describe(V& v) {
        MechanicData::Describe(v);
        v("IsInfinite", IsInfinite);
        v("FixedPosition", FixedPosition);
        v("RespawnDelay", RespawnDelay);
        // Stored as "x;y" texts, like every other position of a level.
        std::vector<std::string> respawnTexts;
        if constexpr (!V::IsReading) {
            for (const auto& p : RespawnPosition) respawnTexts.push_back(fmt::format("{};{}", p.x, p.y));
        }
        v("RespawnPosition", respawnTexts);
        if constexpr (V::IsReading) {
            RespawnPosition.clear();
            const Core::Json::JsonConverterVector2Int converter;
            for (const auto& text : respawnTexts) RespawnPosition.push_back(converter.Deserialize(text));
        }
        v("RespawnLimit", RespawnLimit);
    }

protected:
    void ApplyTo(BoosterMechanic& booster) const {
        booster.Position = Position;
        booster.IsInfinite = IsInfinite;
        booster.FixedPosition = FixedPosition;
        booster.RespawnDelay = static_cast<float>(RespawnDelay);
        booster.RespawnPositions = RespawnPosition;
        booster.RespawnLimit = RespawnLimit;
    }
};

}  // namespace Game::Quillon
