#pragma once

#include <functional>
#include <memory>

#include "Core/Common/Scene/EventSystemContainer.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Core::UI {

class UIBase;
class UIContainer;
class UIVeilManager;

// The steps every window runs, whatever its model (Window<TModel> forwards to them). Every
// raise of the input-blocker count here is lowered again however the step ends.
class WindowBehaviour {
public:
    using Listener = Core::Common::EventSystemContainer::IBackButtonListener;

    WindowBehaviour() = delete;

    // At creation: the veil's tap and the close control run the callbacks, and the root
    // shrinks to nothing so that a fresh window is invisible until it shows.
    static void Awake(const UIContainer& parts, const std::function<void()>& onVeilClick,
                      const std::function<void()>& onCloseClick);
    // Joins the back-button stack until HideCompletion, or until the model's token is
    // cancelled (the model destroyed, its show or hide failed, the view destroyed): a window
    // that ends so never completes its hide, and once pooled and inactive it would swallow
    // every back key. Keep the registration and hand it to HideCompletion.
    [[nodiscard]] static Engine::Tasks::CancellationTokenRegistration ShowInitiation(
        const std::shared_ptr<Listener>& window, const Engine::Tasks::CancellationToken& modelToken);
    // Full size, blocked and non-interactable while the veil comes in and the animator plays;
    // interactable once it has played. Without an animator the veil comes at once.
    static Engine::Tasks::Task<> ShowCompletion(std::shared_ptr<UIBase> window,
                                                std::shared_ptr<UIContainer> parts,
                                                std::shared_ptr<UIVeilManager> veils,
                                                Engine::Tasks::CancellationToken token);
    // Blocked and non-interactable from here on, while the veil goes and the animator plays.
    static Engine::Tasks::Task<> HideInitiation(std::shared_ptr<UIBase> window,
                                                std::shared_ptr<UIContainer> parts,
                                                std::shared_ptr<UIVeilManager> veils,
                                                Engine::Tasks::CancellationToken token);
    // Leaves the back-button stack (its last entry) and drops the watch on the model.
    static void HideCompletion(const std::shared_ptr<Listener>& window,
                               Engine::Tasks::CancellationTokenRegistration& modelWatch);
};

}  // namespace Core::UI
