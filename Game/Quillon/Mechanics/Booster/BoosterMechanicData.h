/*
 * Holds a booster's respawn settings in three roles: a record read and written through Describe,
 * the getters and setters for code that knows only IBoosterMechanicData, and the source of values
 * for a BoosterMechanic through ApplyTo. The same fields stand behind all three, so an edit
 * through the interface shows up in the next write and in the next model filled. Values pass
 * through unchecked: a negative delay or limit is kept as given.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Core/Json/JsonConverterVector2Int.h"
#include "Game/Quillon/Data/MechanicData.h"
#include "Game/Quillon/Mechanics/Booster/BoosterMechanic.h"
#include "Game/Quillon/Mechanics/Booster/IBoosterMechanicData.h"

namespace Game::Quillon {

// The stored keys every booster kind shares.
class BoosterMechanicData : public MechanicData, public IBoosterMechanicData {
public:
    bool IsInfinite = true;
    bool FixedPosition = true;
    int RespawnDelay = 0;
    std::vector<Engine::Scene::Vec2Int> RespawnPosition;
    int RespawnLimit = 0;

    bool GetInfinite() const override { return IsInfinite; }
    bool GetFixedPosition() const override { return FixedPosition; }
    int GetRespawnDelay() const override { return RespawnDelay; }
    const std::vector<Engine::Scene::Vec2Int>& GetRespawnPositions() const override {
        return RespawnPosition;
    }
    int GetRespawnLimit() const override { return RespawnLimit; }
    void SetInfinite(bool value) override { IsInfinite = value; }
    void SetFixedPosition(bool value) override { FixedPosition = value; }
    void SetRespawnDelay(int value) override { RespawnDelay = value; }
    void SetRespawnLimit(int value) override { RespawnLimit = value; }
    // With (1,2) and (7,7) stored, adding (3,4) leaves (3,4) and (7,7): entries after the first,
    // such as those Describe read, stay.
    void AddRespawnPosition(Engine::Scene::Vec2Int cell) override {
        if (RespawnPosition.empty())
            RespawnPosition.push_back(cell);
        else
            RespawnPosition.front() = cell;
    }
    void RemoveRespawnPosition(Engine::Scene::Vec2Int cell) override {
        const auto found = std::find(RespawnPosition.begin(), RespawnPosition.end(), cell);
        if (found != RespawnPosition.end()) RespawnPosition.erase(found);
    }

    template <class V>
    void Describe(V& v) {
        MechanicData::Describe(v);
        v("IsInfinite", IsInfinite);
        v("FixedPosition", FixedPosition);
        v("RespawnDelay", RespawnDelay);
        // Stored as "x;y" texts, like every other position of a level.
        std::vector<std::string> respawnTexts;
        // One Describe serves both directions, and V::IsReading picks the half at compile time.
        // When writing, the texts must be filled before v sees the key: (3,5) becomes "3;5".
        if constexpr (!V::IsReading) {
            for (const auto& p : RespawnPosition) respawnTexts.push_back(fmt::format("{};{}", p.x, p.y));
        }
        v("RespawnPosition", respawnTexts);
        if constexpr (V::IsReading) {
            // Cleared first so that reading into a record already in use replaces its positions
            // instead of adding to them.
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
