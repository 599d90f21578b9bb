/*
 * Runs a win streak campaign: match results become steps on a ladder of checkpoints, whose rewards
 * it pays and whose windows it opens. OnInitialize refuses an unusable config, restores the
 * segment and hands the model to the manager; progression events then reach OnWin or OnLose
 * through OnResultSent. The record keeps a current, a last and a maximum position, whose
 * differences tell what changed, and a count of collected checkpoints that stops a second payment.
 * ClaimReward pays single checkpoints during the run, and ExecuteResult pays what is left on
 * completion.
 */
#include "Game/Winstreak/WinstreakModel.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "Core/Analytics/QAN.h"
#include "Core/Common/Base/PayloadGenerator.h"
#include "Core/Common/Base/Properties.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/Content/ContentMutex.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/TransactionContext.h"
#include "Core/Quorrel/Campaign.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardModel.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Game/Interface/GameFlow/WidgetProviderEvent.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Interface/Progression/ProgressionEvent.h"
#include "Game/LoadableContent/LCProfile.h"
#include "Game/Winstreak/WinstreakEvent.h"
#include "Game/Winstreak/WinstreakManager.h"
#include "Game/Winstreak/WinstreakResultQueueAction.h"
#include "Game/Winstreak/WinstreakStartQueueAction.h"
#include "Game/Winstreak/WinstreakWindowModels.h"

namespace Game::Winstreak {

using Core::Interface::Content::ContentMutex;
using Engine::Tasks::Task;
using Game::Interface::GameFlow::WidgetProviderEvent;

namespace {

// Texts for a single claim; the screen at the campaign's end takes its texts from the config.
constexpr const char* CheckpointHeader = "rewardScreen.header";
constexpr const char* CheckpointFooter = "rewardScreen.action";

// The window manager finds a window's view by the model's class.
WinstreakModel::Lifecycle ShowThrough(Core::UI::WindowManager& windows,
                                      const std::shared_ptr<Core::UI::WindowModel>& model) {
    // Each cast restores the concrete type, so Show is called with that class and not with the
    // base; other models go through as the base.
    if (auto welcome = std::dynamic_pointer_cast<WinstreakWelcomeWindowModel>(model))
        return windows.Show(welcome);
    if (auto main = std::dynamic_pointer_cast<WinstreakMainScreenModel>(model)) return windows.Show(main);
    if (auto info = std::dynamic_pointer_cast<WinstreakInfoWindowModel>(model)) return windows.Show(info);
    return windows.Show(model);
}

}  // namespace

WinstreakModel::WinstreakModel(std::shared_ptr<Core::Quorrel::Campaign> campaign,
                               std::shared_ptr<Game::ExportedContent::ContentConfig> config,
                               std::shared_ptr<Game::ExportedContent::ContentRecord> record)
    : Base(std::move(campaign), std::move(config), std::move(record)) {
    // The model keeps its own copy because the cheats can switch the mode while the campaign runs.
    _saveOnCheckpoints = Config().SaveOnCheckpoints();
}

void WinstreakModel::DeclareHandlers(Core::Events::HandlerTable<WinstreakModel>& table) {
    // The second handler is bound to the event's "CurrState" member, so it receives the state
    // itself and not the event.
    table.On(Game::Interface::Progression::ProgressionEvent::PUBLISH, &WinstreakModel::OnResultSent, 0)
        .On(Core::Interface::GameState::GameStateEvent::CHANGED, &WinstreakModel::OnGameStateChanged, 0,
            "CurrState");
}

void WinstreakModel::Inject(Engine::Container::Injector& injector) {
    Base::Inject(injector);
    // The braces fill Services by position, so this order must follow its fields. A service that
    // is not bound may be null, which is why the methods below test before they use one.
    Set({injector.TryGet<Core::Rewards::RewardManager>(), injector.TryGet<Core::Events::EventDispatcher>(),
         injector.TryGet<Core::Interface::ActionQueue::IActionQueue>(),
         injector.TryGet<Core::Requirements::RequirementChecker>(), injector.TryGet<WinstreakManager>(),
         injector.TryGet<Game::Interface::Progression::IProgressionManager>(),
         injector.TryGet<Core::Analytics::QAN>(),
         injector.TryGet<Core::Interface::Profile::IProfileManager>(),
         injector.TryGet<Core::UI::WindowManager>()});
}

void WinstreakModel::Set(Services services) {
    _services = std::move(services);
    // The manager holds this model by a shared pointer, so the strong reference in _services is
    // dropped and later code goes through Manager().
    _manager = _services.manager;
    _services.manager.reset();
}

const WinstreakConfig& WinstreakModel::Config() const {
    // A config of another class yields this empty one, so callers still get a valid reference;
    // having no segments, it is refused in OnInitialize.
    static const WinstreakConfig none;
    const auto* config = dynamic_cast<const LoadableWinstreakConfig*>(Base::Config().get());
    return config ? config->Config() : none;
}

const std::shared_ptr<WinstreakRecord>& WinstreakModel::Record() const {
    // The cast is static, so the content record has to be a LoadableWinstreakRecord, the class the
    // config names in RecordType.
    return std::static_pointer_cast<LoadableWinstreakRecord>(ContentModel::Record())->Record();
}

// Null without a profile manager, without loadable content in the profile or when the entry is of
// another type; callers have to test for it.
std::shared_ptr<WinstreakProfile> WinstreakModel::Profile() const {
    if (!_services.profiles) return nullptr;
    auto content = _services.profiles->Get<Game::LoadableContent::LCProfile>();
    if (!content) return nullptr;
    return std::dynamic_pointer_cast<WinstreakProfile>(content->Fetch("WinstreakProfile"));
}

const std::vector<CheckpointData>* WinstreakModel::Checkpoints() const {
    // Null until a segment is chosen, by OnInitialize for an activated campaign or by OnActivate
    // for a new one.
    return _segment ? &_segment->Checkpoints() : nullptr;
}

int WinstreakModel::CheckpointCount() const {
    const auto* checkpoints = Checkpoints();
    return checkpoints ? static_cast<int>(checkpoints->size()) : 0;
}

bool WinstreakModel::IsUnlocked() const {
    // Without a checker the campaign counts as unlocked.
    return !_services.checker || _services.checker->Check(Config().UnlockRequirement());
}

bool WinstreakModel::IsFinished() const {
    // Looks at the last checkpoint, not the current one, so reaching the top is not enough until a
    // claim or SaveProgress moves the last one up. The first test keeps a campaign without a
    // segment from counting as finished, since 0 >= 0 would hold.
    return CheckpointCount() > 0 && Record()->LastCheckpoint() >= CheckpointCount();
}

bool WinstreakModel::IsEventCompleted() const {
    return IsCompleted() || IsFinished();
}

int WinstreakModel::CalculateCheckpointPosition(int checkpointIndex) const {
    const auto* checkpoints = Checkpoints();
    if (!checkpoints) return 0;
    // Adds up the checkpoints before the index: with 3, 5 and 7 wins, index 2 gives 3 + 5 = 8.
    // Clamping makes an index past the end give the whole ladder, 15.
    const int count = std::clamp(checkpointIndex, 0, CheckpointCount());
    int position = 0;
    for (int index = 0; index < count; ++index) position += (*checkpoints)[index].WinCount();
    return position;
}

int WinstreakModel::CalculateCurrentPosition() const {
    // With the same ladder, checkpoint 2 and a streak of 4 give 8 + 4 = 12.
    return CalculateCheckpointPosition(Record()->CurrentCheckpoint()) + Record()->CurrentStreak();
}

int WinstreakModel::CalculateLastPosition() const {
    return CalculateCheckpointPosition(Record()->LastCheckpoint()) + Record()->LastStreak();
}

int WinstreakModel::CalculateMaxPosition() const {
    return CalculateCheckpointPosition(Record()->MaxCheckpoint()) + Record()->MaxStreak();
}

int WinstreakModel::GetUnclaimedRewardCount() const {
    return Record()->CurrentCheckpoint() - Record()->LastCheckpoint();
}

int WinstreakModel::GetUnclaimedRewardCount(int checkpoint) const {
    return checkpoint - Record()->LastCheckpoint();
}

float WinstreakModel::GetCurrentCheckpointProgress() const {
    const int current = Record()->CurrentCheckpoint();
    // A full ladder shows a full fill and has no next checkpoint to read. Without a segment the
    // count is 0, so a checkpoint of 0 or more also returns here before the null list is used.
    if (current >= CheckpointCount()) return 1.f;
    const int wins = (*Checkpoints())[std::max(current, 0)].WinCount();
    // Two wins towards a checkpoint of 5 give 0.4. The divisor is at least 1 because OnInitialize
    // refuses a config with a smaller count.
    return static_cast<float>(Record()->CurrentStreak()) / static_cast<float>(wins);
}

bool WinstreakModel::IsProgressRaised() const {
    return CalculateCurrentPosition() > CalculateLastPosition();
}

bool WinstreakModel::IsProgressLower() const {
    // Without kept checkpoints the fall is measured from the maximum: after dropping from position
    // 5 to 0 this holds until wins catch up or SaveProgress brings the maximum down.
    return _saveOnCheckpoints ? CalculateCurrentPosition() < CalculateLastPosition()
                              : CalculateCurrentPosition() < CalculateMaxPosition();
}

void WinstreakModel::SaveProgress() {
    const auto& record = Record();
    // Levels the last and the maximum position with the current one, after which IsProgressRaised
    // and IsProgressLower are both false. Call it once the change has been played, or there is
    // nothing left to show.
    record->SetLastStreak(record->CurrentStreak());
    record->SetLastCheckpoint(record->CurrentCheckpoint());
    record->SetMaxCheckpoint(record->CurrentCheckpoint());
    record->SetMaxStreak(record->CurrentStreak());
}

void WinstreakModel::UpdateBestResult() {
    // Only ever raises the result, so it can be called after any change of the record.
    Record()->SetBestResult(std::max(Record()->BestResult(), CalculateCurrentPosition()));
}

Task<bool> WinstreakModel::OnInitialize() {
    // The strong reference keeps the model alive while the coroutine is suspended.
    auto self = std::dynamic_pointer_cast<WinstreakModel>(shared_from_this());
    const bool ready = co_await self->Base::OnInitialize();
    if (!ready) co_return false;
    // The ladders divide by their win counts and expect a checkpoint per segment: a bundle
    // that breaks either runs no event at all.
    if (const auto problem = self->Config().Problem()) {
        Engine::Log::Warning(fmt::format("[Winstreak] {0} refused: {1}", self->ID(), *problem));
        co_return false;
    }
    // A campaign already activated keeps the ladder stored in its record instead of choosing
    // again, so a requirement that changes midway does not move the player to another ladder.
    if (self->IsActivated()) self->_segment = self->Config().GetSegment(self->Record()->Segment());
    // A loss held back by the progression is applied now. The segment must be set first, because
    // OnLose returns at once while the checkpoint count is 0.
    if (self->Record()->Started() && self->_services.progression &&
        self->_services.progression->DeferredLose())
        self->OnLose();
    // Only a campaign that runs is offered to the HUD, the notifications and the cheats.
    if (auto manager = self->Manager()) manager->SetWinstreakModel(self);
    co_return true;
}

void WinstreakModel::OnActivate() {
    CalculateSegment();
    // The best result carries on from the profile, where OnComplete stored that of earlier
    // campaigns.
    if (auto profile = Profile()) SetBestResult(profile->BestResult());
    if (_services.dispatcher)
        _services.dispatcher->Dispatch(WidgetProviderEvent(
            WidgetProviderEvent::REGISTERED, std::dynamic_pointer_cast<WinstreakModel>(shared_from_this())));
}

void WinstreakModel::CalculateSegment() {
    _segment = nullptr;
    // The loop does not stop at a match, so the last segment whose requirement passes is taken;
    // without a checker that is the last of the list. If none passes, the first one serves.
    for (const auto& segment : Config().Segments())
        if (!_services.checker || _services.checker->Check(segment.Requirement())) _segment = &segment;
    if (!_segment && !Config().Segments().empty()) _segment = &Config().Segments().front();
    // The id is stored so that OnInitialize can find the same ladder in a later session.
    if (_segment) Record()->SetSegment(_segment->Id());
}

void WinstreakModel::OnResultSent(const Game::Interface::Progression::ProgressionEvent& event) {
    // Matches played before the player has started the event do not count.
    if (!Record()->Started()) return;
    // Only the sign of the result matters: a streak of 1 or of 7 adds one win, and anything below
    // 1 is a loss.
    if (event.WinStreak() < 1)
        OnLose();
    else
        OnWin();
}

void WinstreakModel::OnWin() {
    const auto& record = Record();
    // Nothing is left to climb on a full ladder, and the index below would run past the last
    // checkpoint.
    if (record->CurrentCheckpoint() >= CheckpointCount()) return;
    record->SetLostLastMatch(false);
    record->SetCurrentStreak(record->CurrentStreak() + 1);
    // Sent before the step up, so the event reports the streak with this win under the checkpoint
    // being climbed.
    Track("winstreak_milestone_score", 1);
    // With a checkpoint of 3 wins, the third win brings the streak to 3, moves the checkpoint up
    // by one and starts the streak at 0 again.
    if (record->CurrentStreak() == (*Checkpoints())[record->CurrentCheckpoint()].WinCount()) {
        record->SetCurrentCheckpoint(record->CurrentCheckpoint() + 1);
        record->SetCurrentStreak(0);
        Track("winstreak_milestone_reach", 0);
    }
    // On a new highest checkpoint the maximum streak is replaced, not compared, because the old
    // one belonged to a lower rung.
    if (record->CurrentCheckpoint() > record->MaxCheckpoint()) {
        record->SetMaxCheckpoint(record->CurrentCheckpoint());
        record->SetMaxStreak(record->CurrentStreak());
    } else {
        record->SetMaxStreak(std::max(record->MaxStreak(), record->CurrentStreak()));
    }
    UpdateBestResult();
}

void WinstreakModel::OnLose() {
    const auto& record = Record();
    // A full ladder can no longer be lost.
    if (record->CurrentCheckpoint() >= CheckpointCount()) return;
    // Both values are read before the record is reset, since they tell how many wins the loss
    // costs.
    const int checkpoint = record->CurrentCheckpoint();
    int lost = record->CurrentStreak();
    record->SetLostLastMatch(true);
    record->SetCurrentStreak(0);
    // With 3 and 5 wins, a loss at checkpoint 1 with a streak of 2 costs 2 when checkpoints are
    // kept, else 2 + 3 = 5 and the climb restarts at 0.
    if (!_saveOnCheckpoints) {
        record->SetCurrentCheckpoint(0);
        lost += CalculateCheckpointPosition(checkpoint);
    }
    Track("winstreak_milestone_reset", lost);
}

void WinstreakModel::Start(const std::string& source, bool showWindow) {
    // A repeated call does not track the start again, but still dispatches the event and can open
    // the ladder.
    if (!Record()->Started()) {
        Record()->SetStarted(true);
        Track("winstreak_initiate", 0);
    }
    Dispatch(WinstreakEvent::STARTED);
    if (showWindow) ShowMainWindow(source).Forget();
}

void WinstreakModel::Show() {
    auto self = std::dynamic_pointer_cast<WinstreakModel>(shared_from_this());
    if (Record()->Started()) {
        ShowMainWindow("user").Forget();
        return;
    }
    ShowWindow(std::make_shared<WinstreakWelcomeWindowModel>(Config().WelcomeWindow(), self, false)).Forget();
}

Task<bool> WinstreakModel::ShowMainWindow(std::string source) {
    auto self = std::dynamic_pointer_cast<WinstreakModel>(shared_from_this());
    auto screen = std::make_shared<WinstreakMainScreenModel>(self->Config().MainWindow(), self);
    self->Track("winstreak_display", 0, std::nullopt, source);
    co_await self->ShowWindow(screen);
    // Read only after ShowWindow has ended, so it tells whether the player left the ladder by its
    // play button.
    co_return screen->PlayClicked;
}

Task<> WinstreakModel::ShowWindow(std::shared_ptr<Core::UI::WindowModel> model) {
    auto self = std::dynamic_pointer_cast<WinstreakModel>(shared_from_this());
    // Windows may overlap (the welcome window hides while the ladder opens): the flag stays
    // set until the last of them has hidden.
    ++self->_openWindows;
    self->SetMutex(self->Mutex() | ContentMutex::UI);
    try {
        Lifecycle lifecycle;
        // A presenter, when set, takes the place of the window manager.
        if (self->_presenter)
            lifecycle = self->_presenter(model);
        else if (self->_services.windows)
            lifecycle = ShowThrough(*self->_services.windows, model);
        if (lifecycle)
            co_await lifecycle->HideCompletion();
        else
            Engine::Log::Warning(fmt::format("[Winstreak] {0} shows no window {1}", self->ID(),
                                             model ? model->ViewAddress() : std::string()));
    } catch (const Engine::Tasks::OperationCanceledException&) {
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[Winstreak] {0} window failure: {1}", self->ID(), error.what()));
    }
    // Cancellation and standard exceptions are caught above, so the count still goes down and the
    // UI flag is not left set by a window that failed.
    if (--self->_openWindows == 0) self->SetMutex(self->Mutex() & ~ContentMutex::UI);
}

WinstreakModel::Lifecycle WinstreakModel::ClaimReward(int checkpoint) {
    const auto* checkpoints = Checkpoints();
    const auto& record = Record();
    // Only a checkpoint the player has reached and not yet been paid for.
    const int reached = std::max(record->CurrentCheckpoint(), record->MaxCheckpoint());
    // With 2 collected and 4 reached, indexes 2 and 3 pass; any other returns null and pays
    // nothing.
    if (!checkpoints || checkpoint < record->CollectedCheckpoints() || checkpoint >= reached ||
        checkpoint >= CheckpointCount())
        return nullptr;
    // Index 2 is stored as a count of 3, before the reward is handed over, so a second call for
    // the same checkpoint is turned away. Lower checkpoints count as collected too, hence claims
    // must go upwards in order.
    record->SetLastCheckpoint(checkpoint + 1);
    record->SetCollectedCheckpoints(checkpoint + 1);
    // The same payload goes into the reward and its analytics event, so the two can be matched.
    const auto payload = Core::Common::PayloadGenerator::Generate();
    const auto& configured = (*checkpoints)[checkpoint].Rewards();
    auto reward = std::make_shared<Core::Rewards::RewardModel>(
        Core::Interface::Items::TransactionType::Game, payload,
        configured ? configured : std::make_shared<Core::Rewards::Reward>(), RewardSource,
        std::make_shared<Core::Items::TransactionContext>());
    auto screen = std::make_shared<Core::Rewards::RewardScreenModel>(reward->Rewards());
    screen->Header = std::string(CheckpointHeader);
    screen->Footer = std::string(CheckpointFooter);
    Lifecycle lifecycle = _services.rewards ? _services.rewards->StoreAndApply(reward, screen) : nullptr;
    Track("winstreak_milestone_reward", 0, payload);
    Dispatch(WinstreakEvent::REWARD_CLAIMED);
    // Claiming the last checkpoint takes the widget down at once, without waiting for the campaign
    // to end.
    if (record->LastCheckpoint() >= CheckpointCount()) CompleteInternal();
    return lifecycle;
}

void WinstreakModel::CompleteInternal() {
    if (_services.dispatcher)
        _services.dispatcher->Dispatch(WidgetProviderEvent(WidgetProviderEvent::UNREGISTERED, _widget));
}

void WinstreakModel::OnComplete(ContentStatus) {
    if (auto profile = Profile())
        profile->SetBestResult(std::max(profile->BestResult(), Record()->BestResult()));
    CompleteInternal();
    ExecuteResult().Forget();
}

Task<> WinstreakModel::ExecuteResult() {
    auto self = std::dynamic_pointer_cast<WinstreakModel>(shared_from_this());
    // The Reward flag covers the whole payout, including the wait for the queued action.
    self->SetMutex(self->Mutex() | ContentMutex::Reward);
    try {
        if (auto reward = self->CalculateUnclaimedReward()) {
            // Stored before anything shows, in the frame the record is completed: a kill from
            // here on finds the reward with the reward manager, and the campaign is not run again.
            if (self->_services.rewards) self->_services.rewards->Store(reward);
            auto action = std::make_shared<WinstreakResultQueueAction>(reward);
            // Without a queue the reward has been stored but no result action is run.
            if (self->_services.queue) {
                self->_services.queue->Enqueue(ResultPriority, action);
                co_await action->Completion();
            }
        }
    } catch (const Engine::Tasks::OperationCanceledException&) {
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[Winstreak] {0} result failure: {1}", self->ID(), error.what()));
    }
    // Also reached after a cancelled or failed payout, so the flag does not stay set.
    self->SetMutex(self->Mutex() & ~ContentMutex::Reward);
}

std::shared_ptr<Core::Rewards::RewardModel> WinstreakModel::CalculateUnclaimedReward() {
    const auto& record = Record();
    if (!record->Started() || !IsUnlocked()) return nullptr;
    const auto* distribution = Distribution();
    const std::int64_t till = distribution ? distribution->MainTill() : 0;
    // Once the keeping period is over the rewards lapse: the last checkpoint is moved up to the
    // current one, so none counts as unclaimed.
    if (Game::ExportedContent::ContentRecord::Now() - till > Config().StoreResultsDuration()) {
        record->SetLastCheckpoint(record->CurrentCheckpoint());
        return nullptr;
    }
    // Every checkpoint reached and not yet paid, once: claims count through the collected
    // checkpoints, and a fall without kept checkpoints still leaves the maximum reached.
    const int from = std::max(record->LastCheckpoint(), record->CollectedCheckpoints());
    const int reached = _saveOnCheckpoints ? record->CurrentCheckpoint() : record->MaxCheckpoint();
    const int till_ = std::min(reached, CheckpointCount());
    std::vector<std::pair<std::string, std::shared_ptr<Core::Rewards::Reward>>> rewards;
    // With 1 already collected and 3 reached, indexes 1 and 2 are paid, each with its own payload
    // and analytics event.
    for (int index = std::max(from, 0); index < till_; ++index) {
        const auto payload = Core::Common::PayloadGenerator::Generate();
        const auto& configured = (*Checkpoints())[index].Rewards();
        rewards.emplace_back(payload, configured ? configured : std::make_shared<Core::Rewards::Reward>());
        Track("winstreak_milestone_reward", 0, payload);
    }
    if (rewards.empty()) return nullptr;
    // Marked as soon as the list is made, so a second call finds nothing between the collected
    // count and the reached one and returns null.
    record->SetCollectedCheckpoints(till_);
    auto model = std::make_shared<Core::Rewards::RewardModel>(Core::Interface::Items::TransactionType::Game,
                                                              rewards, RewardSource);
    model->SetHeader(Config().RewardScreenHeader());
    model->SetNotice(Config().RewardScreenDescription());
    model->SetFooter(Config().RewardScreenFooter());
    return model;
}

void WinstreakModel::OnGameStateChanged(const Core::Interface::GameState::StateType& state) {
    // Reacts only to the configured state, and no longer once the event is completed.
    if (state.Name() != Config().ResultState() || IsEventCompleted()) return;
    if (_services.dispatcher)
        _services.dispatcher->Dispatch(WidgetProviderEvent(
            WidgetProviderEvent::REGISTERED, std::dynamic_pointer_cast<WinstreakModel>(shared_from_this())));
    TryIntroduce();
}

void WinstreakModel::TryIntroduce() {
    // A campaign still locked is not introduced now; the next entry into the result state tries
    // again.
    if (Record()->Introduced() || !IsUnlocked() || !_services.queue) return;
    _services.queue->Enqueue(StartPriority,
                             std::make_shared<WinstreakStartQueueAction>(
                                 std::dynamic_pointer_cast<WinstreakModel>(shared_from_this())));
}

std::shared_ptr<Core::Interface::UI::IUIModuleInjection> WinstreakModel::GetWidget() {
    if (IsEventCompleted() || IsExpired()) return nullptr;
    // Built on the first request and then reused, so CompleteInternal unregisters the same object
    // that was handed out.
    if (!_widget)
        _widget = std::make_shared<WinStreakWidgetModel>(
            std::dynamic_pointer_cast<WinstreakModel>(shared_from_this()), Config().Widget(),
            Config().WidgetRoot());
    return _widget;
}

void WinstreakModel::OnDispose() {
    Base::OnDispose();
    // Only a completed event loses its record; an unfinished one keeps its progress for the next
    // session.
    if (IsEventCompleted()) TypedRecord()->Clear();
    // The manager may already hold another campaign's model, which must stay in place.
    if (auto manager = Manager(); manager && manager->WinstreakModel().get() == this)
        manager->SetWinstreakModel(nullptr);
}

void WinstreakModel::Dispatch(const char* type) const {
    if (_services.dispatcher) _services.dispatcher->Dispatch(WinstreakEvent(type));
}

// The score is the change in wins, 1 for a win or the number lost on a reset. The rest is read
// from the record at the moment of the call, so where a caller places it decides whether the event
// shows the state before or after a step.
void WinstreakModel::Track(const std::string& event, int score, std::optional<std::string> payload,
                           std::optional<std::string> source) const {
    if (!_services.analytics) return;
    const auto& record = Record();
    Core::Common::Properties properties;
    properties.Add("campaign", ID());
    properties.Add("milestone", record->CurrentCheckpoint());
    properties.Add("score", record->CurrentStreak());
    properties.Add("score_total", CalculateCurrentPosition());
    properties.Add("score_delta", score);
    properties.Add("unclaimed", GetUnclaimedRewardCount());
    properties.Add("countdown", Countdown());
    // Payload and source are added only when given, so other events lack these keys altogether.
    if (payload) properties.Add("payload", *payload);
    if (source) properties.Add("source", *source);
    _services.analytics->LogEvent(event, properties);
}

}  // namespace Game::Winstreak
