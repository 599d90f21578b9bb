#pragma once

#include <memory>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Game/Quillon/Mechanics/Cherry/CherryEvent.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawnerController.h"

namespace Game::Quillon {

class GoalsManager;
class QuillonGameContext;

// Runs the level's cherry spawner in the level's tick: once the board and the goals exist it
// starts the spawner with the level's external mechanics, its seeded random and the cherry
// goal, ticks it once per level tick and tells it of each collected cherry. The level and its
// goals outlive it and are held weakly.
class CherrySpawnerLevelController final : public Core::Events::HandlesEvents<CherrySpawnerLevelController> {
public:
    CherrySpawnerLevelController(std::shared_ptr<CherrySpawnerController> spawner,
                                 std::weak_ptr<QuillonGameContext> context, std::weak_ptr<GoalsManager> goals)
        : _spawner(std::move(spawner)), _context(std::move(context)), _goals(std::move(goals)) {}

    static void DeclareHandlers(Core::Events::HandlerTable<CherrySpawnerLevelController>& t) {
        t.On(CherryEvent::COLLECTED, &CherrySpawnerLevelController::OnCherryCollected);
    }

    void Initialize();
    void Tick(float delta) { _spawner->Tick(delta); }
    void OnCherryCollected() { _spawner->OnCherryCollected(); }

    const std::shared_ptr<CherrySpawnerController>& Spawner() const { return _spawner; }

private:
    std::shared_ptr<CherrySpawnerController> _spawner;
    std::weak_ptr<QuillonGameContext> _context;
    std::weak_ptr<GoalsManager> _goals;
};

}  // namespace Game::Quillon
