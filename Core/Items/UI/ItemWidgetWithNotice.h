#pragma once

#include <memory>
#include <string>

#include "Core/Items/UI/ItemWidget.h"

namespace Core::UI {
class NoticeController;
class UITutorialLocker;
}  // namespace Core::UI

namespace Core::Items::UI {

// An item counter whose tap shows a notice: `_text` while the player holds some of the item
// (or when there is no empty text), else `_emptyText`; nothing but the locker's own notice while
// a tutorial locks the UI.
class ItemWidgetWithNotice : public ItemWidget {
public:
    void Inject(Engine::Container::Injector& injector) override;

    void SetTexts(std::string text, std::string emptyText) {
        _text = std::move(text);
        _emptyText = std::move(emptyText);
    }
    // The key ShowNotice shows now.
    std::string NoticeKey() const;
    void ShowNotice();

private:
    std::string _text;
    std::string _emptyText;
    std::shared_ptr<Core::UI::NoticeController> _notices;
    std::shared_ptr<Core::UI::UITutorialLocker> _locker;
};

}  // namespace Core::Items::UI
