#pragma once

#include <memory>
#include <vector>

#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/Task.h"
#include "Game/CoreKernel/Tricks/ITrickHandler.h"
#include "Game/CoreKernel/Tricks/TricksConfig.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Core::Items {
class ItemConfig;
class ItemManager;
}  // namespace Core::Items

namespace Game::CoreKernel::Tricks {

// Runs the level's tricks: one at a time, each paid by one trick item taken when its
// handler reports use. A trick deactivated by a tap is not started again before its
// running activation ends, so one item never pays for two overlapping runs. Lives in the
// level scene's container. Main thread only.
class TricksManager final : public Engine::Container::IInjectable,
                            public Engine::Container::IDisposable,
                            public std::enable_shared_from_this<TricksManager> {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void Dispose() override;

    std::vector<std::shared_ptr<TrickConfigData>> GetAvailableTricks() const;
    // The first trick data of that class, or null.
    template <class TConfig>
    std::shared_ptr<TConfig> GetConfig() const {
        for (const auto& data : GetAvailableTricks())
            if (auto typed = std::dynamic_pointer_cast<TConfig>(data)) return typed;
        return nullptr;
    }

    // The tap on a trick: stops it when it runs, ignores it while another runs, else takes or
    // buys one item and starts the handler (the shop opens when nothing pays for it).
    void UseTrick(const std::shared_ptr<TrickConfigData>& trick);
    // Whether one item of the trick could be taken now; changes nothing.
    bool CanConsumeTrick(const TrickConfigData& trick) const;
    // Buys one trick item for its price; true only when the price was taken and the item given.
    bool RefillTrick(const TrickConfigData& trick);
    void ConsumeTrick(const TrickConfig& trick);

    int TricksUsedCount() const { return _tricksUsedCount; }
    // The handler that runs now; null when idle.
    const std::shared_ptr<ITrickHandler>& ActiveTrick() const { return _activeTrick; }

    const std::shared_ptr<TricksConfig>& Config() const { return _config; }

private:
    Engine::Tasks::Task<> ActivateHandler(std::shared_ptr<ITrickHandler> handler);
    std::shared_ptr<ITrickHandler> FindHandler(const TrickConfigData& trick) const;
    bool IsRunning(const ITrickHandler* handler) const;
    void Send(const char* type, const std::shared_ptr<ITrickHandler>& handler);

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<TricksConfig> _config;
    std::shared_ptr<Core::Items::ItemManager> _itemManager;
    std::shared_ptr<Core::Items::ItemConfig> _itemConfig;
    std::vector<std::shared_ptr<ITrickHandler>> _trickHandlers;
    std::shared_ptr<ITrickHandler> _activeTrick;
    // Handlers whose activation has not ended yet, a deactivated one included.
    std::vector<const ITrickHandler*> _running;
    int _tricksUsedCount = 0;
    bool _disposed = false;
};

}  // namespace Game::CoreKernel::Tricks
