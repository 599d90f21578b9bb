#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/CoreKernel/Tricks/TrickConfigData.h"
#include "Game/CoreKernel/Tricks/TrickEvent.h"
#include "Game/CoreKernel/Tricks/TricksManager.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Tutorials/CoreTutorialScript.h"
#include "Game/Quillon/Tutorials/TrickTutorialScriptConfig.h"
#include "Game/Quillon/Tutorials/TutorialModels.h"

namespace Game::Quillon::Tutorials {

// Base of a tutorial that teaches one trick on level Level(): WaitReady waits until the
// player holds the trick and its button is on screen, TrickActivationStep points at the
// button until the trick is activated, WaitTrickUsed waits until it has been used. A
// concrete tutorial composes them in its Step1, which is passive (never stored). A win or
// a revive while it runs ends the tutorial as completed at once.
template <class TConfig>
class TrickTutorialScript
    : public Core::Events::HandlesEvents<TrickTutorialScript<TConfig>, CoreTutorialScript<TConfig>> {
    static_assert(std::is_base_of_v<TrickTutorialScriptConfig, TConfig>,
                  "a trick tutorial's config derives from TrickTutorialScriptConfig");
    using Base = CoreTutorialScript<TConfig>;

public:
    static void DeclareHandlers(Core::Events::HandlerTable<TrickTutorialScript>& t) {
        t.On(CoreGameplayEvent::START_GAME, &TrickTutorialScript::OnGameStarted);
        t.On(Game::CoreKernel::Tricks::TrickEvent::ACTIVATED, &TrickTutorialScript::OnTrickActivated);
        t.On(Game::CoreKernel::Tricks::TrickEvent::DEACTIVATED, &TrickTutorialScript::OnTrickUsed);
        t.On(Game::CoreKernel::Tricks::TrickEvent::USED, &TrickTutorialScript::OnTrickUsed);
        t.On(CoreGameplayEvent::WIN, &TrickTutorialScript::OnRevive);
        t.On(CoreGameplayEvent::REVIVE, &TrickTutorialScript::OnRevive);
    }

    void Inject(Engine::Container::Injector& injector) override {
        Base::Inject(injector);
        _itemManager = injector.Get<Core::Items::ItemManager>();
        _tricksManager = injector.Get<Game::CoreKernel::Tricks::TricksManager>();
    }

    void OnGameStarted() { this->Trigger(); }
    void OnTrickActivated(const Game::CoreKernel::Tricks::TrickEvent& event) {
        if (IsTaught(event)) Complete(_trickActivated);
    }
    void OnTrickUsed(const Game::CoreKernel::Tricks::TrickEvent& event) {
        if (IsTaught(event)) Complete(_trickUsed);
    }
    void OnRevive() {
        if (this->IsRunning()) this->ForceComplete();
    }

    const std::string& AnchorId() const { return _anchorId; }

protected:
    // The taught trick's data.
    virtual std::shared_ptr<Game::CoreKernel::Tricks::TrickConfigData> TrickConfig() const = 0;
    virtual int Level() const = 0;
    virtual Engine::Tasks::Task<> Step1(Engine::Tasks::CancellationToken token) = 0;
    virtual bool CheckCanRun() { return this->GameContext() && this->CurrentLevelNumber() == Level(); }

    bool CanRun() override { return CheckCanRun(); }
    std::vector<Game::Tutorial::TutorialStepData> GetSteps() override {
        return {{this->StepOf(&TrickTutorialScript::Step1), "Step1", true}};
    }
    void OnTrigger() override {
        auto trick = TrickConfig();
        _anchorId = std::string(TutorialModels::TRICK_PREFIX) + (trick ? trick->FeatureID() : std::string());
    }

    const std::shared_ptr<Core::Items::ItemManager>& ItemManager() const { return _itemManager; }
    const std::shared_ptr<Game::CoreKernel::Tricks::TricksManager>& TricksManager() const {
        return _tricksManager;
    }

    // Until the player holds the trick and its button has been on screen for 0.1 seconds.
    Engine::Tasks::Task<> WaitReady(Engine::Tasks::CancellationToken token) {
        std::function<bool()> held = [this] { return TrickAmount() > 0; };
        co_await Engine::Tasks::WaitUntil(held, token);
        std::function<bool()> shown = [this] { return TutorialModels::FindAnchor(_anchorId) != nullptr; };
        co_await Engine::Tasks::WaitUntil(shown, token);
        co_await Engine::Tasks::Delay(0.1, token);
    }
    // Points at the trick's button until the trick is activated.
    Engine::Tasks::Task<> TrickActivationStep(Engine::Tasks::CancellationToken token) {
        this->ShowUIAdvisor(GetTrickButton(), this->Config()->HandRotation());
        co_await WaitTrickActivation(token);
        this->HideAdvisor();
    }
    // The taught trick's button; null while it is not on screen.
    std::shared_ptr<Engine::Scene::Transform> GetTrickButton() const {
        return TutorialModels::FindAnchor(std::string(TutorialModels::TRICK_PREFIX) +
                                          this->Config()->TrickItem().Guid().value_or(std::string()));
    }
    Engine::Tasks::Task<> WaitTrickActivation(Engine::Tasks::CancellationToken token) {
        return this->Wait([this]() -> typename Base::SourcePtr& { return _trickActivated; },
                          std::move(token));
    }
    Engine::Tasks::Task<> WaitTrickUsed(Engine::Tasks::CancellationToken token) {
        return this->Wait([this]() -> typename Base::SourcePtr& { return _trickUsed; }, std::move(token));
    }

    // A subclass that overrides it calls this last.
    void OnDisposed() override {
        if (auto source = std::exchange(_trickActivated, nullptr)) source->TrySetCanceled();
        if (auto source = std::exchange(_trickUsed, nullptr)) source->TrySetCanceled();
        Base::OnDisposed();
    }

private:
    int TrickAmount() const {
        const auto& item = this->Config()->TrickItem();
        if (!_itemManager->IsRegistered(item)) return 0;
        auto pack = _itemManager->template Get<Core::Items::ConsumablePack>(item);
        return pack ? pack->Amount() : 0;
    }
    // The event's handler is of exactly the taught trick's handler class.
    bool IsTaught(const Game::CoreKernel::Tricks::TrickEvent& event) const {
        auto trick = TrickConfig();
        const auto* handler = event.Handler().get();
        if (!trick || !handler) return false;
        const auto& held = *handler;
        return typeid(held) == trick->HandlerType();
    }
    static void Complete(const typename Base::SourcePtr& source) {
        if (source) source->TrySetResult();
    }

    std::shared_ptr<Core::Items::ItemManager> _itemManager;
    std::shared_ptr<Game::CoreKernel::Tricks::TricksManager> _tricksManager;
    std::string _anchorId;
    typename Base::SourcePtr _trickActivated;
    typename Base::SourcePtr _trickUsed;
};

}  // namespace Game::Quillon::Tutorials
