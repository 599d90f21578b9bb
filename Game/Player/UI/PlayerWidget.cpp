/*
 * Keeps the home HUD's avatar, frame and dot in step with PlayerManager. Inject fetches the
 * services and starts Initialize, which loads the two icons one after the other and then sets the
 * dot through ShowNew; PlayerEvent::UPDATE runs the same path again. Closing the player window
 * re-evaluates the dot alone, and a completed transaction can light it. SetViews has to come
 * before Inject, or the first load finds no images to fill.
 */
#include "Game/Player/UI/PlayerWidget.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Core/Items/ItemExtensions.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Core/UI/Windows/WindowEvent.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Image.h"
#include "Game/Player/PlayerEvent.h"
#include "Game/Player/PlayerItemConfig.h"
#include "Game/Player/PlayerManager.h"
#include "Game/Player/UI/PlayerItemIcon.h"
#include "Game/Player/UI/PlayerWindowModel.h"

namespace Game::Player::UI {

namespace {

bool IsValid(const Core::Interface::Items::ItemReference& reference) {
    return reference.HasGuid() && !reference.AssetGUID().empty();
}

// A config that is not bound lists nothing, so its items never count as the player's.
bool Lists(const std::shared_ptr<PlayerItemConfig>& config,
           const Core::Interface::Items::ItemReference& item) {
    return config && std::find(config->Items.begin(), config->Items.end(), item) != config->Items.end();
}

}  // namespace

void PlayerWidget::DeclareHandlers(Core::Events::HandlerTable<PlayerWidget>& t) {
    t.On(PlayerEvent::UPDATE, &PlayerWidget::OnPlayerUpdate)
        .On(Core::UI::WindowEvent::HIDE_INITIATION, &PlayerWidget::OnWindowHide)
        // After every other handler, so that the grant's statuses are final.
        .On(Core::Items::TransactionEvent::COMPLETE, &PlayerWidget::OnTransactionComplete,
            std::numeric_limits<int>::max());
}

// The services fetched with TryGet may be null and are checked where they are used. Initialize
// comes last because it reads _player and the views.
void PlayerWidget::Inject(Engine::Container::Injector& injector) {
    _player = injector.Get<PlayerManager>();
    _windows = injector.TryGet<Core::UI::WindowManager>();
    _locker = injector.TryGet<Core::UI::UITutorialLocker>();
    _avatars = injector.TryGet<AvatarConfig>();
    _frames = injector.TryGet<FrameConfig>();
    Widget::Inject(injector);
    Initialize().Forget();
}

void PlayerWidget::SetViews(const std::shared_ptr<Engine::UI::Image>& avatar,
                            const std::shared_ptr<Engine::UI::Image>& frame,
                            const std::shared_ptr<Engine::Scene::GameObject>& notificator) {
    _avatar = avatar;
    _frame = frame;
    _notificator = notificator;
}

bool PlayerWidget::IsListenerActive() const {
    return Engine::Scene::IsAlive(this);
}

void PlayerWidget::OnPlayerUpdate() {
    Initialize().Forget();
}

void PlayerWidget::OnWindowHide(const Core::UI::WindowEvent& event) {
    if (std::dynamic_pointer_cast<PlayerWindowModel>(event.Model())) ShowNew();
}

// Reacts just to packs that the avatar or frame config lists; a grant of other items leaves the
// dot as it is.
void PlayerWidget::OnTransactionComplete(const Core::Items::TransactionEvent& event) {
    const auto& transaction = event.Transaction();
    if (!transaction || !_player) return;
    const auto& packs = transaction->GetPacks();
    const bool ours = std::any_of(packs.begin(), packs.end(), [this](const auto& pack) {
        return pack && (Lists(_avatars, pack->Reference()) || Lists(_frames, pack->Reference()));
    });
    auto dot = _notificator.lock();
    // Only lights the dot: looking at items is what switches it off.
    if (ours && dot && _player->HasNew()) dot->SetActive(true);
}

void PlayerWidget::OnClick() {
    if (_locker && _locker->Check()) return;
    if (_windows) _windows->Show(std::make_shared<PlayerWindowModel>());
}

bool PlayerWidget::IsNotificatorVisible() const {
    auto dot = _notificator.lock();
    return dot && dot->ActiveSelf();
}

// Sets the dot both ways, on and off, unlike the transaction handler.
void PlayerWidget::ShowNew() {
    if (auto dot = _notificator.lock(); dot && _player) dot->SetActive(_player->HasNew());
}

// The source is taken out of the member before it is cancelled, so anything that runs during
// Cancel already finds _loading empty.
void PlayerWidget::OnDestroy() {
    if (auto loading = std::exchange(_loading, nullptr)) loading->Cancel();
    Widget::OnDestroy();
}

Engine::Tasks::Task<> PlayerWidget::Initialize() {
    // Keeps the widget's memory valid while the coroutine is suspended in a load.
    auto self = SharedFromThis<PlayerWidget>();
    if (!self->_player) co_return;
    // The new source is in place before the old one is cancelled. If an update arrives while the
    // frame is still loading, that run is cancelled and the new one starts again from the avatar.
    if (auto previous =
            std::exchange(self->_loading, std::make_shared<Engine::Tasks::CancellationTokenSource>()))
        previous->Cancel();
    // A local copy ties this run to its own source, even after a later run has replaced _loading.
    const auto token = self->_loading->Token();
    if (const auto avatar = self->_player->Avatar(); self->_avatar.lock() && IsValid(avatar)) {
        co_await LoadPlayerItemIcon(self->_avatar, avatar, token);
    }
    if (const auto frame = self->_player->Frame(); self->_frame.lock() && IsValid(frame)) {
        co_await LoadPlayerItemIcon(self->_frame, frame, token);
    }
    self->ShowNew();
}

}  // namespace Game::Player::UI
