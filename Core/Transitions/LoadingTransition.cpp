/*
 * Shows the first real state's transition by asking the UI manager for the initial screen.
 */
#include "Core/Transitions/LoadingTransition.h"

#include <memory>
#include <stdexcept>

namespace Core::Transitions {

Engine::Tasks::Task<> LoadingTransition::ShowScreen() {
    // Held in the coroutine frame, so the transition outlives the wait below.
    auto self = shared_from_this();
    auto ui = UIManager();
    if (!ui) throw std::logic_error("[Transition] LoadingTransition needs a UI manager");
    auto screen = co_await ui->CreateUI<InitialLoadingScreen>(LoadingScreenTemplate(),
                                                              Core::Interface::UI::UILayer::None);
    SetScreen(std::move(screen));
}

}  // namespace Core::Transitions
