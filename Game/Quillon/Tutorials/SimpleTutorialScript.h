#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Common/Base/Disposable.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Tutorials/CoreTutorialScript.h"
#include "Game/Quillon/Tutorials/SimpleTutorialScriptConfig.h"
#include "Game/Quillon/Tutorials/TutorialModels.h"

namespace Game::Quillon::Tutorials {

// A whole tutorial from a few values: on level Level() it shows the configured text hint
// from the start of play until the level is won, and sends StartEvent() at its start,
// MilestoneEvent() at the milestone a subclass signals (TriggerMilestone) and EndEvent()
// after the win; an empty id sends nothing. A bottom hint hides the boosters panel from the
// step's start until the milestone, the completion or the disposal; a top hint leaves it.
// Its one step, "Step1", is stored, so an interrupted run starts it again.
template <class TConfig>
class SimpleTutorialScript
    : public Core::Events::HandlesEvents<SimpleTutorialScript<TConfig>, CoreTutorialScript<TConfig>> {
    static_assert(std::is_base_of_v<SimpleTutorialScriptConfig, TConfig>,
                  "a simple tutorial's config derives from SimpleTutorialScriptConfig");

public:
    static void DeclareHandlers(Core::Events::HandlerTable<SimpleTutorialScript>& t) {
        t.On(CoreGameplayEvent::START_GAME, &SimpleTutorialScript::OnGameStarted);
    }

    void OnGameStarted() { this->Trigger(); }

    bool IsTricksPanelHidden() const { return _tricksPanelHide.has_value(); }
    bool MilestonePassed() const { return _milestonePassed; }

protected:
    virtual int Level() const = 0;
    virtual std::string StartEvent() const = 0;
    virtual std::string EndEvent() const = 0;
    virtual std::string MilestoneEvent() const { return _milestoneEvent; }
    virtual bool CheckCanRun() { return this->GameContext() && this->CurrentLevelNumber() == Level(); }

    bool CanRun() override { return CheckCanRun(); }
    std::vector<Game::Tutorial::TutorialStepData> GetSteps() override {
        return {{this->StepOf(&SimpleTutorialScript::Step1), "Step1"}};
    }

    // Once per script object, whether the script runs or not.
    void TriggerMilestone() {
        if (_milestonePassed) return;
        _milestonePassed = true;
        MilestoneStep();
    }
    void MilestoneStep() {
        this->ClearHint();
        RevealTricks();
        this->TrackStep(MilestoneEvent());
    }
    void RevealTricks() {
        if (auto hide = std::exchange(_tricksPanelHide, std::nullopt)) hide->Dispose();
    }

    void OnDisposed() override {
        RevealTricks();
        CoreTutorialScript<TConfig>::OnDisposed();
    }

private:
    Engine::Tasks::Task<> Step1(Engine::Tasks::CancellationToken token) {
        const auto& config = *this->Config();
        if (config.HintType() == TutorialHintType::Bottom) {
            auto panel = co_await TutorialModels::WaitAnchor(TutorialModels::TRICKS_PANEL, token);
            RevealTricks();
            _tricksPanelHide = TutorialModels::HideElement(panel);
        }
        this->TrackStep(StartEvent());
        this->ShowHint(config.Hint(), config.HintType());
        co_await this->WaitLevelFinished(token);
        this->TrackStep(EndEvent());
    }

    std::optional<Core::Common::Disposable> _tricksPanelHide;
    bool _milestonePassed = false;
    std::string _milestoneEvent;
};

}  // namespace Game::Quillon::Tutorials
