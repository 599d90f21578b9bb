/*
 * Builds the admin controls for the daily quests and carries out what they ask on the live manager
 * and its profile. Cheats turns the present state into controls whose callbacks run later, so
 * these hold the manager and the provider weakly and look them up again on each call. Quest
 * records are changed in place, then marked dirty and announced by an event, while points go
 * through an item transaction. The chosen day and quest position live in the provider, which is
 * how one control's choice reaches another.
 */
#include "Game/DailyQuest/DailyQuestCheatProvider.h"

#include <charconv>
#include <string>

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatList.h"
#include "Core/Admin/Dropdown.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/Increment.h"
#include "Core/Admin/Input.h"
#include "Core/Admin/Text.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Engine/Container/Injector.h"
#include "Game/DailyQuest/DailyQuestEvent.h"
#include "Game/DailyQuest/DailyQuestMediator.h"
#include "Game/DailyQuest/DailyQuestMetaManager.h"
#include "Game/DailyQuest/DailyQuestProfile.h"
#include "Game/DailyQuest/DailyQuestTaskManager.h"

namespace Game::DailyQuest {

namespace {

// Accepts a whole decimal int and nothing else: "12" gives 12 and "-4" gives -4, while empty text,
// "+3", " 3", "3a" and a number too large for int give nullopt.
std::optional<int> Parse(const std::string& text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars stops without an error at the first character it can't use, so "3a" is caught
    // only by comparing the end position.
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

// The item's name without its first two "_"-separated prefixes.
std::string ShortName(std::string name) {
    // "a_b_c_d" becomes "c_d". A name with a single underscore loses just that one prefix, and a
    // name with none is returned whole.
    for (int cut = 0; cut < 2; ++cut) {
        const auto at = name.find('_');
        if (at == std::string::npos) break;
        name.erase(0, at + 1);
    }
    return name;
}

}  // namespace

void DailyQuestCheatProvider::Inject(Engine::Container::Injector& injector) {
    // Each of these may be missing where the provider is injected, so TryGet is used and the
    // methods check for null when they run.
    Set(injector.TryGet<DailyQuestMetaManager>(), injector.TryGet<DailyQuestTaskManager>(),
        injector.TryGet<Core::Items::ItemManager>());
    _mediator = injector.TryGet<DailyQuestMediator>();
}

// Looked up on every use, since the manager is held weakly and can go away with its scene. Null
// when neither source has one.
std::shared_ptr<DailyQuestMetaManager> DailyQuestCheatProvider::Manager() const {
    if (auto manager = _manager.lock()) return manager;
    return _mediator ? _mediator->Manager() : nullptr;
}

void DailyQuestCheatProvider::Set(std::shared_ptr<DailyQuestMetaManager> manager,
                                  std::shared_ptr<DailyQuestTaskManager> tasks,
                                  std::shared_ptr<Core::Items::ItemManager> items) {
    _manager = manager;
    _tasks = tasks;
    _items = std::move(items);
}

bool DailyQuestCheatProvider::ChooseDay(const std::string& text) {
    auto manager = Manager();
    const auto day = Parse(text);
    if (!manager || !day || *day < 1) return false;
    _currentDay = *day;
    // Days count from 1, the activation day itself being day 1. With current day 100 and a wish
    // for day 3, activation becomes 98, and 100 - 98 + 1 gives 3 again. The roll below reads the
    // moved day, so it has to come second.
    manager->Profile()->SetActivationDay(manager->GetCurrentDay() - _currentDay + 1);
    manager->UpdateQuests();
    return true;
}

bool DailyQuestCheatProvider::Complete(int position) {
    auto manager = Manager();
    if (!manager) return false;
    auto& quests = manager->Profile()->Quests();
    // The bounds are checked on the 1-based position before 1 is taken off, so 0 can't wrap to a
    // huge index.
    if (position < 1 || position > static_cast<int>(quests.size())) return false;
    quests[static_cast<std::size_t>(position - 1)].Complete = true;
    // The record is changed and marked dirty before the event goes out, so listeners find the
    // quest already complete. A quest that was complete before still sends the event and returns
    // true.
    Core::Interface::Profile::ProfileRecord::SetDirty();
    if (manager->GetServices().dispatcher)
        manager->GetServices().dispatcher->Dispatch(
            Core::Events::SignalEvent(DailyQuestEvent::QUEST_COMPLETED));
    return true;
}

// Also resets the selected quest, so building the controls again drops an earlier choice in the
// dropdown. Without a manager there is no list at all.
std::vector<Core::Admin::CheatList> DailyQuestCheatProvider::Cheats() {
    auto manager = Manager();
    if (!manager) return {};
    auto profile = manager->Profile();
    const auto& quests = profile->Quests();
    std::vector<std::string> open;
    _currentIndex = 1;
    for (std::size_t i = 0; i < quests.size(); ++i)
        if (!quests[i].Complete) {
            // The first open quest becomes the selection. With quests 1 and 4 complete out of
            // four, the options are "2" and "3" and the index is 2; with none open it stays 1.
            if (open.empty()) _currentIndex = static_cast<int>(i) + 1;
            open.push_back(std::to_string(i + 1));
        }
    const std::weak_ptr<DailyQuestMetaManager> weak = manager;
    // The panel may keep the controls after the home state is gone.
    const std::weak_ptr<DailyQuestCheatProvider> self = weak_from_this();
    using Core::Admin::CheatAction;
    using Items = std::vector<std::shared_ptr<Core::Admin::CheatItem>>;
    Items cheats;
    cheats.push_back(std::make_shared<Core::Admin::Button>("Force run", [weak] {
        if (auto m = weak.lock()) m->ForceActivate();
        return CheatAction::Hide;
    }));
    cheats.push_back(std::make_shared<Core::Admin::Button>("Reset day", [weak] {
        if (auto m = weak.lock()) m->UpdateQuests();
        return CheatAction::Hide;
    }));
    // Widened before the subtraction so that far apart day numbers can't overflow int.
    const auto featureDay = static_cast<long long>(profile->CurrentDay()) - profile->ActivationDay() + 1;
    cheats.push_back(std::make_shared<Core::Admin::GroupH>(Items{
        std::make_shared<Core::Admin::Text>("Choose day"),
        std::make_shared<Core::Admin::Input>(std::to_string(featureDay), [self](const std::string& text) {
            auto cheatsOf = self.lock();
            if (!cheatsOf) return std::pair{CheatAction::None, text};
            // Refused text is replaced by _currentDay, which only an accepted day changes.
            const bool moved = cheatsOf->ChooseDay(text);
            return std::pair{moved ? CheatAction::Hide : CheatAction::None,
                             std::to_string(cheatsOf->_currentDay)};
        })}));
    const auto point = manager->Config().PointItem;
    cheats.push_back(std::make_shared<Core::Admin::Text>(ShortName(point.AssetName())));
    // Copied to a local so that the callback below captures the item manager itself and not this
    // provider.
    auto items = _items;
    cheats.push_back(std::make_shared<Core::Admin::GroupH>(Items{std::make_shared<Core::Admin::IncrementInt>(
        manager->GetDailyPoints(),
        [weak, items, point](int value) {
            auto m = weak.lock();
            if (!m) return value;
            // The control passes the new total, but a transaction needs the difference: 10 points
            // raised to 15 applies a pack of 5, and a lower total gives a negative amount.
            const int delta = value - m->GetDailyPoints();
            if (items && delta != 0)
                items->Apply(std::make_shared<Core::Items::Transaction>(
                    Core::Interface::Items::TransactionType::Game,
                    std::make_shared<Core::Items::ConsumablePack>(point, delta), "admin"));
            // Read back instead of echoing the input, so the control shows what the transaction
            // really left.
            return m->GetDailyPoints();
        },
        std::vector<int>{1, 5})}));
    cheats.push_back(std::make_shared<Core::Admin::GroupH>(
        Items{std::make_shared<Core::Admin::Dropdown>(std::to_string(_currentIndex), open,
                                                      [self](std::string option) {
                                                          auto cheatsOf = self.lock();
                                                          if (!cheatsOf) return option;
                                                          if (auto value = Parse(option))
                                                              cheatsOf->_currentIndex = *value;
                                                          return std::to_string(cheatsOf->_currentIndex);
                                                      }),
              std::make_shared<Core::Admin::Button>("Complete", [self] {
                  // The index is read at the press, so it is the dropdown's latest choice and not
                  // the one from when the controls were built.
                  if (auto cheatsOf = self.lock()) cheatsOf->Complete(cheatsOf->_currentIndex);
                  return CheatAction::None;
              })}));
    cheats.push_back(std::make_shared<Core::Admin::Button>("Complete All Quests", [weak] {
        auto m = weak.lock();
        if (!m) return CheatAction::None;
        for (auto& quest : m->Profile()->Quests()) quest.Complete = true;
        Core::Interface::Profile::ProfileRecord::SetDirty();
        // One event covers the whole batch, sent after the last record is set, so listeners don't
        // see a half-completed list.
        if (m->GetServices().dispatcher)
            m->GetServices().dispatcher->Dispatch(
                Core::Events::SignalEvent(DailyQuestEvent::QUEST_COMPLETED));
        return CheatAction::None;
    }));
    return {Core::Admin::CheatList("DailyQuest", cheats, 0)};
}

}  // namespace Game::DailyQuest
