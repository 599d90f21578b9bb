#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Runtime/Signal.h"
#include "Game/Interface/Quillon/IGoalController.h"
#include "Game/Quillon/Goals/GoalData.h"
#include "Game/Quillon/Goals/GoalsConfig.h"

namespace Engine::Container {
class Injector;
}

namespace Game::Quillon {

class QuillonGameContext;

// The running form of one level goal: counts its progress from gameplay events and reports
// its completion. Made by GoalControllerFactory through the level's container.
class GoalController : public Game::Interface::Quillon::IGoalController,
                       public std::enable_shared_from_this<GoalController> {
public:
    Engine::Runtime::Signal<std::shared_ptr<GoalController>> CompletedEvent;
    Engine::Runtime::Signal<std::shared_ptr<GoalController>> UnCompleteEvent;
    Engine::Runtime::Signal<> ProgressChangedEvent;

    bool IsCompleted() const override = 0;
    // A goal that does not complete by itself raises no completion: callers ask IsCompleted.
    virtual bool IsAutoComplete() const { return true; }
    virtual bool IsReversible() const { return false; }
    virtual std::shared_ptr<GoalData> GetGoal() const = 0;
    virtual void Initialize(const std::shared_ptr<GoalData>& goal, const GoalDescriptor& descriptor);
    virtual std::string GetStatus() const { return {}; }

    // The config's icon and progress view template; none without a config.
    virtual std::shared_ptr<Engine::Render::Sprite> GoalIcon() const {
        return _config ? _config->GetIcon() : nullptr;
    }
    virtual Core::Common::TemplateReference Template() const {
        return _config ? _config->Template() : Core::Common::TemplateReference();
    }
    const std::string& ConfigId() const { return _configId; }
    const std::shared_ptr<GoalConfig>& Config() const { return _config; }
    // "[GoalController([FillGoal(50)])]".
    std::string ToString() const;

    // Raises the progress, then the completion or un-completion when it changed.
    void OnProgressChanged();

    // "[FillGoal(50)]": the stored class name and its count.
    static std::string GoalText(const GoalData& goal);

protected:
    std::shared_ptr<GoalConfig> _config;
    std::string _configId;
    bool _completed = false;
};

// A controller of one stored goal class.
template <class TGoal>
class TypedGoalController : public GoalController {
public:
    void Inject(Engine::Container::Injector& injector);

    void Initialize(const std::shared_ptr<GoalData>& goal, const GoalDescriptor& descriptor) override {
        auto typed = std::dynamic_pointer_cast<TGoal>(goal);
        if (!typed) throw std::invalid_argument("[GoalController] Goal of another class: " + GoalText(*goal));
        _goal = std::move(typed);
        GoalController::Initialize(goal, descriptor);
    }
    std::shared_ptr<GoalData> GetGoal() const override { return _goal; }
    const std::shared_ptr<TGoal>& Goal() const { return _goal; }

protected:
    std::shared_ptr<QuillonGameContext> Context;
    std::shared_ptr<TGoal> _goal;
};

}  // namespace Game::Quillon

#include "Engine/Container/Injector.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"

template <class TGoal>
void Game::Quillon::TypedGoalController<TGoal>::Inject(Engine::Container::Injector& injector) {
    Context = injector.Get<QuillonGameContext>();
}
