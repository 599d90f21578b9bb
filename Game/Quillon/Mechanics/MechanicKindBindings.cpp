/*
 * Collects from the level scene's container what the kinds' controller factories need. BoardOf
 * throws while the gameplay manager has no board, and BoosterLevelOf goes through it, so
 * controllers built on either must not be resolved earlier.
 */
#include "Game/Quillon/Mechanics/MechanicKindBindings.h"

#include <stdexcept>

#include "Core/Events/EventDispatcher.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Mechanics/Booster/IBoosterAnalytics.h"

namespace Game::Quillon::KindBindings {

std::shared_ptr<MechanicBoard> BoardOf(Container& c) {
    auto board = c.Resolve<QuillonGameplayManager>()->Board();
    if (!board) throw std::logic_error("The level's controllers are made once the level's board exists");
    return board;
}

std::weak_ptr<const IQuillonGrid> GridOf(Container& c) {
    return c.Resolve<QuillonGameContext>()->Grid();
}

BotSpawnLock SpawnLockOf(Container& c) {
    auto context = c.Resolve<QuillonGameContext>();
    BotSpawnLock lock;
    // Without level data both times keep the defaults of BotSpawnLock.
    if (auto level = context->GetLevelData()) {
        lock.LevelTime = static_cast<float>(level->LevelTime);
        lock.LockBeforeEnd = static_cast<float>(level->SpawnBotLockTimeBeforeEnd);
    }
    // The lock outlives this call inside a controller, so its clock holds the context weakly: it
    // does not prolong the context's life, and reads 0 once that is gone.
    std::weak_ptr<QuillonGameContext> weak = context;
    lock.TimePassed = [weak] {
        auto held = weak.lock();
        return held ? held->TimePassed() : 0.f;
    };
    return lock;
}

BoosterLevel BoosterLevelOf(Container& c) {
    BoosterLevel level;
    level.board = BoardOf(c);
    level.context = c.Resolve<QuillonGameContext>();
    level.dispatcher = c.Resolve<Core::Events::EventDispatcher>();
    level.analytics = c.TryResolve<IBoosterAnalytics>();
    return level;
}

}  // namespace Game::Quillon::KindBindings
