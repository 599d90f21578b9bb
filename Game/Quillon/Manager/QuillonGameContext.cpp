/*
 * Finds the level to play through the injected core state context and sets up the shared state for
 * it: seed, random generator, bounds, grid and rules. Inject has to run before Prepare, which
 * throws if no level can be reached. The remaining methods maintain the lists of rules,
 * restrictions and external mechanics that other gameplay code reads.
 */
#include "Game/Quillon/Manager/QuillonGameContext.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/Quillon/Data/InvalidLevelException.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Data/QuillonCoreContextData.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanicData.h"
#include "Game/Quillon/Model/QuillonGrid.h"

namespace Game::Quillon {

using namespace Game::Interface::Quillon;
using namespace Game::Interface::GameFlow;
using namespace Game::Interface::Levels;
using Game::Interface::Progression::IProgressionManager;

// Either service may be absent; StateContext checks for a missing state context and returns null,
// which GetLevelData passes on.
void QuillonGameContext::Inject(Engine::Container::Injector& injector) {
    _coreStateContext = injector.TryGet<CoreStateContext>();
    _progressionManager = injector.TryGet<IProgressionManager>();
}

std::shared_ptr<QuillonCoreContextData> QuillonGameContext::StateContext() const {
    if (!_coreStateContext) return nullptr;
    return std::dynamic_pointer_cast<QuillonCoreContextData>(_coreStateContext->ContextData());
}

std::shared_ptr<LevelData> QuillonGameContext::GetLevelData() const {
    auto data = StateContext();
    return data ? std::dynamic_pointer_cast<LevelData>(data->LevelData()) : nullptr;
}

bool QuillonGameContext::HaveAdPlaceLock() const {
    auto level = GetLevelData();
    return level && level->HasMechanic(typeid(AdPlaceLockMechanicData));
}

// Clock and seed are already changed when the level checks throw, while bounds, grid and rules
// still hold their earlier values.
void QuillonGameContext::Prepare(std::optional<int> seed) {
    _timePassed = -0.99f;
    if (SeedPreset) {
        _seed = *SeedPreset;
    } else if (seed) {
        _seed = *seed;
    } else {
        // The unsigned draw is reinterpreted as int, so fresh seeds can be negative.
        _seed = static_cast<int>(Engine::Random::Generator::Fresh().NextUInt());
    }
    Engine::Log::Info(fmt::format("Game seed is {}", _seed));
    // Widening through int64 keeps the sign: seed -1 becomes 18446744073709551615.
    _random.Seed(static_cast<std::uint64_t>(static_cast<std::int64_t>(_seed)));

    auto stateContext = StateContext();
    auto level = GetLevelData();
    if (!level) {
        const auto params = stateContext ? stateContext->GameParams() : nullptr;
        throw InvalidLevelException(
            params ? fmt::format("No level to play for group '{}' and level id {}", params->LevelGroupId,
                                 params->LevelId)
                   : std::string("No level to play: the level-play state stored no level"));
    }
    // stateContext cannot be null here, because a level is only ever obtained through it.
    level->Validate(stateContext->LevelId());

    _boardBounds = level->GridBounds();
    // The grid receives the negated minimum corner as its offset: a minimum of (-3, 2) gives (3,
    // -2), and the two add up to (0, 0).
    const Vec2Int min = _boardBounds.Position.XY();
    _grid = std::make_shared<QuillonGrid>(_boardBounds.Size.x, _boardBounds.Size.y, level->Cells, -min);

    // Rules and external mechanics added before Prepare are dropped here, so they have to be added
    // after it.
    _customRules.clear();
    _externalMechanics.clear();
    if (level->CustomWinRule) AddRule(level->CustomWinRule);
}

// Compares pointers, so two separate rules of the same kind can both be held, unlike with the
// template overload. Null is ignored.
void QuillonGameContext::AddRule(std::shared_ptr<IMatchCustomRule> rule) {
    if (!rule) return;
    if (std::find(_customRules.begin(), _customRules.end(), rule) != _customRules.end()) return;
    _customRules.push_back(std::move(rule));
}

void QuillonGameContext::AddRestriction(std::shared_ptr<IMatchRestriction> restriction) {
    if (restriction) _restrictions.push_back(std::move(restriction));
}

// A restriction added twice needs two removals; one that is not held is ignored.
void QuillonGameContext::RemoveRestriction(const std::shared_ptr<IMatchRestriction>& restriction) {
    auto it = std::find(_restrictions.begin(), _restrictions.end(), restriction);
    if (it != _restrictions.end()) _restrictions.erase(it);
}

void QuillonGameContext::AddExternalMechanic(std::shared_ptr<IExternalBoardMechanic> mechanic) {
    if (mechanic) _externalMechanics.push_back(std::move(mechanic));
}

void QuillonGameContext::SetFillPercent(float fraction) {
    _currentFillPercent = fraction;
    // Banker's rounding in double precision, as the stored statistic has always been.
    const double scaled = static_cast<double>(fraction) * 1000.0;
    // Under the default rounding mode 0.0625 gives 62.5, then 62 and 0.062, while 0.1875 gives
    // 187.5, then 188 and 0.188.
    Stats.TargetIndex = static_cast<float>(std::nearbyint(scaled) / 1000.0);
}

}  // namespace Game::Quillon
