#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Common/Base/Disposable.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Json/JsonConverterVector2Int.h"
#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/Direction.h"
#include "Game/Quillon/Tutorials/CoreTutorialScript.h"
#include "Game/Quillon/Tutorials/LevelPlayer.h"
#include "Game/Tutorial/TutorialScriptConfig.h"

namespace Core::Attribution {
class IAttributionManager;
}
namespace Game::Quillon {
class MechanicMoveEvent;
}

namespace Game::Quillon::Tutorials {

// The words of level 1: the key of the bottom hint shown from the start of play and of the
// one that follows once the player has steered. HandSlotIndex and TargetCell are kept as
// the settings write them; nothing reads them.
class Tutorial1Config final : public Game::Tutorial::TutorialScriptConfig {
public:
    Game::Tutorial::TutorialScriptType ScriptType() const override;

    const std::string& Hint1() const { return _hint1; }
    void SetHint1(std::string key) { _hint1 = std::move(key); }
    const std::string& Hint2() const { return _hint2; }
    void SetHint2(std::string key) { _hint2 = std::move(key); }
    int HandSlotIndex() const { return _handSlotIndex; }
    Engine::Scene::Vec2Int TargetCell() const { return _targetCell; }

    template <class V>
    void Describe(V& v) {
        TutorialScriptConfig::Describe(v);
        v("_hint1", _hint1);
        v("_hint2", _hint2);
        v("_handSlotIndex", _handSlotIndex);
        v("_targetCell", _targetCell, Core::Json::JsonConverterVector2Int());
    }

private:
    std::string _hint1;
    std::string _hint2;
    int _handSlotIndex = 1;
    Engine::Scene::Vec2Int _targetCell{};
};

// Level 1 in words, beside the swipe lesson: the boosters panel is hidden and Hint1 shows
// at the bottom until the player has turned the cleaner twice (the two hinted swipes); then
// Hint2 shows until the win, the panel comes back and the attribution service hears
// "tutorial_complete". A loss or an exit disposes it; it runs again on the next play.
class Tutorial1 final : public Core::Events::HandlesEvents<Tutorial1, CoreTutorialScript<Tutorial1Config>> {
public:
    using Direction = Game::Interface::Quillon::Direction;
    static constexpr int Level = 1;
    // Turns of the player piece that end the first hint.
    static constexpr int TurnsToSteer = 2;

    static void DeclareHandlers(Core::Events::HandlerTable<Tutorial1>& t);
    void Inject(Engine::Container::Injector& injector) override;

    void OnGameStarted() { Trigger(); }
    void OnPlayerMoveFinished(const MechanicMoveEvent& event);

    bool IsTricksPanelHidden() const { return _tricksPanelHide.has_value(); }

protected:
    bool CanRun() override;
    std::vector<Game::Tutorial::TutorialStepData> GetSteps() override;
    void OnDisposed() override;

private:
    Engine::Tasks::Task<> Step1(Engine::Tasks::CancellationToken token);
    // Until the player has steered: TurnsToSteer changes of the piece's direction.
    Engine::Tasks::Task<> WaitForRackPlaced(Engine::Tasks::CancellationToken token);
    void RevealTricks();

    std::shared_ptr<Core::Attribution::IAttributionManager> _attribution;
    LevelPlayer _player;
    SourcePtr _rackPlacedCompletionSource;
    std::optional<Core::Common::Disposable> _tricksPanelHide;
    std::optional<Direction> _lastDirection;
    int _turns = 0;
};

}  // namespace Game::Quillon::Tutorials
