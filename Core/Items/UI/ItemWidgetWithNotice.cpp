/*
 * Shows a notice for the counter: ShowNotice stops if the locker's check holds, and otherwise
 * hands the key chosen by NoticeKey to the notice controller, if one was injected.
 */
#include "Core/Items/UI/ItemWidgetWithNotice.h"

#include "Core/Common/Base/KeyNotFoundException.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Notices/TextNoticeModel.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Engine/Container/Injector.h"

namespace Core::Items::UI {

void ItemWidgetWithNotice::Inject(Engine::Container::Injector& injector) {
    _notices = injector.TryGet<Core::UI::NoticeController>();
    _locker = injector.TryGet<Core::UI::UITutorialLocker>();
    ItemWidget::Inject(injector);
}

// Looks at the consumable pack alone, without the transient part that Count() adds. An item
// unknown to the manager leaves held at 0. With both texts set, 3 consumables give _text and 0
// give _emptyText.
std::string ItemWidgetWithNotice::NoticeKey() const {
    if (_emptyText.empty()) return _text;
    int held = 0;
    if (Items() && Valid()) {
        try {
            if (auto pack = Items()->Get<ConsumablePack>(Item())) held = pack->Amount();
        } catch (const Core::Common::KeyNotFoundException&) {
        }
    }
    return held > 0 ? _text : _emptyText;
}

void ItemWidgetWithNotice::ShowNotice() {
    if (_locker && _locker->Check()) return;
    if (_notices) _notices->Show(std::make_shared<Core::UI::TextNoticeModel>(NoticeKey()));
}

}  // namespace Core::Items::UI
