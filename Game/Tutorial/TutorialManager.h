#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Game/Tutorial/ITutorialScript.h"
#include "Game/Tutorial/TutorialScriptDescriptor.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Core::Interface::ActionQueue {
class IActionQueue;
}
namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Engine::Container {
class Container;
}
namespace Game::Interface::GameFlow {
class ITutorialPresenceManager;
}

namespace Game::Tutorial {

class TutorialProfile;
class TutorialsConfig;

// Creates a script for every registered tutorial the player has not completed and starts
// the ones that become ready: background tutorials at once, the others through the action
// queue under "Tutorial". It registers once, at injection, every TutorialsConfig bound in
// its container and the parents, unless IsEnabled is off or the presence manager (the
// level-play state: none for a level from the editor) refuses; it terminates its scripts
// when its container is torn down. A tutorial that ends sends "TutorialEvent.COMPLETED" or
// "TutorialEvent.ABORTED"; an aborted one is created again by the next manager and resumes
// at its stored step. Main thread only.
class TutorialManager final : public Engine::Container::IInjectable,
                              public Engine::Container::IDisposable,
                              public std::enable_shared_from_this<TutorialManager> {
public:
    using DescriptorPtr = std::shared_ptr<TutorialScriptDescriptor>;

    TutorialManager();
    ~TutorialManager() override;
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

    void Inject(Engine::Container::Injector& injector) override;
    void Dispose() override;

    // Adds the descriptors of one config, in order; a descriptor whose config is missing or
    // does not fit its script is logged with its name and skipped. A descriptor registered
    // again keeps its one entry and gets a fresh script in place of the old one. Null does nothing; a
    // disposed manager throws std::logic_error.
    void Register(const std::shared_ptr<TutorialsConfig>& config);
    // Drops the config's descriptors from the registered list and the live table; their
    // scripts are not disposed.
    void Unregister(const std::shared_ptr<TutorialsConfig>& config);

    bool IsCompleted(const DescriptorPtr& descriptor) const;
    // Of the first registered tutorial whose script class is T; throws
    // Core::Common::ArgumentException "[TutorialManager] IsCompleted: Tutorial of type '<T>'
    // is not registered" when there is none.
    template <class T>
    bool IsCompleted() const {
        return IsCompleted(typeid(T));
    }
    bool IsCompleted(const std::type_info& scriptType) const;
    template <class T>
    bool HasTutorial() const {
        return HasTutorial(typeid(T));
    }
    bool HasTutorial(const std::type_info& scriptType) const;
    // Whether a live script is a T and is running.
    template <class T>
    bool IsActive() const {
        for (const auto& model : _models) {
            if (std::dynamic_pointer_cast<T>(model.script) && model.script->IsRunning()) return true;
        }
        return false;
    }
    // The config of the first registered tutorial (completed ones too) whose config is a T.
    template <class T>
    std::shared_ptr<T> GetConfig() const {
        for (const auto& descriptor : _tutorials) {
            if (auto config = std::dynamic_pointer_cast<T>(descriptor->Config())) return config;
        }
        return nullptr;
    }

    // Every registered descriptor, completed or not, in registration order.
    const std::vector<DescriptorPtr>& Tutorials() const { return _tutorials; }
    // The descriptors of the live scripts, in the order they were created.
    std::vector<DescriptorPtr> GetActiveTutorials() const;
    // The registered descriptors the profile lists as completed, in registration order.
    std::vector<DescriptorPtr> GetCompletedTutorials() const;
    // The live script of a descriptor, or null.
    std::shared_ptr<ITutorialScript> GetScript(const DescriptorPtr& descriptor) const;

    // Disposes every live script; nothing is completed, no event.
    void TerminateAll();
    // Disposes each running script and marks it completed; no event.
    void SkipRunning();
    // Terminates everything, then completes every registered tutorial with one
    // "TutorialEvent.COMPLETED" each.
    void CompleteAll();
    // Clears the tutorial's completion and record and creates a fresh script (also while
    // IsEnabled is off). A disposed manager throws std::logic_error.
    void RestartTutorial(const DescriptorPtr& descriptor);

    Engine::Tasks::CancellationToken CancellationToken() const { return _cancellationTokenSource->Token(); }
    bool IsDisposed() const { return _disposed; }

    // Read at registration; true when the application starts, not persisted, shared by every
    // manager.
    static bool IsEnabled();
    static void SetIsEnabled(bool value);

private:
    struct Model {
        DescriptorPtr descriptor;
        std::shared_ptr<ITutorialScript> script;
        ITutorialScript::ReadySignal::Handle ready = 0;
        ITutorialScript::CompletionSignal::Handle completed = 0;
    };

    std::shared_ptr<TutorialProfile> Profile() const;
    const DescriptorPtr* FindRegistered(const std::type_info& scriptType) const;
    std::vector<Model>::iterator FindModel(const DescriptorPtr& descriptor);
    std::vector<Model>::const_iterator FindModel(const DescriptorPtr& descriptor) const;
    // Makes, subscribes and initializes the descriptor's script; throws for a bad config.
    Model CreateScript(const DescriptorPtr& descriptor);
    void AddRegistered(const DescriptorPtr& descriptor);
    void StoreModel(Model model);
    static void Drop(const Model& model);
    void OnTutorialScriptReady(const DescriptorPtr& descriptor);
    void OnTutorialScriptCompleted(const DescriptorPtr& descriptor, bool success);
    void Dispatch(const char* type, const DescriptorPtr& descriptor);

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profileManager;
    std::weak_ptr<Engine::Container::Container> _container;
    std::shared_ptr<Core::Interface::ActionQueue::IActionQueue> _actionQueue;
    std::shared_ptr<Game::Interface::GameFlow::ITutorialPresenceManager> _presenceManager;

    bool _disposed = false;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _cancellationTokenSource;
    std::vector<DescriptorPtr> _tutorials;
    // The live scripts, in creation order; a later script of the same descriptor replaces
    // the entry in place.
    std::vector<Model> _models;
};

}  // namespace Game::Tutorial
