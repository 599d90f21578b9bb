/*
 * Offers three developer checkboxes that act on QAN and runs the spam loop behind the third. The
 * callbacks and the loop hold weak pointers, so a cheat list that is still open keeps neither the
 * provider nor QAN alive. Each callback ignores the value passed in, flips the real state and
 * returns the result.
 */
#include "Core/Analytics/QANCheatProvider.h"

#include "Core/Admin/Checkbox.h"
#include "Core/Admin/Group.h"
#include "Core/Analytics/QAN.h"
#include "Engine/Container/Injector.h"
#include "Engine/Random/Random.h"
#include "Engine/Tasks/Awaitables.h"

namespace Core::Analytics {

QANCheatProvider::~QANCheatProvider() {
    // Cancels the token that a running Spam loop waits on.
    _lifetime.Cancel();
}

void QANCheatProvider::Inject(Engine::Container::Injector& injector) {
    _analytics = injector.Get<QAN>();
}

std::vector<Core::Admin::CheatList> QANCheatProvider::Cheats() {
    using Core::Admin::Checkbox;
    // Stays empty unless a shared_ptr owns the provider; the spam checkbox would then return false
    // and start nothing.
    std::weak_ptr<QANCheatProvider> weak = weak_from_this();
    auto qan = _analytics;
    std::weak_ptr<QAN> weakQan = qan;
    auto active = std::make_shared<Checkbox>("QAN", qan && qan->Active(), [weakQan](bool) {
        auto analytics = weakQan.lock();
        return analytics && analytics->Switch();
    });
    auto verbose = std::make_shared<Checkbox>("QAN Verbose", qan && qan->VerboseLogs(), [weakQan](bool) {
        auto analytics = weakQan.lock();
        return analytics && analytics->Verbose();
    });
    auto spam = std::make_shared<Checkbox>("QAN Spam", _spam, [weak](bool) {
        auto self = weak.lock();
        if (!self) return false;
        self->_spam = !self->_spam;
        if (self->_spam) Spam(weak, self->_lifetime.Token()).Forget();
        return self->_spam;
    });
    std::vector<std::shared_ptr<Core::Admin::CheatItem>> group{std::make_shared<Core::Admin::GroupH>(
        std::vector<std::shared_ptr<Core::Admin::CheatItem>>{active, verbose, spam})};
    return {Core::Admin::CheatList("!General", std::move(group), Priority())};
}

Engine::Tasks::Task<> QANCheatProvider::Spam(std::weak_ptr<QANCheatProvider> weak,
                                             Engine::Tasks::CancellationToken token) {
    while (true) {
        {
            // The strong pointer lives only inside this block. Held across the delay, it would
            // keep the provider alive for as long as the loop runs. Clearing _spam ends the loop
            // at its next wake-up.
            auto self = weak.lock();
            if (!self || !self->_spam) co_return;
            if (self->_analytics) {
                Core::Common::Properties payload;
                payload.Add("payload", Engine::Random::Range(0, 2147483647));
                self->_analytics->LogEvent("dummy", payload);
            }
        }
        co_await Engine::Tasks::Delay(0.01, token);
    }
}

}  // namespace Core::Analytics
