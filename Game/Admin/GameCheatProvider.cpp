/*
 * Builds the general cheat buttons and carries out what they do. Inject collects the managers,
 * Cheats wraps each action in a button that holds only a weak reference to the provider, and a
 * press goes through that reference to a manager or to one of the methods here. The tutorial
 * profile decides whether the "Progression" list is present.
 */
#include "Game/Admin/GameCheatProvider.h"

#include <fmt/format.h>

#include "Core/Admin/Button.h"
#include "Core/Common/Base/PayloadGenerator.h"
#include "Core/Common/Device/Device.h"
#include "Core/GDPR/GDPRWindowModel.h"
#include "Core/Interface/GameState/IGameStateManager.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Core/Transitions/DefaultTransition.h"
#include "Core/UI/Notices/NoConnectionAlertIcon.h"
#include "Core/UI/Windows/AlertWindowModel.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Device/Network.h"
#include "Engine/Log/Log.h"
#include "Game/Admin/MasterWindow.h"
#include "Game/Empty/EmptyState.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Tutorial/TutorialProfile.h"

namespace Game {

using Core::Admin::CheatAction;

namespace {

// The switch has no default, so a compiler can warn when an enumerator is added; a value outside
// the enum falls through to "Unknown".
const char* ReachabilityName(Engine::Device::Reachability reachability) {
    switch (reachability) {
        case Engine::Device::Reachability::NotReachable:
            return "NotReachable";
        case Engine::Device::Reachability::ViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case Engine::Device::Reachability::ViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    return "Unknown";
}

}  // namespace

// These pointers are used without a null check by Cheats and by the button actions, so injection
// has to come before either.
void GameCheatProvider::Inject(Engine::Container::Injector& injector) {
    _stateManager = injector.Get<Core::Interface::GameState::IGameStateManager>();
    _windowManager = injector.Get<Core::UI::WindowManager>();
    _hudManager = injector.Get<Core::Interface::GameState::IHUDManager>();
    _itemManager = injector.Get<Core::Items::ItemManager>();
    _gateway = injector.Get<Game::Interface::GameFlow::IGameStateGateway>();
    _progressionManager = injector.Get<Game::Interface::Progression::IProgressionManager>();
    _profileManager = injector.Get<Core::Interface::Profile::IProfileManager>();
}

// Looked up anew on each call instead of being kept as a member, so callers work on the profile
// the manager holds at that moment.
std::shared_ptr<Game::Tutorial::TutorialProfile> GameCheatProvider::TutorialProfile() const {
    return _profileManager->Get<Game::Tutorial::TutorialProfile>();
}

std::vector<Core::Admin::CheatList> GameCheatProvider::Cheats() {
    // This is empty unless a shared_ptr owns the provider; the buttons would then still close the
    // panel but do nothing.
    std::weak_ptr<GameCheatProvider> weak = weak_from_this();
    // Each button acts only while the provider lives; the panel closes after every one.
    auto button = [weak](std::string label, void (*action)(GameCheatProvider&)) {
        // The action is a plain function pointer, so the lambdas below can't capture anything and
        // must reach the managers through self. Hide is returned even when the provider is gone.
        return std::make_shared<Core::Admin::Button>(std::move(label), [weak, action] {
            if (auto self = weak.lock()) action(*self);
            return CheatAction::Hide;
        });
    };
    std::vector<Core::Admin::CheatList> lists;
    // Index 3 is the last script, which LightStart completes too. Since the check runs on each
    // call, the list is left out the next time the cheats are built after that tutorial is
    // completed.
    const Game::Tutorial::TutorialScriptReference gate(TutorialScripts[3]);
    if (!TutorialProfile()->IsCompleted(gate))
        lists.emplace_back("Progression",
                           std::vector<std::shared_ptr<Core::Admin::CheatItem>>{
                               button("Light Start", [](GameCheatProvider& self) { self.LightStart(); })},
                           0);
    lists.emplace_back(
        "Debug",
        std::vector<std::shared_ptr<Core::Admin::CheatItem>>{
            button("Empty Scene",
                   [](GameCheatProvider& self) {
                       // Entering a state is asynchronous; Forget lets the button return without
                       // waiting for it.
                       self._stateManager
                           ->Enter<Game::Empty::EmptyState, Core::Transitions::DefaultTransition>()
                           .Forget();
                   }),
            button("Log Network Status", [](GameCheatProvider& self) { self.LogNetworkStatus(); }),
            button("Master Window",
                   [](GameCheatProvider& self) {
                       self._windowManager->Show(std::make_shared<Game::UI::MasterWindowModel>());
                   }),
            button("No Connect",
                   [](GameCheatProvider& self) {
                       self._windowManager->Show(std::make_shared<Core::UI::AlertWindowModel>(
                           "nointernet.header", "nointernet.text",
                           std::make_shared<Core::UI::NoConnectionAlertIcon>()));
                   }),
            button("GDPR Window",
                   [](GameCheatProvider& self) {
                       self._windowManager->Show(std::make_shared<Core::GDPR::GDPRWindowModel>());
                   }),
            button("HUD Hide", [](GameCheatProvider& self) { self._hudManager->Hide().Forget(); }),
            button("HUD Show", [](GameCheatProvider& self) { self._hudManager->Show().Forget(); }),
        },
        0);
    return lists;
}

// Skips the player ahead in a fixed order: tutorials, level wins, item grant, then the move to
// meta. It has no check of its own, since the gate is in Cheats, so a direct call repeats the wins
// and the grant.
void GameCheatProvider::LightStart() {
    auto tutorials = TutorialProfile();
    for (const char* script : TutorialScripts)
        tutorials->CompleteTutorial(Game::Tutorial::TutorialScriptReference(script));
    // Records three wins in a row, with only the last passing true.
    _progressionManager->LevelWin(false);
    _progressionManager->LevelWin(false);
    _progressionManager->LevelWin(true);
    // Grants GrantedAmount (10) of GrantedItem as one transaction. It gets a newly generated
    // payload on each run and is marked "admin" as its source.
    _itemManager->Apply(std::make_shared<Core::Items::Transaction>(
        Core::Common::PayloadGenerator::Generate(), Core::Interface::Items::TransactionType::Soft,
        std::make_shared<Core::Items::ConsumablePack>(Core::Interface::Items::ItemReference(GrantedItem),
                                                      GrantedAmount),
        "admin"));
    // Comes last, so meta is entered after the steps above have been issued.
    _gateway->EnterMeta();
}

// Writes two separate readings side by side, the device's reachability check and the network's
// current state, for example "status=ReachableViaLocalAreaNetwork" for the second.
void GameCheatProvider::LogNetworkStatus() const {
    Engine::Log::Warning(fmt::format("IsNetworkReachable={0} / status={1}",
                                     Core::Common::Device::IsNetworkReachable(),
                                     ReachabilityName(Engine::Device::Network::CurrentReachability())));
}

}  // namespace Game
