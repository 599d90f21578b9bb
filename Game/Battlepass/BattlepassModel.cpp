/*
 * Runs one pass from Unknown through Active and Result to Fulfill, keeping the status in the
 * record so that a restart can resume it. Initialize picks the segment and rebuilds a pass already
 * under way; Activate, Complete and Conclude move it on and release those waiting for the phase.
 * The score is an item amount, from which level, cell status and claims are derived. The
 * coroutines hold a shared pointer to the model while they wait, and Dispose tears everything down
 * once no content mutex is held.
 */
#include "Game/Battlepass/BattlepassModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "Core/Common/Base/PayloadGenerator.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/Content/ContentMutex.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemEvent.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardModel.h"
#include "Core/UI/Injection/UIModuleInjection.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Game/Battlepass/BattlepassDisplayAction.h"
#include "Game/Battlepass/BattlepassEvent.h"
#include "Game/Battlepass/BattlepassItemProvider.h"
#include "Game/Battlepass/BattlepassResultAction.h"
#include "Game/Battlepass/BattlepassTracker.h"
#include "Game/Interface/Bank/BankEvent.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Score/IScoreStrategy.h"
#include "Game/Score/ScoreFactory.h"

namespace Game::Battlepass {

namespace {

using Core::Interface::Content::ContentMutex;
using Core::Interface::Items::TransactionType;

constexpr const char* Source = "battlepass";

const char* StatusName(BattlepassStatus status) {
    switch (status) {
        case BattlepassStatus::Unknown:
            return "Unknown";
        case BattlepassStatus::Active:
            return "Active";
        case BattlepassStatus::Result:
            return "Result";
        case BattlepassStatus::Fulfill:
            return "Fulfill";
    }
    return "Unknown";
}

// An ad wins over the line's requirement: an ad reward on a paid line counts as Advt, not Paid.
TransactionType TypeOf(const BattlepassRewardItemModel& cell) {
    if (cell.Item() && cell.Item()->Ads()) return TransactionType::Advt;
    return cell.Line() && cell.Line()->Requirement() ? TransactionType::Paid : TransactionType::Free;
}

}  // namespace

// Cells refer weakly to their pass. One that outlives it, in a view for example, reports
// NotReached and can't be claimed.
BattlepassRewardItemStatus BattlepassRewardItemModel::GetStatus() const {
    auto owner = _owner.lock();
    return owner ? owner->GetStatus(*this) : BattlepassRewardItemStatus::NotReached;
}

bool BattlepassRewardItemModel::Claim() const {
    auto owner = _owner.lock();
    return owner && owner->Claim(*this);
}

std::string BattlepassRewardItemModel::GetAdPlacementId() const {
    auto owner = _owner.lock();
    return owner && owner->Config() ? owner->Config()->Balance().AdPlacementId() : std::string();
}

BattlepassModel::BattlepassModel(std::shared_ptr<BattlepassConfig> config,
                                 std::shared_ptr<BattlepassRecord> record,
                                 std::shared_ptr<BattlepassParams> params)
    : _config(std::move(config)),
      _record(std::move(record)),
      _params(params ? params : BattlepassParams::DEFAULT()),
      _cancellation(std::make_shared<Engine::Tasks::CancellationTokenSource>()) {
    // Built from the members, not the parameters: config and record have been moved from by now,
    // and params may have been null.
    _timer = BattlepassTimers::Make(_config, _record, _params);
    // Every wait on a phase ends with the pass's cancellation. The sources live as long as the
    // model, and the callback goes with the source.
    auto* activation = &_activation;
    auto* completion = &_completion;
    auto* conclusion = &_conclusion;
    _cancellation->Token().Register([activation, completion, conclusion] {
        activation->TrySetCanceled();
        completion->TrySetCanceled();
        conclusion->TrySetCanceled();
    });
}

BattlepassModel::~BattlepassModel() {
    if (_cancellation) _cancellation->Dispose();
}

// Any service may be missing, so each use below checks for null. The fallbacks differ: without a
// checker Initialize accepts the first segment, while StatusAt locks the cells of a line with a
// requirement.
void BattlepassModel::Inject(Engine::Container::Injector& injector) {
    Services services;
    services.Profile = injector.TryGet<Core::Interface::Profile::IProfileManager>();
    services.Dispatcher = injector.TryGet<Core::Events::EventDispatcher>();
    services.Tracker = injector.TryGet<BattlepassTracker>();
    services.Checker = injector.TryGet<Core::Requirements::RequirementChecker>();
    services.Queue = injector.TryGet<Core::Interface::ActionQueue::IActionQueue>();
    services.Offers = injector.TryGet<Game::Offers::OfferManager>();
    services.Rewards = injector.TryGet<Core::Rewards::RewardManager>();
    services.Items = injector.TryGet<Core::Items::ItemManager>();
    services.Scores = injector.TryGet<Game::Score::ScoreFactory>();
    services.Windows = injector.TryGet<Core::UI::WindowManager>();
    Set(std::move(services));
}

void BattlepassModel::DeclareHandlers(Core::Events::HandlerTable<BattlepassModel>& t) {
    t.On(Core::Items::ItemEvent::CHANGED, &BattlepassModel::OnItemChanged)
        .On(Core::Items::TransactionEvent::COMPLETE, &BattlepassModel::OnTransactionComplete);
}

// Empty once Dispose has dropped the timer, so whatever is looked up by this id has to be released
// before that.
std::string BattlepassModel::ID() const {
    return _timer ? _timer->ID() : std::string();
}

std::int64_t BattlepassModel::Duration() const {
    return _timer ? _timer->Duration() : 0;
}

std::int64_t BattlepassModel::Countdown() const {
    return _timer ? _timer->Countdown() : 0;
}

bool BattlepassModel::IsExpired() const {
    return _timer && _timer->IsExpired();
}

std::shared_ptr<BattlepassSegment> BattlepassModel::Segment() const {
    return _config ? _config->Balance().GetSegment(_record->SegmentGUID()) : nullptr;
}

std::string BattlepassModel::SegmentID() const {
    auto segment = Segment();
    return segment ? segment->ID() : "Unknown";
}

// The first score config alone decides which item drives levels and progress; further configs
// still get their strategies.
Core::Interface::Items::ItemReference BattlepassModel::ScoreItem() const {
    const auto& configs = _config->Balance().ScoreConfigs();
    return !configs.empty() && configs.front() ? configs.front()->ScoreReference()
                                               : Core::Interface::Items::ItemReference();
}

int BattlepassModel::Mutex() const {
    return _timer ? _timer->Mutex() : ContentMutex::None;
}

void BattlepassModel::SetMutex(int value) {
    if (_timer) _timer->SetMutex(value);
}

std::int64_t BattlepassModel::GetTimestamp(BattlepassStatus status) const {
    return _timer ? _timer->GetTimestamp(status) : 0;
}

Engine::Tasks::CancellationToken BattlepassModel::CancellationToken() const {
    return _cancellation ? _cancellation->Token() : Engine::Tasks::CancellationToken();
}

// Must succeed before the pass is activated, as grid, offer and levels all come from the segment.
// A stored segment that the config still resolves is kept, even if its requirements no longer
// hold; otherwise the first one in config order that passes is stored, so later starts stay with
// it.
bool BattlepassModel::Initialize() {
    if (!Segment()) {
        std::shared_ptr<BattlepassSegment> chosen;
        for (const auto& segment : _config->Balance().Segmentation()) {
            if (!segment) continue;
            if (!_services.Checker || _services.Checker->Check(segment->Requirements())) {
                chosen = segment;
                break;
            }
        }
        if (!chosen) {
            Engine::Log::Error("[Battlepass] " + ID() + " - Initialize - segment NOT determined!");
            return false;
        }
        _record->SetSegmentGUID(chosen->GUID());
    }
    // A pass already under way needs its cells, strategies and offer again after a restart. One
    // still Unknown gets them in Activate.
    if (Status() > BattlepassStatus::Unknown) {
        BuildGrid();
        MakeStrategies();
        StartOffer();
        // A pass stopped between Result and Fulfill is taken straight to its conclusion, without
        // another grant.
        if (Status() == BattlepassStatus::Result) RunRestoredResult().Forget();
    }
    Engine::Log::Info(fmt::format("[Battlepass] {} - Initialize with status: {}, segment: {} ({})", ID(),
                                  StatusName(Status()), SegmentID(), _record->SegmentGUID()));
    OnInitialize();
    return true;
}

// Also called for a pass restored as Active. Then step is false: timestamp and status stay as they
// were and OnActivate is skipped, but the activation wait is still released.
void BattlepassModel::Activate() {
    const bool step = Status() < BattlepassStatus::Active;
    if (step) {
        Engine::Log::Info("[Battlepass] " + ID() + " - Activate");
        _record->SetActivateTimestamp(GetTimestamp(BattlepassStatus::Active));
        _record->SetStatus(BattlepassStatus::Active);
        BuildGrid();
        MakeStrategies();
        StartOffer();
    }
    // The step is passed along because the status is already Active by now and can no longer tell
    // a new activation from a restored one. StartOffer must have run before, here or in
    // Initialize, or the wait in RunActivation would not end.
    RunActivation(step).Forget();
}

Engine::Tasks::Task<> BattlepassModel::RunActivation(bool activated) {
    auto self = shared_from_this();
    try {
        co_await Engine::Tasks::WithCancellation(_offerInitialized.Task(), CancellationToken());
    } catch (const Engine::Tasks::OperationCanceledException&) {
        co_return;
    }
    // OnActivate runs ahead of the release, so those waiting on the activation find its work done.
    if (activated) OnActivate();
    _activation.TrySetResult();
}

void BattlepassModel::Complete() {
    // A handler of the events it sends may drop the last other reference.
    auto self = shared_from_this();
    // Includes Unknown, so a pass whose time ran out before it was ever activated can be completed
    // too. The comparison relies on the enum's order.
    if (Status() <= BattlepassStatus::Active) {
        Engine::Log::Info("[Battlepass] " + ID() + " - Complete");
        _record->SetCompleteTimestamp(GetTimestamp(BattlepassStatus::Result));
        _record->SetStatus(BattlepassStatus::Result);
        OnComplete();
        CompleteOffer();
        // A pass that never ran has no activation to wait for.
        if (!_record->IsActivated()) _activation.TrySetResult();
        // Keeps the result sequence, and with it the grant, to a single run for this model.
        if (!_resultStarted) {
            _resultStarted = true;
            ExecuteResult().Forget();
        }
    }
    // Released even if the status was already past this step, so a wait on a restored pass doesn't
    // hang. It marks the change of status; the grant's windows may still be open, and their end is
    // marked by _conclusion.
    _completion.TrySetResult();
}

// Reached from the end of ExecuteResult and from RunRestoredResult. A repeated call leaves the
// record alone and finds the conclusion already set.
void BattlepassModel::Conclude() {
    auto self = shared_from_this();
    if (Status() <= BattlepassStatus::Result) {
        Engine::Log::Info("[Battlepass] " + ID() + " - Conclude");
        _record->SetConcludeTimestamp(GetTimestamp(BattlepassStatus::Fulfill));
        _record->SetStatus(BattlepassStatus::Fulfill);
        OnConclude();
    }
    _conclusion.TrySetResult();
}

// Ends the waits without tearing anything down; that is left to Dispose.
void BattlepassModel::Destroy() {
    if (_cancellation) _cancellation->Cancel();
}

Engine::Tasks::Task<> BattlepassModel::Dispose() {
    auto self = shared_from_this();
    // Holds the teardown back, frame by frame, while someone has a mutex bit set, such as
    // ExecuteResult during the reward. If the pass is cancelled in that time, the wait ends with
    // an exception and nothing below is run.
    while (_timer && _timer->Mutex() != ContentMutex::None) {
        if (!_cancellation || _cancellation->IsCancellationRequested())
            throw Engine::Tasks::OperationCanceledException();
        co_await Engine::Tasks::NextFrame();
    }
    Engine::Log::Info("[Battlepass] " + ID() + " - Dispose!");
    // Has to come before the timer is reset, because the offer is unregistered under ID(), which
    // the timer supplies.
    DisposeOffer();
    ForgetMainScreen();
    _activation.TrySetCanceled();
    _completion.TrySetCanceled();
    _conclusion.TrySetCanceled();
    if (_cancellation) {
        _cancellation->Cancel();
        _cancellation->Dispose();
    }
    _timer.reset();
    for (const auto& strategy : _strategies) {
        if (strategy) strategy->Dispose();
    }
    _strategies.clear();
    // The item manager gives up the provider before the model does; otherwise the run's items
    // would stay registered after the pass is gone.
    if (_itemProvider && _services.Items) _services.Items->Unregister(_itemProvider);
    _itemProvider.reset();
    OnDispose();
    _disposed = true;
}

void BattlepassModel::DisposeOffer() {
    // Releases activations and results still waiting for the offer; they take the cancelled path.
    _offerInitialized.TrySetCanceled();
    if (_services.Offers) _services.Offers->Unregister(ID());
}

// Initialize and Activate can both get here, and the flag lets the first one through.
// ExecuteResult reads it too, to know whether there is a registration to wait for.
void BattlepassModel::StartOffer() {
    if (_offerStarted) return;
    _offerStarted = true;
    RunOffer().Forget();
}

Engine::Tasks::Task<> BattlepassModel::RunOffer() {
    auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        co_await RegisterOffer();
    } catch (...) {
        failure = std::current_exception();
    }
    // Set whether registration succeeded, was refused or threw, so a broken offer can't hold up
    // the activation. The failure is rethrown afterwards for the task itself to report.
    _offerInitialized.TrySetResult();
    if (failure) std::rethrow_exception(failure);
}

Engine::Tasks::Task<bool> BattlepassModel::RegisterOffer() {
    auto self = shared_from_this();
    auto segment = Segment();
    // No offer manager or no segment config is an ordinary case: the pass runs without an offer.
    if (!_services.Offers || !segment || !segment->Config()) co_return false;
    co_return co_await _services.Offers->Register(ID(), segment->Config()->OfferConfig(),
                                                  Params() ? Params()->OfferParams() : nullptr);
}

void BattlepassModel::CompleteOffer() {
    if (!_services.Offers) return;
    if (auto offer = _services.Offers->TryGet(ID())) {
        offer->Fulfill(Game::Offers::OfferStatus::Timeout, "Complete");
        _services.Offers->Unregister(ID());
    }
}

Engine::Tasks::Task<> BattlepassModel::RunRestoredResult() {
    auto self = shared_from_this();
    try {
        // Conclude waits until the offer's registration has finished, so the pass doesn't end in
        // the middle of it. A cancelled pass is left in Result for the next start.
        co_await Engine::Tasks::WithCancellation(_offerInitialized.Task(), CancellationToken());
    } catch (const Engine::Tasks::OperationCanceledException&) {
        co_return;
    }
    Conclude();
}

void BattlepassModel::BuildGrid() {
    if (_gridBuilt) return;
    // Set before the checks below, so a segment without a config leaves an empty grid that isn't
    // tried again.
    _gridBuilt = true;
    auto segment = Segment();
    if (!segment || !segment->Config()) return;
    const auto& config = *segment->Config();
    const auto& levels = config.Levels();
    // Weak, because the model owns the cells: a strong reference back would keep both alive
    // forever.
    std::weak_ptr<BattlepassModel> owner = weak_from_this();
    for (std::size_t i = 0; i < config.Lines().size(); ++i) {
        const auto& line = config.Lines()[i];
        if (!line) continue;
        // A line longer than the list of thresholds is cut to it. With 10 thresholds and 12
        // entries on a line, the last two get no cell, as there is no score to reach for them.
        for (std::size_t j = 0; j < line->Levels().size() && j < levels.size(); ++j) {
            const auto& level = line->Levels()[j];
            if (!level) continue;
            for (std::size_t k = 0; k < level->Rewards().size(); ++k) {
                const auto& item = level->Rewards()[k];
                // Lookup is by the address of the reward config, so an object used in two places
                // gets one cell, at the first.
                if (!item || _byItem.count(item.get())) continue;
                // The id is line, level and reward index, from zero: the first reward on the third
                // level of the second line is "1_2_0". Claims are stored in the record under this
                // id, so moving entries in a live config would attach them to other rewards. Null
                // entries are skipped but keep their index.
                auto cell = std::make_shared<BattlepassRewardItemModel>(fmt::format("{}_{}_{}", i, j, k),
                                                                        levels[j], item, line, level, owner);
                _cells.push_back(cell);
                _byItem[item.get()] = cell;
            }
        }
    }
}

void BattlepassModel::MakeStrategies() {
    // The provider doubles as the mark that this has been done, which makes a second call
    // harmless.
    if (_itemProvider) return;
    _itemProvider = std::make_shared<BattlepassItemProvider>(_config, _record);
    if (_services.Items) _services.Items->Register(_itemProvider);
    if (!_services.Scores) return;
    for (const auto& config : _config->Balance().ScoreConfigs()) {
        if (!config) continue;
        // The try is inside the loop, so a config that can't be turned into a strategy costs that
        // one and the rest are still made.
        try {
            auto record = _record->ScoreProfile()->Fetch(config->ID(), config->RecordType());
            if (auto strategy = _services.Scores->Create(config, record))
                _strategies.push_back(std::move(strategy));
        } catch (const std::exception& error) {
            Engine::Log::Warning("[Battlepass] " + ID() + " - score strategy refused: " + error.what());
        }
    }
}

// Drops the references without closing a window; Hide is the one that closes it.
void BattlepassModel::ForgetMainScreen() {
    _mainScreen.reset();
    _mainScreenModel.reset();
}

void BattlepassModel::Display() {
    if (_services.Queue)
        _services.Queue->Enqueue(BattlepassActionPriorities::BattlepassDisplay,
                                 std::make_shared<BattlepassDisplayAction>(shared_from_this(), "auto"));
    // Called when the action is queued, not when the screen is up, and also if there is no queue.
    OnDisplayed();
}

BattlepassModel::LifecyclePtr BattlepassModel::Show(const std::string& source) {
    // While a screen is up a further call returns it, and the new source is ignored.
    if (_mainScreen) return _mainScreen;
    if (!_services.Windows || !_config->Visual()) return nullptr;
    auto model =
        std::make_shared<BattlepassScreenModel>(_config->Visual()->Main(), shared_from_this(), source);
    // Set ahead of the call, so code run while the window opens can already find the screen's
    // model. It is taken back below if no screen results.
    _mainScreenModel = model;
    _mainScreen = _services.Windows->Show(model);
    // The screen's model holds the pass: kept only while its screen is up.
    if (_mainScreen)
        Observe(_mainScreen, model).Forget();
    else
        _mainScreenModel.reset();
    return _mainScreen;
}

Engine::Tasks::Task<> BattlepassModel::Observe(LifecyclePtr screen,
                                               std::shared_ptr<BattlepassScreenModel> model) {
    auto self = shared_from_this();
    const auto token = CancellationToken();
    try {
        co_await Engine::Tasks::WithCancellation(screen->ShowCompletion(), token);
        // Written on showing and again on hiding, so the record ends with the last moment the
        // player had the screen open.
        _record->SetDisplayTimestamp(BattlepassTimer::Now());
        if (_services.Tracker) _services.Tracker->Track("battlepass_show", *this, model->Source());
        co_await Engine::Tasks::WithCancellation(screen->HideCompletion(), token);
        _record->SetDisplayTimestamp(BattlepassTimer::Now());
        if (_services.Tracker) _services.Tracker->Track("battlepass_hide", *this, model->Source());
    } catch (const Engine::Tasks::OperationCanceledException&) {
    }
    // Hide followed by Show may have put a new screen in place before this one finished. Comparing
    // first keeps the end of the old screen from clearing the new one.
    if (_mainScreen == screen) _mainScreen.reset();
    if (_mainScreenModel == model) _mainScreenModel.reset();
}

BattlepassModel::LifecyclePtr BattlepassModel::Hide() {
    // The member is emptied before the window manager is called, so a Show made during the closing
    // opens a new screen instead of returning this one.
    auto screen = std::move(_mainScreen);
    _mainScreen.reset();
    _mainScreenModel.reset();
    if (screen && _services.Windows) {
        if (auto window = std::dynamic_pointer_cast<Core::UI::WindowModel>(screen))
            _services.Windows->Hide(window);
    }
    return screen;
}

BattlepassModel::LifecyclePtr BattlepassModel::ShowOffer(const std::string& source) {
    if (!_services.Offers) return nullptr;
    auto offer = _services.Offers->TryGet(ID());
    if (!offer) return nullptr;
    _offerWindow = offer->Display(source);
    return _offerWindow;
}

BattlepassModel::LifecyclePtr BattlepassModel::HideOffer() {
    auto window = std::move(_offerWindow);
    _offerWindow.reset();
    // With no offer window open, the bank isn't told to refresh either.
    if (!window) return nullptr;
    if (_services.Windows) {
        if (auto model = std::dynamic_pointer_cast<Core::UI::WindowModel>(window))
            _services.Windows->Hide(model);
    }
    if (_services.Dispatcher)
        _services.Dispatcher->Dispatch(
            Game::Interface::Bank::BankEvent(Game::Interface::Bank::BankEvent::REFRESH));
    return window;
}

const std::vector<std::int32_t>& BattlepassModel::Levels() const {
    // Gives the returned reference something lasting to point to when there is no segment.
    static const std::vector<std::int32_t> none;
    auto segment = Segment();
    return segment && segment->Config() ? segment->Config()->Levels() : none;
}

int BattlepassModel::Amount() const {
    if (!_services.Items) return 0;
    const auto item = ScoreItem();
    if (!_services.Items->IsRegistered(item)) return 0;
    auto pack = _services.Items->Get<Core::Items::ConsumablePack>(item);
    return pack ? pack->Amount() : 0;
}

// Holds the amount between 0 and the last threshold: with thresholds 0, 10, 30 an amount of 45
// counts as 30, and -5 as 0. Amount() itself stays unlimited.
int BattlepassModel::GetScore() const {
    const auto& levels = Levels();
    const int amount = std::max(Amount(), 0);
    return levels.empty() ? 0 : std::min(amount, levels.back());
}

// Thresholds are totals, and the result is level index, points into the level and the level's
// size. With 0, 10, 30 and a score of 12, the first threshold above is 30 at index 2, giving level
// 1 with 2 of 20. The search begins at the stored level, so thresholds before it aren't examined.
BattlepassProgress BattlepassModel::GetProgress(int score) const {
    const auto& levels = Levels();
    if (levels.empty()) return {};
    const std::size_t count = levels.size();
    // A stored level past the list counts as its end.
    const std::size_t start =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(_record->Level(), 0)), count);
    for (std::size_t i = start; i < count; ++i) {
        if (levels[i] <= score) continue;
        if (i == 0) return {0, 0, levels[0]};
        return {static_cast<int>(i) - 1, score - levels[i - 1], levels[i] - levels[i - 1]};
    }
    // With every threshold reached, Level is the count itself, one past the last index, and the
    // last span is shown as full: 0, 10, 30 at a score of 30 gives level 3 with 20 of 20. A single
    // threshold has no span and gives 0 of 0.
    const int span = count >= 2 ? levels[count - 1] - levels[count - 2] : 0;
    return {static_cast<int>(count), span, span};
}

// The same calculation as GetProgress without the stored level, so it depends on its arguments
// alone.
BattlepassProgress BattlepassModel::ProgressOn(const std::vector<std::int32_t>& levels, int score) {
    const std::size_t count = levels.size();
    if (count == 0) return {};
    for (std::size_t i = 0; i < count; ++i) {
        if (levels[i] <= score) continue;
        if (i == 0) return {0, 0, levels[0]};
        return {static_cast<int>(i) - 1, score - levels[i - 1], levels[i] - levels[i - 1]};
    }
    const int span = count >= 2 ? levels[count - 1] - levels[count - 2] : 0;
    return {static_cast<int>(count), span, span};
}

int BattlepassModel::ShownLevel(int score) const {
    // With three levels, a position of 0 gives 2, while 3 would give 5 and is cut to 3.
    return std::min(PositionOf(score).Level + 2, static_cast<int>(Levels().size()));
}

void BattlepassModel::UpdateLevel() {
    const int level = GetCurrentProgress().Level;
    // Several score changes within one level lead to no write and no stage event. The level is
    // stored before tracking, so the tracker reads the new one.
    if (level == _record->Level()) return;
    _record->SetLevel(level);
    if (_services.Tracker) _services.Tracker->Track("battlepass_stage", *this);
}

BattlepassModel::CellPtr BattlepassModel::GetReward(const BattlepassRewardItemConfig* item) const {
    auto it = _byItem.find(item);
    return it == _byItem.end() ? nullptr : it->second;
}

BattlepassRewardItemStatus BattlepassModel::GetStatus(const BattlepassRewardItemModel& cell) const {
    return StatusAt(cell, GetScore());
}

BattlepassRewardItemStatus BattlepassModel::StatusAt(const BattlepassRewardItemModel& cell, int score) const {
    // The requirement is tested before score and claims, so a cell on a line whose requirement
    // fails reads Locked even if its score is reached or it was claimed earlier.
    if (const auto& line = cell.Line(); line && line->Requirement()) {
        if (!_services.Checker || !_services.Checker->Check(line->Requirement()))
            return BattlepassRewardItemStatus::Locked;
    }
    if (score < cell.Target()) return BattlepassRewardItemStatus::NotReached;
    return _record->IsClaimed(cell.ID()) ? BattlepassRewardItemStatus::Claimed
                                         : BattlepassRewardItemStatus::Available;
}

bool BattlepassModel::Claim(const BattlepassRewardItemModel& cell) {
    // A double tap, a late ad success or a tap after the end-of-season grant pays nothing.
    if (Status() != BattlepassStatus::Active || GetStatus(cell) != BattlepassRewardItemStatus::Available)
        return false;
    if (!_services.Rewards || !cell.Item() || !cell.Item()->Reward()) return false;
    // One payload goes to both the reward and its tracking event, so the two can be matched.
    const auto payload = Core::Common::PayloadGenerator::Generate();
    auto reward =
        std::make_shared<Core::Rewards::RewardModel>(TypeOf(cell), payload, cell.Item()->Reward(), Source);
    _services.Rewards->StoreAndApply(reward);
    if (_services.Tracker) _services.Tracker->TrackReward("battlepass_reward", *this, "user", cell, payload);
    // From here on StatusAt reports Claimed, which is what turns the next tap away.
    _record->AddClaimed(cell.ID());
    return true;
}

// Collects what the player earned but didn't take when the pass ends. Claim can't serve for this,
// as the status is already Result and it would refuse. Null means there is nothing to present.
std::shared_ptr<Core::Rewards::RewardModel> BattlepassModel::GrantUnclaimedRewards() {
    if (!_record->IsActivated() || !_services.Rewards) return nullptr;
    std::vector<std::pair<std::string, std::shared_ptr<Core::Rewards::Reward>>> rewards;
    for (const auto& cell : _cells) {
        // Ad rewards are left out: they are earned by watching the ad, not by the score alone.
        if (!cell->Item() || cell->Item()->Ads() || !cell->Item()->Reward()) continue;
        if (GetStatus(*cell) != BattlepassRewardItemStatus::Available) continue;
        auto payload = Core::Common::PayloadGenerator::Generate();
        if (_services.Tracker)
            _services.Tracker->TrackReward("battlepass_reward", *this, "auto", *cell, payload);
        rewards.emplace_back(std::move(payload), cell->Item()->Reward());
    }
    if (rewards.empty()) return nullptr;
    auto model = std::make_shared<Core::Rewards::RewardModel>(TransactionType::Game, rewards, Source);
    if (const auto& visual = _config->Visual()) {
        model->SetHeader(visual->RewardScreenHeader());
        model->SetNotice(visual->RewardScreenDescription());
        model->SetFooter(visual->RewardScreenFooter());
    }
    // Stored but not applied, unlike in Claim; ExecuteResult hands the model on to the result
    // action.
    _services.Rewards->Store(model);
    return model;
}

int BattlepassModel::CalculateUnclaimedRewardsCount() const {
    // The score is read from the items once, not per cell.
    const int score = GetScore();
    return static_cast<int>(std::count_if(_cells.begin(), _cells.end(), [&](const CellPtr& cell) {
        return StatusAt(*cell, score) == BattlepassRewardItemStatus::Available;
    }));
}

// Counts up to and including targetLevel, an index from zero: 2 covers the first three levels. Ad
// rewards are counted as well, although the final grant skips them.
int BattlepassModel::CalculateUnclaimedRewardsCount(int targetLevel) const {
    auto segment = Segment();
    if (!segment || !segment->Config() || targetLevel < 0) return 0;
    const int score = GetScore();
    int count = 0;
    for (const auto& line : segment->Config()->Lines()) {
        if (!line) continue;
        const std::size_t levels =
            std::min<std::size_t>(line->Levels().size(), static_cast<std::size_t>(targetLevel) + 1);
        for (std::size_t j = 0; j < levels; ++j) {
            if (!line->Levels()[j]) continue;
            for (const auto& item : line->Levels()[j]->Rewards()) {
                auto cell = GetReward(item.get());
                if (cell && StatusAt(*cell, score) == BattlepassRewardItemStatus::Available) ++count;
            }
        }
    }
    return count;
}

Engine::Tasks::Task<> BattlepassModel::ExecuteResult() {
    auto self = shared_from_this();
    // Set before the first wait, so Dispose holds off until the rewards are dealt with.
    SetMutex(Mutex() | ContentMutex::Reward);
    const auto token = CancellationToken();
    try {
        // Granted ahead of any wait, so a cancellation further down can no longer lose the
        // rewards.
        auto reward = GrantUnclaimedRewards();
        // A pass completed before it ran never started its registration.
        if (_offerStarted) co_await Engine::Tasks::WithCancellation(_offerInitialized.Task(), token);
        HideOffer();
        Hide();
        if (reward && _services.Queue) {
            auto action = std::make_shared<BattlepassResultAction>(reward);
            _services.Queue->Enqueue(BattlepassActionPriorities::BattlepassResult, action);
            co_await Engine::Tasks::WithCancellation(action->Completion(), token);
        }
    } catch (const Engine::Tasks::OperationCanceledException&) {
    } catch (const std::exception& error) {
        Engine::Log::Error("[Battlepass] " + ID() + " - ExecuteResult: " + error.what());
    }
    // Clears this one bit and leaves those set by others. Cancelled and failed runs come through
    // here too, so the mutex is released and the pass concluded on every path.
    if (_timer) SetMutex(Mutex() & ~ContentMutex::Reward);
    Conclude();
}

int BattlepassModel::OnPointsChanged(int points) {
    if (!_services.Items) return GetScore();
    const auto item = ScoreItem();
    // The item system takes changes, not totals, so the difference is applied: going from 30
    // points to 50 sends 20, and back to 30 sends -20.
    auto transaction = std::make_shared<Core::Items::Transaction>(
        TransactionType::Game, std::make_shared<Core::Items::ConsumablePack>(item, points - Amount()),
        "admin");
    _services.Items->Apply(transaction);
    return GetScore();
}

int BattlepassModel::OnLevelChanged(int level) {
    const auto& levels = Levels();
    // Levels are counted from 1 here: level 3 sets the score to the threshold at index 2. Outside
    // the list nothing changes and the current level is returned.
    if (level - 1 < 0 || level - 1 >= static_cast<int>(levels.size())) return GetCurrentProgress().Level + 1;
    OnPointsChanged(levels[static_cast<std::size_t>(level - 1)]);
    return level;
}

void BattlepassModel::OnFinish5Sec() {
    if (!_services.Dispatcher) return;
    // Moves the game's clock to five seconds before the end: a shift of 100 with 3600 left becomes
    // 3695. The profile is captured by its own pointer, so the callback that saves the shift
    // doesn't need the model.
    const std::int64_t offset = Core::Common::TimeMachine::Timelapse() + Countdown() - 5;
    auto profile = _services.Profile;
    Core::Common::TimeMachine::ChangeTimelapse(offset, *_services.Dispatcher, [profile](std::int64_t value) {
        if (profile) profile->SetTimelapse(value);
    });
}

// Both checks read stored timestamps, so a pass restored as Active listens at once and one that
// was concluded counts as finished after a restart.
bool BattlepassModel::IsListenerActive() const {
    return !_disposed && _record->ActivateTimestamp() > 0;
}

bool BattlepassModel::IsListenerKilled() const {
    return _disposed || _record->ConcludeTimestamp() > 0;
}

std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> BattlepassModel::GetInjections(
    const std::string& context) {
    // Other hosts show the pass's view while it is Active; before and after that they get nothing.
    if (_disposed || !_config || Status() != BattlepassStatus::Active || !_config->Visual()) return {};
    std::shared_ptr<Core::UI::IInjectionData> data;
    if (!_config->Visual()->Injections().TryGet(context, data) || !data) return {};
    return {std::make_shared<Core::UI::UIModuleInjection>(
        Core::Common::AssetKey(data->View().Guid().value_or("")), context, ID(), data->Priority())};
}

void BattlepassModel::OnItemChanged(Core::Items::ItemEvent& event) {
    if (!event.Result() || !(event.Item() == ScoreItem())) return;
    // Sent before the level is updated, so a score event comes ahead of the stage event it may
    // cause.
    if (_services.Tracker) _services.Tracker->Track("battlepass_score", *this);
    UpdateLevel();
}

void BattlepassModel::OnTransactionComplete(Core::Items::TransactionEvent& event) {
    if (!event.Transaction()) return;
    const auto& passItems = _config->Balance().PassItems();
    for (const auto& pack : event.Transaction()->GetPacks()) {
        if (!pack || std::find(passItems.begin(), passItems.end(), pack->Reference()) == passItems.end())
            continue;
        const auto* permanent = dynamic_cast<const Core::Items::PermanentPack*>(pack.get());
        if (permanent &&
            Core::Interface::Items::HasFlags(permanent->Status(),
                                             Core::Interface::Items::PermanentStatus::Acquired) &&
            _services.Dispatcher)
            _services.Dispatcher->Dispatch(
                BattlepassEvent(BattlepassEvent::PASS_ACQUIRED, shared_from_this()));
        // The search stops at the first pass item, so a transaction with several of them announces
        // the purchase once at most.
        return;
    }
}

}  // namespace Game::Battlepass
