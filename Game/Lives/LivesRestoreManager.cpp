/*
 * Runs the refill offer as coroutines around a window model that carries the player's answer.
 * TryRestoreLivesAsync first settles the unlimited and full cases with a notice, then loops: show
 * the window, wait until it hides, read the model's result, and end, open the shop or wait for the
 * reward screen. ShowRestoreWindowAsync makes a single pass and hands the result to its caller.
 * Both show the window through ShowWindow, where a presenter that was set goes before the window
 * manager.
 */
#include "Game/Lives/LivesRestoreManager.h"

#include <stdexcept>

#include "Core/Common/Time/Time.h"
#include "Core/UI/Base/UILifecycleWaits.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Notices/TextNoticeModel.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Game/Interface/Bank/IBankManager.h"
#include "Game/Lives/LivesManager.h"

namespace Game::Lives {

using Game::Interface::Lives::LivesRestoreResult;

namespace {

// A restore window that did not show (refused by the window queue, or without a view) is
// answered as a cancel, so that whoever waits on it goes on.
constexpr const char* NotShown = "[LivesRestore] The restore window did not show: no lives are restored";

}  // namespace

void LivesRestoreManager::Inject(Engine::Container::Injector& injector) {
    Set(injector.Get<LivesManager>(), injector.TryGet<Game::Interface::Bank::IBankManager>(),
        injector.TryGet<Core::UI::WindowManager>(), injector.TryGet<Core::UI::NoticeController>());
}

void LivesRestoreManager::Set(std::shared_ptr<LivesManager> lives,
                              std::shared_ptr<Game::Interface::Bank::IBankManager> bank,
                              std::shared_ptr<Core::UI::WindowManager> windows,
                              std::shared_ptr<Core::UI::NoticeController> notices) {
    _lives = std::move(lives);
    _bank = std::move(bank);
    _windows = std::move(windows);
    _notices = std::move(notices);
}

void LivesRestoreManager::ShowWindow(const std::shared_ptr<LivesRestoreWindowModel>& model) {
    if (_windowPresenter) {
        _windowPresenter(model);
    } else if (_windows) {
        _windows->Show(model);
    } else {
        // The callers wait on the window next, so having nowhere to show it is an error.
        // ShowNotice has no one waiting and drops its notice instead.
        throw std::logic_error("[LivesRestore] No window manager to show the restore window");
    }
}

void LivesRestoreManager::ShowNotice(const std::shared_ptr<Core::UI::NoticeModel>& model) {
    if (_noticePresenter) {
        _noticePresenter(model);
    } else if (_notices) {
        _notices->Show(model);
    }
}

Engine::Tasks::Task<> LivesRestoreManager::TryRestoreLivesAsync(std::string placement, std::string source) {
    // Keeps the manager alive while the coroutine is suspended, since its members are read again
    // after each wait.
    auto self = shared_from_this();
    // Asked before the missing lives, so a player with unlimited time gets that notice even when
    // the counter is not full.
    if (_lives->HasUnlimitedLives()) {
        const auto remaining = Core::Common::Time::Format(_lives->GetInfiniteTime(),
                                                          Core::Common::TimeFormat::d_h_m_s_short, " ");
        ShowNotice(
            std::make_shared<Core::UI::TextNoticeModel>(Core::Interface::Localization::LocalizationText(
                InfiniteLivesNotice, std::vector<std::string>{remaining})));
        co_return;
    }
    if (_lives->MissingLives() == 0) {
        ShowNotice(std::make_shared<Core::UI::TextNoticeModel>(
            Core::Interface::Localization::LocalizationText(FullLivesNotice)));
        co_return;
    }
    // Checked afresh on each pass, because lives may refill or be bought during a wait. If 2 are
    // missing, the payment fails and the shop fills them, the count is 0 and no second offer
    // appears.
    while (!_lives->HasUnlimitedLives() && _lives->MissingLives() >= 1) {
        // A new model starts at Cancel again; a reused one would still hold the last pass's
        // result. The placement becomes the model's source, while this method's own source goes to
        // the bank.
        auto model = std::make_shared<LivesRestoreWindowModel>(placement, false);
        ShowWindow(model);
        if (!co_await Core::UI::WaitHidden(model)) {
            Engine::Log::Warning(NotShown);
            co_return;
        }
        const auto result = model->Result();
        if (result == LivesRestoreResult::Cancel) co_return;
        if (result == LivesRestoreResult::Failure) {
            if (!_bank) co_return;
            auto shop = _bank->Show(source, Game::Interface::Bank::BankReason::Moar,
                                    Game::Interface::Bank::BankOption::ShowClose);
            if (shop) {
                // One that cannot open is as one the player closed: the restore window comes back.
                const bool closed = co_await Core::UI::WaitHidden(shop);
                if (!closed) Engine::Log::Warning("[LivesRestore] The shop did not show");
            }
            continue;
        }
        // The restored lives come with the reward screen's closing: look again only then.
        const auto screen = model->RestoreScreen();
        // With no reward screen to wait for, the loop condition looks at the lives right away.
        if (!screen) continue;
        try {
            co_await screen->HideInitiation();
        } catch (const Engine::Tasks::OperationCanceledException&) {
            // If the screen had finished showing, the cancellation is a real one and goes on to
            // the caller. Otherwise it means that the screen never came up.
            if (screen->ShowInitiation().IsCompletedSuccessfully()) throw;
            // Looking again would charge again for lives already paid.
            Engine::Log::Warning("[LivesRestore] The reward screen did not show: the lives stay stored");
            co_return;
        }
    }
}

Engine::Tasks::Task<LivesRestoreResult> LivesRestoreManager::ShowRestoreWindowAsync(std::string source,
                                                                                    bool silent) {
    // No check for unlimited or full lives, no shop and no wait for the reward screen: those are
    // left to the caller.
    auto self = shared_from_this();
    auto model = std::make_shared<LivesRestoreWindowModel>(source, silent);
    ShowWindow(model);
    if (!co_await Core::UI::WaitHidden(model)) {
        Engine::Log::Warning(NotShown);
        co_return LivesRestoreResult::Cancel;
    }
    co_return model->Result();
}

}  // namespace Game::Lives
