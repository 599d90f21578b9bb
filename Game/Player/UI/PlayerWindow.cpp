/*
 * Holds two copies of the identity: _saveProfile, the last stored one, and _editProfile, which the
 * text field and the item views change. ShowInitiation fills both from PlayerManager, spawns the
 * two lists and opens the avatar tab. UpdateButton compares the copies to enable the save button.
 * Save checks the nickname, writes what differs to PlayerManager, dispatches PlayerEvent::UPDATE
 * and makes the copies equal again. Update meanwhile calls Obtain on new items inside the open
 * tab's rect. SetViews has to run before Inject, which attaches the validator to the field.
 */
#include "Game/Player/UI/PlayerWindow.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Common/Base/Properties.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Interface/Items/PermanentStatus.h"
#include "Core/Items/ItemExtensions.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/PermanentPack.h"
#include "Core/UI/Base/ButtonMode.h"
#include "Core/UI/Lists/ListView.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Notices/TextNoticeModel.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Text/Utf8.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Player/NicknameCensor.h"
#include "Game/Player/NicknameValidator.h"
#include "Game/Player/PlayerEvent.h"
#include "Game/Player/PlayerItemConfig.h"
#include "Game/Player/PlayerManager.h"
#include "Game/Player/UI/PlayerItemIcon.h"
#include "Game/Player/UI/PlayerItemModel.h"
#include "Game/Player/UI/PlayerItemView.h"

namespace Game::Player::UI {

namespace {

using Core::UI::ButtonMode;
using Core::UI::ButtonModeName;

bool IsValid(const Core::Interface::Items::ItemReference& reference) {
    return reference.HasGuid() && !reference.AssetGUID().empty();
}

// Matches ASCII white space by plain comparison. std::isspace would depend on the locale and is
// undefined for negative char values, which the bytes of non-ASCII UTF-8 text can have.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Cuts white space at both ends and keeps it inside: "  Al Bo " becomes "Al Bo". The backward
// search stops at begin, so a text of spaces alone gives an empty string instead of crossed
// iterators.
std::string Trim(const std::string& text) {
    auto begin = std::find_if_not(text.begin(), text.end(), IsSpace);
    auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), IsSpace).base();
    return {begin, end};
}

// Locking is not enough: an object already destroyed in the scene can still be held by someone, so
// it counts as gone here too.
template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto strong = weak.lock();
    return strong && Engine::Scene::IsAlive(strong) ? strong : nullptr;
}

}  // namespace

void PlayerWindow::Inject(Engine::Container::Injector& injector) {
    Window::Inject(injector);
    _dispatcher = injector.TryGet<Core::Events::EventDispatcher>();
    _items = injector.TryGet<Core::Items::ItemManager>();
    _player = injector.Get<PlayerManager>();
    _notices = injector.TryGet<Core::UI::NoticeController>();
    _censor = injector.TryGet<NicknameCensor>();
    _validator = injector.TryGet<NicknameValidator>();
    _avatars = injector.TryGet<AvatarConfig>();
    _frames = injector.TryGet<FrameConfig>();
    _qan = injector.TryGet<Core::Analytics::QAN>();
    if (auto input = Alive(_input); input && _validator) {
        // The field inserts the returned character itself: answer with the character only
        // when the validator's own edit is that plain insertion, else refuse it.
        std::weak_ptr<NicknameValidator> validator = _validator;
        // Example with the text "ab", the caret at 1 and the typed character x: if the validator's
        // edit gives "axb", x is returned and inserted. If it gives "aXb" or moves other
        // characters, the results differ and 0 refuses the key. Once the validator is gone, the
        // character passes unfiltered.
        input->SetValidator([validator](const std::u32string& text, int caret, char32_t c) -> char32_t {
            auto check = validator.lock();
            if (!check) return c;
            std::u32string edited = text;
            int at = caret;
            if (check->Validate(edited, at, c) == 0) return 0;
            // The caret is clamped to the text because insert throws for a position past the end.
            std::u32string inserted = text;
            inserted.insert(static_cast<std::size_t>(std::clamp(caret, 0, static_cast<int>(text.size()))), 1,
                            c);
            return edited == inserted ? c : 0;
        });
        input->SetCharacterLimit(_validator->CharacterLimit());
    }
}

// Turns the shared pointers into weak ones. The end-edit callback also holds the window weakly,
// since the field is part of the window's tree and a shared pointer would make a cycle.
void PlayerWindow::SetViews(const std::shared_ptr<Engine::UI::InputField>& input, const TabViews& avatar,
                            const TabViews& frame,
                            const std::shared_ptr<Core::UI::StateViewContainer>& save) {
    _input = input;
    _avatar = {avatar.image, avatar.tab, avatar.rect, avatar.list, avatar.alert};
    _frame = {frame.image, frame.tab, frame.rect, frame.list, frame.alert};
    _save = save;
    if (!input) return;
    std::weak_ptr<PlayerWindow> weak = SharedFromThis<PlayerWindow>();
    input->OnEndEdit.Add([weak](const std::string& text) {
        if (auto window = weak.lock(); window && Engine::Scene::IsAlive(window)) window->OnNicknameSave(text);
    });
}

void PlayerWindow::OnAvatarTab() {
    // A tap on the tab that is already open changes nothing.
    if (_tab == Tab::Avatar) return;
    _tab = Tab::Avatar;
    Refresh();
}

void PlayerWindow::OnFrameTab() {
    if (_tab == Tab::Frame) return;
    _tab = Tab::Frame;
    Refresh();
}

void PlayerWindow::OnNicknameEdit() {
    if (auto input = Alive(_input)) {
        input->Select();
        input->ActivateInputField();
    }
}

// Changes the edited copy alone; PlayerManager hears of the name in Save. The trimmed text goes
// back into the field without a notification, so that this write does not count as another edit.
void PlayerWindow::OnNicknameSave(const std::string& text) {
    _editProfile.Nickname = Trim(text);
    if (auto input = Alive(_input)) input->SetTextWithoutNotify(*_editProfile.Nickname);
    UpdateButton();
}

// Tells every active view of the list the new choice, so the previously selected one can drop its
// mark. The large image then loads in the background while the button is already up to date.
void PlayerWindow::OnAvatarSelected(const ItemReference& reference) {
    _editProfile.Avatar = reference;
    if (auto list = Alive(_avatar.list))
        for (const auto& view : list->ActiveInstances<PlayerItemView>()) view->UpdateSelection(reference);
    UpdateButton();
    UpdateAvatar().Forget();
}

void PlayerWindow::OnFrameSelected(const ItemReference& reference) {
    _editProfile.Frame = reference;
    if (auto list = Alive(_frame.list))
        for (const auto& view : list->ActiveInstances<PlayerItemView>()) view->UpdateSelection(reference);
    UpdateButton();
    UpdateFrame().Forget();
}

// The nickname is checked before anything is written, so a refused name also holds back a changed
// avatar or frame. The edits stay in _editProfile, and the button stays disabled until
// UpdateButton runs again on the next edit or selection.
void PlayerWindow::Save() {
    if (!_editProfile.Nickname || _editProfile.Nickname->empty()) {
        Notice("profile.alert.no.characters");
        SetSave(ButtonModeName(ButtonMode::Disabled));
        return;
    }
    const std::string nickname = *_editProfile.Nickname;
    // Nicknames reach other players: the whole name must pass the validator too, not only
    // what the field lets through.
    const bool censored = _censor && _censor->RemoveCensor(nickname) != nickname;
    if (censored || (_validator && !_validator->Validate(nickname))) {
        Notice("profile.alert.invalid.name");
        SetSave(ButtonModeName(ButtonMode::Disabled));
        return;
    }
    // Listeners run inside Dispatch below; this reference keeps the window valid if one of them
    // lets it go.
    auto self = SharedFromThis<PlayerWindow>();
    bool stored = false;
    // Compared with what PlayerManager holds now, not with _saveProfile, so a value that is
    // already stored is not written again.
    if (nickname != _player->Nickname()) {
        _player->SetNickname(nickname);
        stored = true;
    }
    // An invalid reference means that nothing was chosen and must not overwrite the stored avatar.
    if (IsValid(_editProfile.Avatar) && !(_editProfile.Avatar == _player->Avatar())) {
        _player->SetAvatar(_editProfile.Avatar);
        stored = true;
    }
    if (IsValid(_editProfile.Frame) && !(_editProfile.Frame == _player->Frame())) {
        _player->SetFrame(_editProfile.Frame);
        stored = true;
    }
    if (!stored) {
        UpdateButton();
        return;
    }
    // Sent once, after up to three writes, so that listeners such as the HUD widget read the
    // complete new identity.
    if (auto dispatcher = _dispatcher) dispatcher->Dispatch(Core::Events::SignalEvent(PlayerEvent::UPDATE));
    Notice("profile.alert.data.saved");
    // Has to precede Track, which reports _saveProfile, and UpdateButton, which disables the
    // button because the copies are equal again.
    _saveProfile = _editProfile;
    Track("player_window_save");
    UpdateButton();
}

Engine::Tasks::Task<> PlayerWindow::ShowInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<PlayerWindow>();
    co_await self->Window::ShowInitiation(token);

    std::optional<std::string> nickname;
    if (auto name = self->_player->Nickname(); !name.empty()) {
        if (auto input = Alive(self->_input)) {
            input->SetTextWithoutNotify(name);
            // Reads the name back because the field may alter it, for instance by its character
            // limit. The baseline is then the text on display, and the difference does not look
            // like an edit.
            name = input->GetText();
        }
        nickname = std::move(name);
    }
    // An unusable stored reference becomes a default one, which stands for no choice in both
    // copies.
    const auto avatar = IsValid(self->_player->Avatar()) ? self->_player->Avatar() : ItemReference();
    const auto frame = IsValid(self->_player->Frame()) ? self->_player->Frame() : ItemReference();
    self->_saveProfile = {nickname, avatar, frame};
    self->_editProfile = self->_saveProfile;
    self->SetSave(ButtonModeName(ButtonMode::Disabled));

    // The lists come before the two updates, because UpdateTab finds out whether to show a tab's
    // dot from the spawned views.
    co_await self->SpawnList(self->_avatar, self->_avatars, avatar, true, token);
    co_await self->SpawnList(self->_frame, self->_frames, frame, false, token);
    co_await self->UpdateAvatar();
    co_await self->UpdateFrame();

    // Set directly and followed by Refresh: OnAvatarTab would return early when the avatar tab is
    // already current and leave the views unset.
    self->_tab = Tab::Avatar;
    self->Track("player_window_show");
    self->Refresh();
}

// Not a coroutine itself, so the tracking and the scroll reset run at the call, before the base
// class starts hiding. Both lists are reset, whichever tab is open, and StopMovement keeps
// leftover motion from shifting them again.
Engine::Tasks::Task<> PlayerWindow::HideInitiation(Engine::Tasks::CancellationToken token) {
    Track("player_window_hide");
    for (const auto* parts : {&_avatar, &_frame})
        if (auto rect = Alive(parts->rect)) {
            rect->SetVerticalNormalizedPosition(1.f);
            rect->StopMovement();
        }
    return Window::HideInitiation(std::move(token));
}

// Builds models in the config's order, leaving out items that are unregistered, have no permanent
// pack or are not acquired. Without a list or a config it does nothing. Without an ItemManager no
// item qualifies, and an empty list is spawned.
Engine::Tasks::Task<> PlayerWindow::SpawnList(const TabParts& parts,
                                              const std::shared_ptr<PlayerItemConfig>& config,
                                              const ItemReference& selected, bool avatars,
                                              Engine::Tasks::CancellationToken token) {
    auto list = Alive(parts.list);
    if (!list || !config) co_return;
    std::weak_ptr<PlayerWindow> weak = SharedFromThis<PlayerWindow>();
    std::vector<PlayerItemModel> models;
    for (const auto& item : config->Items) {
        if (!_items || !_items->IsRegistered(item)) continue;
        const auto pack = _items->Get<Core::Items::PermanentPack>(item);
        if (!pack || !Core::Interface::Items::HasFlags(pack->Status(),
                                                       Core::Interface::Items::PermanentStatus::Acquired))
            continue;
        PlayerItemModel model;
        model.Reference = item;
        model.IsSelected = item == selected;
        // The callback holds the window weakly and checks that it is alive, since a view may
        // outlast it. The avatars flag picks the handler, as both lists share this code.
        model.OnSelected = [weak, avatars](const ItemReference& reference) {
            auto window = weak.lock();
            if (!window || !Engine::Scene::IsAlive(window)) return;
            if (avatars)
                window->OnAvatarSelected(reference);
            else
                window->OnFrameSelected(reference);
        };
        models.push_back(std::move(model));
    }
    co_await list->Spawn<PlayerItemModel, PlayerItemView>(models, token);
}

Engine::Tasks::Task<> PlayerWindow::UpdateAvatar() {
    return UpdateTab(_avatar, _editProfile.Avatar);
}

Engine::Tasks::Task<> PlayerWindow::UpdateFrame() {
    return UpdateTab(_frame, _editProfile.Frame);
}

// Takes its arguments by value because the coroutine suspends during the icon load, and a later
// selection may change _editProfile meanwhile. The dot is worked out after that wait, from the
// views as they are then.
Engine::Tasks::Task<> PlayerWindow::UpdateTab(TabParts parts, ItemReference edited) {
    auto self = SharedFromThis<PlayerWindow>();
    if (IsValid(edited) && Alive(parts.image)) {
        co_await LoadPlayerItemIcon(parts.image, edited);
    }
    if (auto alert = Alive(parts.alert)) {
        bool any = false;
        if (auto list = Alive(parts.list))
            for (const auto& view : list->ActiveInstances<PlayerItemView>())
                any = any || view->IsNotificatorVisible();
        alert->SetActive(any);
    }
}

// Compares values, not the fact of an edit: going from frame A to B enables the button, and going
// back to A disables it.
void PlayerWindow::UpdateButton() {
    const bool changed = _editProfile.Nickname != _saveProfile.Nickname ||
                         !(_editProfile.Avatar == _saveProfile.Avatar) ||
                         !(_editProfile.Frame == _saveProfile.Frame);
    SetSave(ButtonModeName(changed ? ButtonMode::Positive : ButtonMode::Disabled));
}

// Records the state even when the button is missing, so SaveState still answers.
void PlayerWindow::SetSave(const char* state) {
    _saveState = state;
    if (auto save = Alive(_save)) save->SetState(state);
}

void PlayerWindow::Refresh() {
    const bool avatar = _tab == Tab::Avatar;
    if (auto tab = Alive(_avatar.tab)) tab->SetState(avatar ? "Active" : "Inactive");
    if (auto tab = Alive(_frame.tab)) tab->SetState(avatar ? "Inactive" : "Active");
    if (auto rect = Alive(_avatar.rect)) rect->GetGameObject()->SetActive(avatar);
    if (auto rect = Alive(_frame.rect)) rect->GetGameObject()->SetActive(!avatar);
}

// Checks the open tab alone, as the other tab's items are not on display. Both positions are
// compared in the rect's own space, so scrolling and scaling need no extra handling.
void PlayerWindow::Update() {
    const auto& parts = _tab == Tab::Avatar ? _avatar : _frame;
    auto rect = Alive(parts.rect);
    auto list = Alive(parts.list);
    if (!rect || !list) return;
    auto transform = rect->GetGameObject()->GetRectTransform();
    if (!transform) return;
    const auto bounds = transform->GetRect();
    for (const auto& view : list->ActiveInstances<PlayerItemView>()) {
        if (!view->IsNew()) continue;
        const auto local =
            transform->InverseTransformPoint(view->GetGameObject()->GetTransform()->Position());
        // Tests the view's position, not its whole area. The upper bounds are exclusive: with x
        // running from 0 to 100, a view at 0 counts and one at 100 does not.
        if (local.x >= bounds.XMin() && local.x < bounds.XMax() && local.y >= bounds.YMin() &&
            local.y < bounds.YMax())
            view->Obtain();
    }
}

void PlayerWindow::Notice(const char* key) {
    if (auto notices = _notices) notices->Show(std::make_shared<Core::UI::TextNoticeModel>(key));
}

// Gives analytics a readable name taken from the config's entry, or the GUID when the config is
// missing or does not list the item. An invalid reference yields no value.
std::optional<std::string> PlayerWindow::ItemName(const ItemReference& reference, bool avatars) const {
    if (!IsValid(reference)) return std::nullopt;
    const std::shared_ptr<PlayerItemConfig> config =
        avatars ? std::static_pointer_cast<PlayerItemConfig>(_avatars)
                : std::static_pointer_cast<PlayerItemConfig>(_frames);
    if (config) {
        auto found = std::find(config->Items.begin(), config->Items.end(), reference);
        if (found != config->Items.end()) return found->AssetName();
    }
    return reference.AssetGUID();
}

bool PlayerWindow::AlertShown(const TabParts& parts) {
    auto alert = Alive(parts.alert);
    return alert && alert->ActiveSelf();
}

// Reports the stored profile, so edits that were never saved do not show up in the hide event. The
// alert property is true if either tab's dot is on.
void PlayerWindow::Track(const std::string& event) {
    if (!_qan) return;
    Core::Common::Properties properties;
    properties.Add("nickname", _saveProfile.Nickname);
    properties.Add("avatar", ItemName(_saveProfile.Avatar, true));
    properties.Add("frame", ItemName(_saveProfile.Frame, false));
    properties.Add("alert", AlertShown(_avatar) || AlertShown(_frame));
    _qan->LogEvent(event, properties);
}

}  // namespace Game::Player::UI
