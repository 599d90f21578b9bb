#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Core/Interface/Items/ItemReference.h"
#include "Core/UI/Windows/Window.h"
#include "Game/Player/UI/PlayerWindowModel.h"

namespace Core::Analytics {
class QAN;
}
namespace Core::Events {
class EventDispatcher;
}
namespace Core::Items {
class ItemManager;
}
namespace Core::UI {
class ListView;
class NoticeController;
class StateViewContainer;
}  // namespace Core::UI
namespace Engine::UI {
class Image;
class InputField;
class ScrollRect;
}  // namespace Engine::UI

namespace Game::Player {
class AvatarConfig;
class PlayerItemConfig;
class FrameConfig;
class NicknameCensor;
class NicknameValidator;
class PlayerManager;
}  // namespace Game::Player

namespace Game::Player::UI {

// Edits the player's nickname, avatar and frame among the owned ones, on two tabs, and
// saves them. Each showing starts afresh from the stored identity; closing discards
// unsaved edits. Owned items not yet looked at carry a dot, and count as looked at once
// tapped or scrolled into view.
class PlayerWindow final : public Core::UI::Window<PlayerWindowModel> {
public:
    using ItemReference = Core::Interface::Items::ItemReference;
    enum class Tab { Avatar = 0, Frame = 1 };

    struct ProfileCache {
        std::optional<std::string> Nickname;
        ItemReference Avatar;
        ItemReference Frame;
    };

    // One tab's controls; every part may be missing.
    struct TabViews {
        std::shared_ptr<Engine::UI::Image> image;
        std::shared_ptr<Core::UI::StateViewContainer> tab;
        std::shared_ptr<Engine::UI::ScrollRect> rect;
        std::shared_ptr<Core::UI::ListView> list;
        std::shared_ptr<Engine::Scene::GameObject> alert;
    };

    void Inject(Engine::Container::Injector& injector) override;

    // Held weakly: they live in the window's own tree. The field's edits end in
    // OnNicknameSave; the validator, when bound, filters what can be typed.
    void SetViews(const std::shared_ptr<Engine::UI::InputField>& input, const TabViews& avatar,
                  const TabViews& frame, const std::shared_ptr<Core::UI::StateViewContainer>& save);

    void OnAvatarTab();
    void OnFrameTab();
    void OnNicknameEdit();
    void OnNicknameSave(const std::string& text);
    void OnAvatarSelected(const ItemReference& reference);
    void OnFrameSelected(const ItemReference& reference);
    void Save();

    Tab CurrentTab() const { return _tab; }
    const ProfileCache& Saved() const { return _saveProfile; }
    const ProfileCache& Edited() const { return _editProfile; }
    // The save button's state as last set ("Positive" or "Disabled").
    const std::string& SaveState() const { return _saveState; }
    // The tab's dot: some listed item of it is new.
    bool IsAlertShown(Tab tab) const { return AlertShown(tab == Tab::Avatar ? _avatar : _frame); }

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;
    void Update() override;

private:
    struct TabParts {
        std::weak_ptr<Engine::UI::Image> image;
        std::weak_ptr<Core::UI::StateViewContainer> tab;
        std::weak_ptr<Engine::UI::ScrollRect> rect;
        std::weak_ptr<Core::UI::ListView> list;
        std::weak_ptr<Engine::Scene::GameObject> alert;
    };

    Engine::Tasks::Task<> UpdateAvatar();
    Engine::Tasks::Task<> UpdateFrame();
    Engine::Tasks::Task<> UpdateTab(TabParts parts, ItemReference edited);
    Engine::Tasks::Task<> SpawnList(const TabParts& parts, const std::shared_ptr<PlayerItemConfig>& config,
                                    const ItemReference& selected, bool avatars,
                                    Engine::Tasks::CancellationToken token);
    void UpdateButton();
    void SetSave(const char* state);
    void Refresh();
    void Notice(const char* key);
    void Track(const std::string& event);
    std::optional<std::string> ItemName(const ItemReference& reference, bool avatars) const;
    static bool AlertShown(const TabParts& parts);

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Core::Items::ItemManager> _items;
    std::shared_ptr<PlayerManager> _player;
    std::shared_ptr<Core::UI::NoticeController> _notices;
    std::shared_ptr<NicknameCensor> _censor;
    std::shared_ptr<NicknameValidator> _validator;
    std::shared_ptr<AvatarConfig> _avatars;
    std::shared_ptr<FrameConfig> _frames;
    std::shared_ptr<Core::Analytics::QAN> _qan;

    std::weak_ptr<Engine::UI::InputField> _input;
    TabParts _avatar;
    TabParts _frame;
    std::weak_ptr<Core::UI::StateViewContainer> _save;

    Tab _tab = Tab::Avatar;
    ProfileCache _saveProfile;
    ProfileCache _editProfile;
    std::string _saveState;
};

}  // namespace Game::Player::UI
