/*
 * Joins the lifecycle of a campaign to that of the season pass in its config. Initialising
 * registers the pass with the manager, and completing or disposing reaches it again by the
 * campaign's id, so that id must not change in between. In the other direction, a concluded event
 * is filtered by config reference and timing before it schedules the campaign's completion.
 * Without a manager, initialising fails and the completing and disposing steps do nothing.
 */
#include "Game/LoadableContent/LoadableBattlepassModel.h"

#include "Core/Events/HandlerTable.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Battlepass/BattlepassEvent.h"
#include "Game/Battlepass/BattlepassManager.h"
#include "Game/Battlepass/BattlepassModel.h"

namespace Game::LoadableContent {

using Game::Battlepass::BattlepassStatus;

void LoadableBattlepassModel::Inject(Engine::Container::Injector& injector) {
    Base::Inject(injector);
    _manager = injector.TryGet<Game::Battlepass::BattlepassManager>();
}

void LoadableBattlepassModel::DeclareHandlers(Core::Events::HandlerTable<LoadableBattlepassModel>& t) {
    t.On(Game::Battlepass::BattlepassEvent::CONCLUDED, &LoadableBattlepassModel::OnConcluded, 0);
}

Engine::Tasks::Task<bool> LoadableBattlepassModel::OnInitialize() {
    // This shared pointer lives in the coroutine frame and keeps the model alive while
    // registration is awaited.
    auto self = std::static_pointer_cast<LoadableBattlepassModel>(shared_from_this());
    auto config = self->TypedConfig();
    auto record = self->TypedRecord();
    if (!self->_manager || !config || !config->BattlepassConfig() || !record) co_return false;
    // Read inside the campaign's asset, the pass skips the refusals of a pass read alone.
    if (auto problem = config->BattlepassConfig()->Balance().Problem(); !problem.empty()) {
        Engine::Log::Error("[LC] " + self->ID() + " - season pass refused: " + problem);
        co_return false;
    }
    auto params = std::make_shared<LoadableBattlepassParams>(self);
    co_return co_await self->_manager->Register(self->ID(), record->Battlepass(), config->BattlepassConfig(),
                                                params);
}

void LoadableBattlepassModel::OnComplete(ContentStatus) {
    if (!_manager) return;
    auto pass = _manager->TryGet(ID());
    // The comparison relies on the order of the status values: a pass up to and including Result
    // is completed, and one further on is left alone.
    if (pass && pass->Status() <= BattlepassStatus::Result) pass->Complete();
}

void LoadableBattlepassModel::OnDispose() {
    if (_manager) _manager->Unregister(ID());
}

void LoadableBattlepassModel::OnConcluded(Game::Battlepass::BattlepassEvent& event) {
    const auto& pass = event.Battlepass();
    auto config = TypedConfig();
    if (!pass || !pass->Config() || !config || !config->BattlepassConfig()) return;
    const auto& wrapped = config->BattlepassConfig();
    // Matching by reference keeps a pass with another config from ending this campaign.
    if (!(pass->Config()->Reference() == wrapped->Reference())) return;
    // A pass on a fixed duration leaves the campaign to its own end.
    if (!dynamic_cast<const CalendarBattlepassTiming*>(wrapped->Timing().get())) return;
    CompleteNextFrame().Forget();
}

Engine::Tasks::Task<> LoadableBattlepassModel::CompleteNextFrame() {
    // Taken before the first suspension, because the caller forgets the task and nothing else here
    // would keep the model alive until the next frame.
    auto self = std::static_pointer_cast<LoadableBattlepassModel>(shared_from_this());
    co_await Engine::Tasks::NextFrame();
    self->Complete(ContentStatus::Success);
}

}  // namespace Game::LoadableContent
