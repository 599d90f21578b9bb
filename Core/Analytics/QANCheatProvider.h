#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::Analytics {

class QAN;

// The analytics switches for developers: the off switch, the verbose log and a spam
// toggle that logs a "dummy" event every 10 milliseconds while it is on.
class QANCheatProvider final : public Core::Admin::ICheatProvider,
                               public Engine::Container::IInjectable,
                               public std::enable_shared_from_this<QANCheatProvider> {
public:
    ~QANCheatProvider() override;
    void Inject(Engine::Container::Injector& injector) override;
    void SetAnalytics(std::shared_ptr<QAN> analytics) { _analytics = std::move(analytics); }

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return -10; }
    bool Spamming() const { return _spam; }

private:
    static Engine::Tasks::Task<> Spam(std::weak_ptr<QANCheatProvider> weak,
                                      Engine::Tasks::CancellationToken token);

    std::shared_ptr<QAN> _analytics;
    bool _spam = false;
    Engine::Tasks::CancellationTokenSource _lifetime;
};

}  // namespace Core::Analytics
