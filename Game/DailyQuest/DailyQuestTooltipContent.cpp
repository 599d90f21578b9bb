/*
 * Fills a tooltip's bubble with a threshold's reward. The content module hands its injection's
 * packs to a list, which spawns one item view per pack; each view writes its text first and then
 * loads its picture. List, image and text are held weakly, so a part that is already gone is
 * skipped.
 */
#include "Game/DailyQuest/DailyQuestTooltipContent.h"

#include <fmt/format.h>

#include "Core/Common/Time/Time.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemAsset.h"
#include "Core/Items/ItemExtensions.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/UI/Lists/ListView.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Game::DailyQuest {

Engine::Tasks::Task<> DailyQuestTooltipContent::OnInitialize(Engine::Tasks::CancellationToken token) {
    auto items = _items.lock();
    // With no list or no injection there is nothing to show, and the module still counts as
    // initialized.
    if (!items || !Injection()) return Engine::Tasks::CompletedTask();
    return items->Spawn<Core::Interface::Items::PackPtr, DailyQuestRewardItemView>(Injection()->Packs(),
                                                                                   token);
}

std::string DailyQuestRewardItemView::Count() const {
    auto count = _count.lock();
    return count ? count->GetText() : std::string();
}

Engine::Tasks::Task<> DailyQuestRewardItemView::OnInitialize(Engine::Tasks::CancellationToken token) {
    // Keeps the view alive across the load below; the coroutine's own this would not.
    auto self = SharedFromThis<DailyQuestRewardItemView>();
    const auto pack = self->Model();
    if (!pack) co_return;
    const auto consumable = std::dynamic_pointer_cast<Core::Items::ConsumablePack>(pack);
    const auto unlimited = std::dynamic_pointer_cast<Core::Items::UnlimitedPack>(pack);
    // Other kinds of pack leave the view as its template built it.
    if (!consumable && !unlimited) co_return;
    // Written before the load, so the text stays even when the picture fails. An amount of 50
    // reads "50", a period of 3600 seconds "1 h".
    if (auto count = self->_count.lock())
        count->SetText(consumable ? std::to_string(consumable->Amount())
                                  : Core::Common::Time::Format(unlimited->Period(),
                                                               Core::Common::TimeFormat::d_h_m_s_short, " "));
    std::shared_ptr<Core::Items::ItemAsset> item;
    try {
        item = co_await Core::Items::ItemExtensions::Load(pack->Reference(), token);
    } catch (const Engine::Tasks::OperationCanceledException&) {
        // Cancellation goes on to the caller instead of being logged as a lost picture.
        throw;
    } catch (const std::exception& error) {
        Engine::Log::Warning(fmt::format("[DailyQuest] No picture of a reward: {}", error.what()));
        co_return;
    }
    auto sprite = consumable ? item->Sprite() : item->GetSpriteData("unlimited_ui").Sprite();
    if (auto icon = self->_icon.lock(); icon && sprite) {
        icon->SetSprite(sprite);
        icon->SetColor(Engine::Scene::Color::White());
    }
    // Pairs with the Load above; the failure paths leave earlier, holding no item.
    Core::Items::ItemExtensions::Release(item);
}

}  // namespace Game::DailyQuest
