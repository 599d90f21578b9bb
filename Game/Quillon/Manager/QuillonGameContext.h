#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Random/Generator.h"
#include "Engine/Scene/Math.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Interface/Quillon/CoreStateContext.h"
#include "Game/Interface/Quillon/IExternalBoardMechanic.h"
#include "Game/Interface/Quillon/IMatchCustomRule.h"
#include "Game/Interface/Quillon/IMatchRestriction.h"
#include "Game/Quillon/Model/BoardBounds.h"
#include "Game/Quillon/Model/GameStats.h"
#include "Game/Quillon/Model/IQuillonGrid.h"

namespace Engine::Container {
class Injector;
}

namespace Game::Quillon {

class LevelData;
class QuillonCoreContextData;

// The shared state of the level being played: one per level scene, prepared by the
// gameplay at every level start. The static tuning values belong to the process: they
// keep their values across levels and are changed only by the developer cheats. Main
// thread only.
class QuillonGameContext {
public:
    using Vec2Int = Engine::Scene::Vec2Int;

    void Inject(Engine::Container::Injector& injector);
    void Dispose() {}

    // Starts a level: clock at -0.99, seed (SeedPreset, else the given one, else a fresh
    // one) logged as "Game seed is {0}", the seeded generator, the bounds and the grid of
    // the stored cells, rules emptied and the level's stored rule added. Held restrictions
    // stay. Throws InvalidLevelException (naming the level) when there is no level data
    // or it cannot be played.
    void Prepare(std::optional<int> seed = std::nullopt);

    const std::shared_ptr<IQuillonGrid>& Grid() const { return _grid; }
    int Seed() const { return _seed; }
    Engine::Random::IRandom& Random() { return _random; }
    const BoardBounds& GetBoardBounds() const { return _boardBounds; }
    Vec2Int BoardSize() const { return _boardBounds.Size.XY(); }

    // The core state context's data when it is the puzzle's; else null.
    std::shared_ptr<QuillonCoreContextData> StateContext() const;
    // The level data of StateContext when it is the puzzle's; else null.
    std::shared_ptr<LevelData> GetLevelData() const;
    bool HaveAdPlaceLock() const;
    static const std::array<Vec2Int, 2>& DoorsPositions() { return PositionPresets; }

    // ---- rules ----
    const std::vector<std::shared_ptr<Game::Interface::Quillon::IMatchCustomRule>>& CustomRules() const {
        return _customRules;
    }
    // Appends unless this very object is held already.
    void AddRule(std::shared_ptr<Game::Interface::Quillon::IMatchCustomRule> rule);
    // Appends a new T unless a rule of kind T is held.
    template <class T>
    void AddRule() {
        if (!HasRule<T>()) _customRules.push_back(std::make_shared<T>());
    }
    template <class T>
    bool HasRule() const {
        return std::any_of(_customRules.begin(), _customRules.end(),
                           [](const auto& rule) { return dynamic_cast<const T*>(rule.get()) != nullptr; });
    }

    // ---- restrictions ----
    const std::vector<std::shared_ptr<Game::Interface::Quillon::IMatchRestriction>>& Restrictions() const {
        return _restrictions;
    }
    // The same restriction may be held twice.
    void AddRestriction(std::shared_ptr<Game::Interface::Quillon::IMatchRestriction> restriction);
    // Removes the first occurrence of this very object.
    void RemoveRestriction(const std::shared_ptr<Game::Interface::Quillon::IMatchRestriction>& restriction);
    template <class T>
    bool IsRestricted() const {
        return std::any_of(_restrictions.begin(), _restrictions.end(),
                           [](const auto& held) { return dynamic_cast<const T*>(held.get()) != nullptr; });
    }
    template <class T, class Check>
    bool IsRestricted(Check check) const {
        return std::any_of(_restrictions.begin(), _restrictions.end(), [&](const auto& held) {
            const T* typed = dynamic_cast<const T*>(held.get());
            return typed != nullptr && check(*typed);
        });
    }

    // ---- external mechanics, fill, clock, revives ----
    const std::vector<std::shared_ptr<Game::Interface::Quillon::IExternalBoardMechanic>>& ExternalMechanics()
        const {
        return _externalMechanics;
    }
    void AddExternalMechanic(std::shared_ptr<Game::Interface::Quillon::IExternalBoardMechanic> mechanic);
    float CurrentFillPercent() const { return _currentFillPercent; }
    // Also sets Stats.TargetIndex to the fraction rounded to 3 decimals, halves to even.
    void SetFillPercent(float fraction);
    float TimePassed() const { return _timePassed; }
    void AddTimePassed(float seconds) { _timePassed += seconds; }
    int ReviveCounter() const { return _reviveCounter; }
    void IncreaseReviveCounter() { ++_reviveCounter; }

    GameStats Stats;
    int Attempt = 0;

    // ---- process-wide tuning values ----
    static inline bool ReturnToEditorOnLevelEnd = false;
    static inline int PlayerSpeed = 20;
    static inline int MovementTimeRecord = 45;
    static inline int MovementTimeJoystickRecord = 100;
    static inline int MovementPercentThreshold = 25;
    static inline int MovementPercentJoystickThreshold = 70;
    static inline bool UseJoystick = true;
    static inline int ReviveTimeSeconds = 10;
    static inline bool ReviveCountdown = false;
    static inline int ReviveBotFreezeTime = 5;
    static inline bool AlternativeCollisions = true;
    static inline float CollisionRadius = 0.9f;
    static inline float AdFieldSlowerTimeScale = 0.3f;
    static inline bool AutoTurn = false;
    static inline bool CanOppositeTurn = true;
    static inline bool OppositeFastTurn = false;
    static inline bool HouseMode = false;
    static inline bool PreInput = false;
    static inline bool ShowGo = true;
    static inline bool FastCountdown = true;
    static inline float TimeToShowGoal = 1.5f;
    static inline std::array<Vec2Int, 2> PositionPresets{Vec2Int{2, 10}, Vec2Int{4, 10}};
    static inline std::optional<int> SeedPreset;

private:
    std::shared_ptr<Game::Interface::Quillon::CoreStateContext> _coreStateContext;
    std::shared_ptr<Game::Interface::Progression::IProgressionManager> _progressionManager;

    std::shared_ptr<IQuillonGrid> _grid;
    int _seed = 0;
    Engine::Random::Generator _random;
    BoardBounds _boardBounds;
    std::vector<std::shared_ptr<Game::Interface::Quillon::IMatchCustomRule>> _customRules;
    std::vector<std::shared_ptr<Game::Interface::Quillon::IMatchRestriction>> _restrictions;
    std::vector<std::shared_ptr<Game::Interface::Quillon::IExternalBoardMechanic>> _externalMechanics;
    float _currentFillPercent = 0.f;
    float _timePassed = 0.f;
    int _reviveCounter = 0;
};

}  // namespace Game::Quillon
