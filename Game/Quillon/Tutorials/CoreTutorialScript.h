#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/UI/Notices/NoticeModel.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/Math.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Game/Advisor/AdvisorController.h"
#include "Game/Advisor/DragAdvisorModel.h"
#include "Game/Advisor/QuillonTapAdvisorModel.h"
#include "Game/Interface/Quillon/Direction.h"
#include "Game/Progression/ProgressionProfile.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Hints/CoreTutorialHintController.h"
#include "Game/Quillon/Hints/TutorialHintModel.h"
#include "Game/Quillon/Hints/TutorialHintType.h"
#include "Game/Quillon/Hints/TutorialSwipeHintModel.h"
#include "Game/Quillon/Hints/TutorialTextHintController.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Tutorials/TutorialModels.h"
#include "Game/Quillon/View/Board/BoardViewPresenter.h"
#include "Game/Tutorial/TutorialScript.h"

namespace Game::Quillon::Tutorials {

// Base of every tutorial that plays inside a level: the level's services (the game
// context, the hint controller, the board presentation and the pointer controller, the
// first three absent outside a level scene), the level number, one hint and one pointer of
// each kind at a time, and waits on the level's win and on completion sources that a
// subclass's handlers complete. No operation blocks input.
//
// Hints: a text hint goes to the scene's text hint controller when it has one, so that it
// shows beside a swipe hint; the swipe hint, and a text hint in a scene without that
// controller, go to the hint controller. Each controller shows one notice at a time and
// drops a notice given while it still shows another. A hint given while an earlier one is still hiding
// therefore waits until the controller is free and is shown then; a hint the controller dropped (or hid on
// its own) is forgotten, so Hint() names only a hint that is shown or about to be.
template <class TConfig>
class CoreTutorialScript : public Core::Events::HandlesEvents<CoreTutorialScript<TConfig>,
                                                              Game::Tutorial::TutorialScript<TConfig>> {
    using Script = Game::Tutorial::TutorialScript<TConfig>;

public:
    // A reference to one of the script's own completion-source fields (see Wait).
    using SourcePtr = std::shared_ptr<Engine::Tasks::CompletionSource<>>;
    using RefCompletionSource = std::function<SourcePtr&()>;

    static void DeclareHandlers(Core::Events::HandlerTable<CoreTutorialScript>& t) {
        t.On(CoreGameplayEvent::WIN, &CoreTutorialScript::OnLevelFinished);
    }

    void Inject(Engine::Container::Injector& injector) override {
        Script::Inject(injector);
        _gameContext = injector.TryGet<QuillonGameContext>();
        _hintController = injector.TryGet<CoreTutorialHintController>();
        _textHintController = injector.TryGet<TutorialTextHintController>();
        _boardController = injector.TryGet<BoardViewPresenter>();
        _advisorController = injector.Get<Game::Advisor::AdvisorController>();
    }

    const std::shared_ptr<QuillonGameContext>& GameContext() const { return _gameContext; }
    const std::shared_ptr<CoreTutorialHintController>& HintController() const { return _hintController; }
    const std::shared_ptr<BoardViewPresenter>& BoardController() const { return _boardController; }
    const std::shared_ptr<Game::Advisor::AdvisorController>& AdvisorController() const {
        return _advisorController;
    }

    // The hint shown now or waiting for the controller; null when none.
    std::shared_ptr<Core::UI::NoticeModel> Hint() {
        if (_hint && TutorialModels::HasEnded(*_hint)) _hint = nullptr;
        return _hint;
    }
    const std::shared_ptr<Game::Advisor::QuillonTapAdvisorModel>& Advisor() const { return _advisor; }
    const std::shared_ptr<Game::Advisor::DragAdvisorModel>& DragAdvisor() const { return _dragAdvisor; }

    // Handler of the level's win: ends a waiting WaitLevelFinished.
    void OnLevelFinished() {
        if (auto source = _levelFinishedCompletionSource) source->TrySetResult();
    }

protected:
    // Read on every use: the level moves on while the script lives.
    std::shared_ptr<Game::Progression::ProgressionProfile> ProgressionProfile() const {
        return this->ProfileManager()->template Get<Game::Progression::ProgressionProfile>();
    }
    // The number of the level being played; the first level is 1.
    int CurrentLevelNumber() const { return ProgressionProfile()->LevelGlobalID() + 1; }

    // A text hint at the top or the bottom; hides the hint shown before.
    void ShowHint(const std::string& key, TutorialHintType hintType) {
        ClearHint();
        Present(std::make_shared<TutorialHintModel>(Core::Interface::Localization::LocalizationText(key),
                                                    hintType));
    }
    // Turns the swipe hint shown now; otherwise replaces whatever hint shows with one.
    void ShowHint(Game::Interface::Quillon::Direction direction) {
        if (auto swipe = std::dynamic_pointer_cast<TutorialSwipeHintModel>(Hint())) {
            swipe->SetDirection(direction);
            return;
        }
        ClearHint();
        Present(std::make_shared<TutorialSwipeHintModel>(direction));
    }
    void ClearHint() {
        auto hint = std::exchange(_hint, nullptr);
        if (!hint) return;
        if (auto controller = ControllerFor(*hint)) TutorialModels::Hide(*controller, hint);
    }

    // A tap pointer on a board cell's view, following it.
    void ShowCellAdvisor(Engine::Scene::Vec2Int cell) {
        ShowTap(std::make_shared<Game::Advisor::QuillonTapAdvisorModel>(GetBoardCell(cell), std::nullopt,
                                                                        false, "Gameplay", 200));
    }
    // A tap pointer on a screen element.
    void ShowUIAdvisor(const std::shared_ptr<Engine::Scene::Transform>& anchor,
                       std::optional<float> rotation = std::nullopt) {
        ShowTap(std::make_shared<Game::Advisor::QuillonTapAdvisorModel>(anchor, rotation, true, "UI", -1));
    }
    // A tap pointer at a fixed position of the board's world.
    void ShowAdvisor(Engine::Scene::Vec3 position, std::optional<float> rotation = std::nullopt) {
        ShowTap(std::make_shared<Game::Advisor::QuillonTapAdvisorModel>(position, rotation, false, "UI", 1));
    }
    // A drag pointer from a board-world position to a board cell.
    void ShowDragAdvisor(Engine::Scene::Vec3 start, Engine::Scene::Vec2Int cell) {
        auto model = std::make_shared<Game::Advisor::DragAdvisorModel>(start, GetBoardCellPosition(cell),
                                                                       "Gameplay", 200);
        HideDragAdvisor();
        _dragAdvisor = model;
        _advisorController->Show(model);
    }
    void HideAdvisor() {
        if (auto advisor = std::exchange(_advisor, nullptr))
            TutorialModels::Hide(*_advisorController, advisor);
    }
    void HideDragAdvisor() {
        if (auto drag = std::exchange(_dragAdvisor, nullptr)) TutorialModels::Hide(*_advisorController, drag);
    }

    // The transform of the board's cell view at a grid position; throws when there is none.
    std::shared_ptr<Engine::Scene::Transform> GetBoardCell(Engine::Scene::Vec2Int cell) const {
        return TutorialModels::BoardCell(_boardController, cell);
    }
    Engine::Scene::Vec3 GetBoardCellPosition(Engine::Scene::Vec2Int cell) const {
        return GetBoardCell(cell)->Position();
    }

    // Until the level is won.
    Engine::Tasks::Task<> WaitLevelFinished(Engine::Tasks::CancellationToken token) {
        return Wait([this]() -> SourcePtr& { return _levelFinishedCompletionSource; }, std::move(token));
    }
    // Stores a fresh completion source through the reference and waits until the
    // subclass's handler completes it (only while the field is set); clears the field after
    // a normal end.
    Engine::Tasks::Task<> Wait(RefCompletionSource field, Engine::Tasks::CancellationToken token) {
        auto source = std::make_shared<Engine::Tasks::CompletionSource<>>();
        field() = source;
        co_await Engine::Tasks::WithCancellation(source->Task(), token);
        if (field() == source) field() = nullptr;
    }

    // A subclass that overrides it calls this last.
    void OnDisposed() override {
        if (auto source = std::exchange(_levelFinishedCompletionSource, nullptr)) source->TrySetCanceled();
        _pending.Cancel();
        ClearHint();
        HideDragAdvisor();
        HideAdvisor();
    }

private:
    using HintControllerBase = Game::Hint::AbstractHintController<Core::UI::NoticeModel>;

    // Where a hint of this kind shows; null when the scene has no controller for it.
    std::shared_ptr<HintControllerBase> ControllerFor(const Core::UI::NoticeModel& model) const {
        if (_textHintController && dynamic_cast<const TutorialHintModel*>(&model)) return _textHintController;
        return _hintController;
    }

    // The controller finds the view by the model's own class, so M is the concrete one.
    template <class M>
    void Present(std::shared_ptr<M> model) {
        auto controller = ControllerFor(*model);
        if (!controller) throw std::logic_error("[Tutorial] No hint controller in this scene");
        _hint = model;
        if (controller->Current()) {
            std::weak_ptr<Game::Tutorial::TutorialScriptBase> weak = this->weak_from_this();
            ShowWhenFree<M>(std::move(weak), std::move(model), _pending.Token()).Forget();
            return;
        }
        controller->Show(std::move(model));
        Hint();
    }

    template <class M>
    static Engine::Tasks::Task<> ShowWhenFree(std::weak_ptr<Game::Tutorial::TutorialScriptBase> weak,
                                              std::shared_ptr<M> model,
                                              Engine::Tasks::CancellationToken token) {
        std::function<bool()> free = [weak, model] {
            auto self = std::static_pointer_cast<CoreTutorialScript>(weak.lock());
            return !self || self->_hint != model || !self->ControllerFor(*model)->Current();
        };
        co_await Engine::Tasks::WaitUntil(free, token);
        auto self = std::static_pointer_cast<CoreTutorialScript>(weak.lock());
        if (!self || self->_hint != model) co_return;
        self->Present(std::move(model));
    }

    void ShowTap(std::shared_ptr<Game::Advisor::QuillonTapAdvisorModel> model) {
        HideAdvisor();
        _advisor = std::move(model);
        _advisorController->Show(_advisor);
    }

    std::shared_ptr<QuillonGameContext> _gameContext;
    std::shared_ptr<CoreTutorialHintController> _hintController;
    std::shared_ptr<TutorialTextHintController> _textHintController;
    std::shared_ptr<BoardViewPresenter> _boardController;
    std::shared_ptr<Game::Advisor::AdvisorController> _advisorController;

    std::shared_ptr<Core::UI::NoticeModel> _hint;
    SourcePtr _levelFinishedCompletionSource;
    std::shared_ptr<Game::Advisor::DragAdvisorModel> _dragAdvisor;
    std::shared_ptr<Game::Advisor::QuillonTapAdvisorModel> _advisor;
    // Ends the hints that wait for the controller when the script goes.
    Engine::Tasks::CancellationTokenSource _pending;
};

}  // namespace Game::Quillon::Tutorials
