/*
 * Fills a reward element once its item has loaded. OnInitialize loads the item of the model's
 * pack, then picks the sprite variant and the text by the kind of pack. Packs that are neither
 * consumable nor unlimited leave the icon and the count as they were.
 */
#include "Core/Items/UI/PackRewardItemView.h"

#include <string>

#include "Core/Common/Time/Time.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemAsset.h"
#include "Core/Items/ItemLoader.h"
#include "Core/Items/UI/PackSprite.h"
#include "Core/Items/UnlimitedPack.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Core::Items::UI {

void PackRewardItemView::SetViews(const std::shared_ptr<Engine::UI::Image>& icon,
                                  const std::shared_ptr<Engine::UI::Text>& count) {
    _icon = icon;
    _count = count;
}

Engine::Tasks::Task<> PackRewardItemView::OnInitialize(Engine::Tasks::CancellationToken token) {
    // Held in the coroutine frame, so the element's memory stays valid over the wait; the code
    // after it goes through self and checks that the object is still alive.
    auto self = SharedFromThis<PackRewardItemView>();
    const auto pack = self->Model();
    if (!pack) co_return;
    auto loader = std::make_shared<ItemLoader>(pack->Reference());
    co_await loader->Load(token);
    std::shared_ptr<ItemAsset> item;
    loader->Get(item);
    loader->Dispose();
    // A cancelled load leaves the element empty.
    if (!Engine::Scene::IsAlive(self) || token.IsCancellationRequested()) co_return;
    auto count = self->_count.lock();
    // The cast also accepts classes derived from ConsumablePack. An amount of 25 shows as "25"; a
    // missing label skips only the text, not the picture.
    if (auto consumable = std::dynamic_pointer_cast<const ConsumablePack>(pack)) {
        PackSprite::Apply(self->_icon.lock(), item, "");
        if (count) count->SetText(std::to_string(consumable->Amount()));
    } else if (auto unlimited = std::dynamic_pointer_cast<const UnlimitedPack>(pack)) {
        PackSprite::Apply(self->_icon.lock(), item, UnlimitedSprite);
        if (count)
            count->SetText(Core::Common::Time::Format(unlimited->Period(),
                                                      Core::Common::TimeFormat::d_h_m_s_short, " "));
    }
}

}  // namespace Core::Items::UI
