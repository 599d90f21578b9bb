/*
 * Runs one tournament from its first phase to its last on top of a config, a stored record and a
 * timer. Status, timestamps and the chosen segment live in the record, which is how a restored run
 * resumes where it stopped. Initialize checks the balance and settles the segment; Initiate,
 * Activate, Complete and Conclude then move the status forward and release the waits on their
 * phases. Score goes to the leaderboard, which is refreshed on time signals and after score
 * changes. Destroy only cancels, while Dispose takes down the window, leaderboard and strategies.
 * Injected services may be missing, so they are checked before use.
 */
#include "Game/Tournaments/TournamentModel.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "Core/Analytics/QAN.h"
#include "Core/Common/Base/Properties.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Events/TimeSignalEvent.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/UI/Injection/UIModuleInjection.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Leaderboards/ILeaderboardModel.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardModel.h"
#include "Game/Leaderboards/LeaderboardRecord.h"
#include "Game/Score/IScoreStrategy.h"
#include "Game/Score/ScoreFactory.h"
#include "Game/Tournaments/TournamentScreenModels.h"

namespace Game::Tournaments {

namespace {

// There is no default label, so a compiler can warn about an enumerator left out here. The last
// return covers a value outside the enumeration.
const char* StatusName(TournamentStatus status) {
    switch (status) {
        case TournamentStatus::Unknown:
            return "Unknown";
        case TournamentStatus::Initial:
            return "Initial";
        case TournamentStatus::Active:
            return "Active";
        case TournamentStatus::Result:
            return "Result";
        case TournamentStatus::Fulfill:
            return "Fulfill";
    }
    return "Unknown";
}

// A value outside the enumeration reads as Calm.
const char* BotTypeName(Game::Leaderboards::BotType type) {
    switch (type) {
        case Game::Leaderboards::BotType::Lazy:
            return "Lazy";
        case Game::Leaderboards::BotType::Calm:
            return "Calm";
        case Game::Leaderboards::BotType::Rush:
            return "Rush";
    }
    return "Calm";
}

}  // namespace

TournamentModel::TournamentModel(std::shared_ptr<TournamentConfig> config,
                                 std::shared_ptr<TournamentRecord> record,
                                 std::shared_ptr<TournamentParams> params)
    : _config(std::move(config)),
      _record(std::move(record)),
      _params(params ? params : TournamentParams::Default()),
      _cancellation(std::make_shared<Engine::Tasks::CancellationTokenSource>()) {
    // Built from the members, since the config and record parameters have already been moved from.
    _timer = MakeTimer(_config, _record, _params);
    // Every wait on a phase ends with the run's cancellation. The sources live as long as the
    // model, and the callback goes with the source.
    auto* initiation = &_initiation;
    auto* activation = &_activation;
    auto* completion = &_completion;
    auto* conclusion = &_conclusion;
    // TrySetCanceled leaves a finished source as it is, so a phase already passed keeps its result
    // and only the open waits end cancelled.
    _cancellation->Token().Register([initiation, activation, completion, conclusion] {
        initiation->TrySetCanceled();
        activation->TrySetCanceled();
        completion->TrySetCanceled();
        conclusion->TrySetCanceled();
    });
}

TournamentModel::~TournamentModel() {
    // Covers a model dropped without Dispose, which can't be called from here: shared_from_this
    // throws once the last owner is gone. After a full Dispose the leaderboard pointer is already
    // null.
    if (_cancellation) _cancellation->Dispose();
    if (_leaderboard) _leaderboard->Dispose();
}

void TournamentModel::Inject(Engine::Container::Injector& injector) {
    Services services;
    services.Dispatcher = injector.TryGet<Core::Events::EventDispatcher>();
    services.Checker = injector.TryGet<Core::Requirements::RequirementChecker>();
    services.Analytics = injector.TryGet<Core::Analytics::QAN>();
    services.Profile = injector.TryGet<Core::Interface::Profile::IProfileManager>();
    services.Leaderboards = injector.TryGet<Game::Leaderboards::LeaderboardFactory>();
    services.Items = injector.TryGet<Core::Items::ItemManager>();
    services.Scores = injector.TryGet<Game::Score::ScoreFactory>();
    services.Windows = injector.TryGet<Core::UI::WindowManager>();
    Set(std::move(services));
}

// A time signal only refreshes the leaderboard; a completed transaction may add score.
void TournamentModel::DeclareHandlers(Core::Events::HandlerTable<TournamentModel>& t) {
    t.On(Core::Events::TimeSignalEvent::TIMELAPSE, &TournamentModel::Refresh, 0)
        .On(Core::Items::TransactionEvent::COMPLETE, &TournamentModel::OnTransactionComplete, 10);
}

// Dispose drops the timer. From then on this method and the other timer readers below answer with
// empty, zero or false instead of failing.
std::string TournamentModel::ID() const {
    return _timer ? _timer->ID() : std::string();
}

std::optional<std::string> TournamentModel::LiveopsCampaign() const {
    return _timer ? _timer->Campaign() : std::nullopt;
}

// A liveops campaign is used as it stands. Otherwise GUID abc with record number 3 gives abc_3.
// The liveops campaign comes from the timer, so code that uses this value as a key must read it
// before Dispose.
std::string TournamentModel::Campaign() const {
    if (auto campaign = LiveopsCampaign()) return *campaign;
    // A catalog run keeps its own leaderboard, key and preload apart from the other runs'.
    return _config->Reference().Guid().value_or("") + "_" + std::to_string(_record->Number());
}

std::int64_t TournamentModel::Duration() const {
    return _timer ? _timer->Duration() : 0;
}

std::int64_t TournamentModel::Countdown() const {
    return _timer ? _timer->Countdown() : 0;
}

bool TournamentModel::IsExpired() const {
    return _timer && _timer->IsExpired();
}

bool TournamentModel::Mutex() const {
    return _timer && _timer->Mutex();
}

// While the flag is set Dispose waits, frame after frame, so whoever sets it has to clear it
// again. Without a timer the call does nothing.
void TournamentModel::SetMutex(bool value) {
    if (_timer) _timer->SetMutex(value);
}

std::int64_t TournamentModel::GetTimestamp(TournamentStatus status) const {
    return _timer ? _timer->GetTimestamp(status) : 0;
}

// Looks up the stored GUID in the current balance. Null means that none was chosen yet or that the
// balance no longer has it; Initialize picks a new segment in both cases.
std::shared_ptr<TournamentSegment> TournamentModel::Segment() const {
    const auto& guid = _record->SegmentGUID();
    if (!guid) return nullptr;
    for (const auto& segment : _config->Balance().Segmentation())
        if (segment && segment->GUID() == *guid) return segment;
    return nullptr;
}

std::string TournamentModel::SegmentID() const {
    auto segment = Segment();
    return segment ? segment->ID() : "Unknown";
}

Engine::Tasks::CancellationToken TournamentModel::CancellationToken() const {
    return _cancellation ? _cancellation->Token() : Engine::Tasks::CancellationToken();
}

std::string TournamentModel::Prefix() const {
    return "[Tournament] " + Campaign();
}

// Runs for new and restored records alike. False means that the run can't be played, and both
// refusals come before the record is changed.
bool TournamentModel::Initialize() {
    // A balance that gives no sound scores is refused before it plays.
    if (auto problem = _config->Balance().Problem(); !problem.empty()) {
        Engine::Log::Error(Prefix() + " - Initialize - balance refused: " + problem);
        return false;
    }
    // A segment that is still in the balance is kept, so the player stays in it even if its
    // requirements would no longer pass.
    if (!Segment()) {
        std::shared_ptr<TournamentSegment> chosen;
        // The first segment that passes wins, which makes the order of the list its priority: if
        // the first fails and the second and third pass, the second is taken. Without a checker
        // the first non-null one is taken.
        for (const auto& segment : _config->Balance().Segmentation()) {
            if (segment && (!_services.Checker || _services.Checker->Check(segment->Requirements()))) {
                chosen = segment;
                break;
            }
        }
        if (!chosen) {
            Engine::Log::Error(Prefix() + " - Initialize - segment NOT determined!");
            return false;
        }
        _record->SetSegmentGUID(chosen->GUID());
    }
    // A restored run rebuilds its strategies and leaderboard here, because Initiate skips those
    // steps once the status is past Unknown. A new run gets them from Initiate.
    if (Status() > TournamentStatus::Unknown) {
        MakeStrategies();
        InitializeLeaderboard().Forget();
    }
    Engine::Log::Info(fmt::format("[Tournament] {} - Initialize with status: {}, segment: {} ({})",
                                  Campaign(), StatusName(Status()), SegmentID(),
                                  _record->SegmentGUID().value_or("")));
    OnInitialize();
    return true;
}

// The first transition, and the one that sets up scoring. Timestamp and status are written before
// the strategies and the hook, so both already see an initiated run.
void TournamentModel::Initiate() {
    if (Status() < TournamentStatus::Initial) {
        Engine::Log::Info(Prefix() + " - Initiate");
        _record->SetInitiateTimestamp(GetTimestamp(TournamentStatus::Initial));
        _record->SetStatus(TournamentStatus::Initial);
        MakeStrategies();
        OnInitiate();
        // Sent before the leaderboard is started, so it normally carries no leaderboard fields.
        // The similarly named tournament_initiated follows from InitializeLeaderboard once the
        // board is ready.
        Track("tournament_initiate", 0, std::nullopt, std::nullopt);
        InitializeLeaderboard().Forget();
    }
    // Outside the status check, as in the other transitions: a repeated call changes nothing in
    // the record but still releases the wait.
    _initiation.TrySetResult();
}

// Call it after Initiate. The check also lets an Unknown status through, but strategies and
// leaderboard are not made here.
void TournamentModel::Activate() {
    if (Status() <= TournamentStatus::Initial) {
        Engine::Log::Info(Prefix() + " - Activate");
        _record->SetActivateTimestamp(GetTimestamp(TournamentStatus::Active));
        _record->SetStatus(TournamentStatus::Active);
        OnActivate();
        Track("tournament_activate", 0, std::nullopt, std::nullopt);
    }
    _activation.TrySetResult();
}

// Accepts any status up to Active. On a run already at Result or beyond, only the wait is
// released, and the stored completion time stays.
void TournamentModel::Complete() {
    if (Status() <= TournamentStatus::Active) {
        Engine::Log::Info(Prefix() + " - Complete");
        _record->SetCompleteTimestamp(GetTimestamp(TournamentStatus::Result));
        _record->SetStatus(TournamentStatus::Result);
        OnComplete();
        Track("tournament_complete", 0, std::nullopt, std::nullopt);
    }
    _completion.TrySetResult();
}

// The last transition. The timestamp it writes is also what IsListenerKilled reads, so a concluded
// run counts as killed as soon as that time is above zero.
void TournamentModel::Conclude() {
    if (Status() <= TournamentStatus::Result) {
        Engine::Log::Info(Prefix() + " - Conclude");
        _record->SetConcludeTimestamp(GetTimestamp(TournamentStatus::Fulfill));
        _record->SetStatus(TournamentStatus::Fulfill);
        OnConclude();
        Track("tournament_conclude", 0, std::nullopt, std::nullopt);
    }
    _conclusion.TrySetResult();
}

// Ends the open phase waits and tears nothing down itself. Code waiting on them may resume before
// Cancel returns, Dispose included.
void TournamentModel::Destroy() {
    if (_cancellation) _cancellation->Cancel();
}

Engine::Tasks::Task<> TournamentModel::Dispose() {
    // Keeps the model alive across the frames spent waiting for the mutex, since the caller may
    // let go of it meanwhile.
    auto self = shared_from_this();
    while (_timer && _timer->Mutex()) co_await Engine::Tasks::NextFrame();
    // Logged before the timer is dropped, because the prefix takes the liveops campaign from it.
    Engine::Log::Info(Prefix() + " - Dispose!");
    // The source stays: this may run inside its own Cancel, from a phase wait it ended.
    _cancellation->Cancel();
    _cancellation->Dispose();
    _timer.reset();
    // The window holds the run: it closes with it.
    Hide();
    DisposeLeaderboard();
    DisposeStrategies();
    // The hook runs after the window, leaderboard and strategies are gone, so it must not rely on
    // them.
    OnDispose();
    // Set last, so the hook above still runs with the flag false. From here on Show,
    // InitializeLeaderboard and GetInjections refuse to work.
    _disposed = true;
}

// The pointer can outlast its window. One whose hide has completed counts as no screen at all,
// which lets Show open a new one.
std::shared_ptr<Core::Interface::UI::IUILifecycle> TournamentModel::LeaderboardScreen() const {
    if (_leaderboardScreen && _leaderboardScreen->HideCompletion().IsCompleted()) return nullptr;
    return _leaderboardScreen;
}

std::shared_ptr<Core::Interface::UI::IUILifecycle> TournamentModel::Show() {
    // A window still open or queued is returned again, so repeated calls don't stack up windows.
    if (auto shown = LeaderboardScreen()) return shown;
    _leaderboardScreen.reset();
    if (_disposed || !_services.Windows) return nullptr;
    // Without a template the window would never show, and its wait never end.
    if (_config->Visual().Leaderboard().empty()) {
        Engine::Log::Warning(Prefix() + " - no leaderboard window to show!");
        return nullptr;
    }
    // The screen is given a shared pointer to the model and the model keeps the screen, so they
    // hold each other until the pointer is dropped in Hide or in a later Show.
    _leaderboardScreen = std::make_shared<TournamentLeaderboardScreenModel>(shared_from_this());
    _services.Windows->Show(_leaderboardScreen);
    return _leaderboardScreen;
}

std::shared_ptr<Core::Interface::UI::IUILifecycle> TournamentModel::Hide() {
    // The member is emptied before the window is touched, so a nested call made while it closes
    // finds nothing to hide.
    auto shown = std::move(_leaderboardScreen);
    _leaderboardScreen.reset();
    if (!shown) return nullptr;
    // The cast is unchecked and relies on Show being the place that fills this pointer, with a
    // window model. Another kind of screen stored there would break it.
    auto window = std::static_pointer_cast<Core::UI::WindowModel>(shown);
    // One still waiting in the queue has no view to hide: destroyed, it never opens.
    if (!window->ShowInitiation().IsCompleted())
        window->Destroy();
    else if (_services.Windows)
        _services.Windows->Hide(window);
    return shown;
}

// Reached from Initialize for a restored run and from Initiate for a new one. The item provider
// doubles as the mark that this was done, so a second call can't create the strategies twice.
void TournamentModel::MakeStrategies() {
    if (_itemProvider) return;
    _itemProvider = std::make_shared<TournamentItemProvider>(_config, _record);
    if (_services.Items) _services.Items->Register(_itemProvider);
    if (!_services.Scores) return;
    for (const auto& config : _config->Balance().ScoreConfigs()) {
        if (!config) continue;
        // The try block is inside the loop: a config that throws costs only its own strategy, and
        // the rest are still made.
        try {
            auto record = _record->ScoreProfile()->Fetch(config->ID(), config->RecordType());
            if (auto strategy = _services.Scores->Create(config, record))
                _strategies.push_back(std::move(strategy));
        } catch (const std::exception& error) {
            Engine::Log::Warning(Prefix() + " - score strategy refused: " + error.what());
        }
    }
}

// Undoes MakeStrategies in reverse: the strategies go first, then the item provider they were made
// after. Clearing the provider also clears the mark that MakeStrategies checks.
void TournamentModel::DisposeStrategies() {
    for (const auto& strategy : _strategies)
        if (strategy) strategy->Dispose();
    _strategies.clear();
    if (_itemProvider && _services.Items) _services.Items->Unregister(_itemProvider);
    _itemProvider.reset();
}

// Its callers don't await it, so it holds the model itself and checks the state on its own. An
// existing leaderboard, a missing factory or a disposed run ends it at once.
Engine::Tasks::Task<> TournamentModel::InitializeLeaderboard() {
    auto self = shared_from_this();
    if (_leaderboard || !_services.Leaderboards || _disposed) co_return;
    // A new leaderboard record is put into the run's record first, so the leaderboard works on the
    // stored object and not on a loose copy.
    if (!_record->LeaderboardRecord())
        _record->SetLeaderboardRecord(std::make_shared<Game::Leaderboards::LeaderboardRecord>());
    // The model owns the leaderboard, so the leaderboard gets only a weak reference back; a strong
    // one would keep both alive for good.
    auto leaderboard = _services.Leaderboards->Create(weak_from_this(), _record->LeaderboardRecord());
    _leaderboard = leaderboard;
    co_await leaderboard->Initialize();
    // The run may have been disposed during the wait. A changed pointer shows it, and the event is
    // then not sent.
    if (_leaderboard != leaderboard) co_return;
    Track("tournament_initiated", 0, std::nullopt, std::nullopt);
}

// The member is emptied before Dispose is called on the leaderboard, so calls coming back into the
// model meanwhile find none, and a pending InitializeLeaderboard sees the change.
void TournamentModel::DisposeLeaderboard() {
    if (auto leaderboard = std::move(_leaderboard)) leaderboard->Dispose();
    _leaderboard.reset();
}

void TournamentModel::RefreshLeaderboard() {
    if (_leaderboard) _leaderboard->Refresh().Forget();
}

void TournamentModel::AddScore(std::int32_t score, const std::optional<std::string>&,
                               const std::optional<std::string>& source) {
    // The score is changed before the event is tracked, so that score_total is read after the
    // change. Without a leaderboard the event still goes out, with a total of 0.
    if (_leaderboard) _leaderboard->AddActualScore(Board(), score);
    Track("tournament_score", score, std::nullopt, source);
    RefreshLeaderboard();
}

void TournamentModel::SetScore(std::int32_t score, const std::optional<std::string>&,
                               const std::optional<std::string>& source) {
    if (_leaderboard) _leaderboard->SetActualScore(Board(), score);
    Track("tournament_score", score, std::nullopt, source);
    RefreshLeaderboard();
}

void TournamentModel::FlushBoardScore(const std::string& board) {
    if (_leaderboard) _leaderboard->FlushBoardScore(board);
}

void TournamentModel::FlushLeaderboard() {
    if (_leaderboard) _leaderboard->FlushLeaderboard();
}

Engine::Tasks::Task<> TournamentModel::CleanupLeaderboard(bool everything) {
    auto self = shared_from_this();
    // The local copy keeps the leaderboard alive during the wait, even if the run drops it
    // meanwhile.
    if (auto leaderboard = _leaderboard) co_await leaderboard->Cleanup(everything);
}

// An id stored with the leaderboard record wins over the profile's, so a run keeps the identity it
// was recorded with.
std::string TournamentModel::PlayerID() const {
    const auto& record = _record->LeaderboardRecord();
    if (record && !record->PlayerID().empty()) return record->PlayerID();
    return _services.Profile ? _services.Profile->UserID() : std::string();
}

std::vector<std::string> TournamentModel::Boards() const {
    std::vector<std::string> boards;
    if (auto segment = Segment())
        for (const auto& board : segment->Boards())
            if (board) boards.push_back(board->ID());
    return boards;
}

Game::Leaderboards::LeaderboardSettings TournamentModel::Settings() const {
    return _config->Balance().LeaderboardSettings();
}

// Boards are searched only in the run's own segment; without a segment there is no config.
std::shared_ptr<const Game::Leaderboards::ILeaderboardConfig> TournamentModel::GetConfig(
    const std::string& board) const {
    auto segment = Segment();
    return segment ? segment->GetBoard(board) : nullptr;
}

std::shared_ptr<Game::Leaderboards::Leaderboard> TournamentModel::Leaderboard() const {
    return _leaderboard ? _leaderboard->GetLeaderboard() : nullptr;
}

std::shared_ptr<const Game::Leaderboards::ILeaderboardReward> TournamentModel::GetReward(
    const std::string& board, std::int32_t place) const {
    auto config = GetConfig(board);
    if (!config) return nullptr;
    // Both ends of a range count, and the first match wins. A reward for places 2 to 5 is given
    // for 2 and for 5 but not for 6; a place outside all ranges gives null.
    for (const auto& reward : config->Rewards())
        if (reward && reward->Places().From() <= place && place <= reward->Places().To()) return reward;
    return nullptr;
}

// Place 0 means that the leaderboard has none for the player, who is then shown last: on a board
// of size 50 the result is 50. It is 0 only if the board has no config or its size is 0.
std::int32_t TournamentModel::GetPlayerVisualPlace(const std::string& board) const {
    const std::int32_t place = _leaderboard ? _leaderboard->GetVisualPlace(board) : 0;
    if (place != 0) return place;
    auto config = GetConfig(board);
    return config ? config->Size() : 0;
}

std::int32_t TournamentModel::GetPlayerActualPlace(const std::string& board) const {
    const std::int32_t place = _leaderboard ? _leaderboard->GetActualPlace(board) : 0;
    if (place != 0) return place;
    auto config = GetConfig(board);
    return config ? config->Size() : 0;
}

std::int32_t TournamentModel::GetPlayerVisualScore(const std::string& board) const {
    return _leaderboard ? _leaderboard->GetVisualScore(board) : 0;
}

std::int32_t TournamentModel::GetPlayerActualScore(const std::string& board) const {
    return _leaderboard ? _leaderboard->GetActualScore(board) : 0;
}

// The raw place on the current board: a missing place stays 0 here, while GetPlayerActualPlace
// turns it into the board size. Track reports this value.
std::int32_t TournamentModel::PlayerActualPlace() const {
    return _leaderboard ? _leaderboard->GetActualPlace(Board()) : 0;
}

std::int32_t TournamentModel::PlayerActualScore() const {
    return _leaderboard ? _leaderboard->GetActualScore(Board()) : 0;
}

std::int32_t TournamentModel::PlayerVisualPlace() const {
    return _leaderboard ? _leaderboard->GetVisualPlace(Board()) : 0;
}

std::int32_t TournamentModel::PlayerVisualScore() const {
    return _leaderboard ? _leaderboard->GetVisualScore(Board()) : 0;
}

// Collects the run's state at the moment of the call, so callers change the state first and track
// afterwards. Without analytics it does nothing.
void TournamentModel::Track(const std::string& event, std::int32_t score,
                            const std::optional<std::string>& payload,
                            const std::optional<std::string>& source) const {
    if (!_services.Analytics) return;
    const auto leaderboard = Leaderboard();
    Core::Common::Properties properties(true);
    properties.Add("tournament", _timer ? std::optional<std::string>(_timer->ID()) : std::nullopt);
    properties.Add("campaign", LiveopsCampaign());
    // These three fields are left out altogether while there is no leaderboard.
    if (leaderboard) {
        properties.Add("leaderboard", leaderboard->ID);
        properties.Add("matchmaking", leaderboard->Matchmaking);
        properties.Add("cohort", leaderboard->Cohort);
    }
    properties.Add("segment", SegmentID());
    properties.Add("board", Board());
    properties.Add("place", PlayerActualPlace());
    properties.Add("score_delta", score);
    properties.Add("score_total", PlayerActualScore());
    properties.Add("countdown", Countdown());
    properties.Add("payload", payload);
    properties.Add("source", source);
    _services.Analytics->LogEvent(event, properties);
}

// Builds a readable list of bots for each board of the segment, with lines such as Rush: Ann =
// 300. Bots are matched to a board by the start of their id, bot_ followed by the board's id.
std::string TournamentModel::BotsData() const {
    std::vector<std::string> elements;
    auto segment = Segment();
    const auto& record = _record->LeaderboardRecord();
    if (segment) {
        for (const auto& board : segment->Boards()) {
            if (!board) continue;
            std::vector<std::shared_ptr<Game::Leaderboards::BotRecord>> bots;
            if (record)
                for (const auto& bot : record->Bots())
                    if (bot && bot->ID().starts_with("bot_" + board->ID())) bots.push_back(bot);
            // Highest target first. The stable sort keeps bots with equal targets in record order,
            // so the text does not change from call to call.
            std::stable_sort(bots.begin(), bots.end(),
                             [](const auto& a, const auto& b) { return a->Target() > b->Target(); });
            for (const auto& bot : bots)
                elements.push_back(
                    fmt::format("{}: {} = {}", BotTypeName(bot->Type()), bot->Nickname(), bot->Target()));
            // Since the elements are joined by line breaks too, this one leaves two blank lines
            // between the bots of one board and those of the next.
            elements.emplace_back("\n");
        }
    }
    return fmt::format("{}", fmt::join(elements, "\n"));
}

// Reads the stored timestamp and not the status, so a restored run counts as active at once.
// Conclusion does not end this; IsListenerKilled reports it.
bool TournamentModel::IsListenerActive() const {
    return !_disposed && _record->InitiateTimestamp() > 0;
}

bool TournamentModel::IsListenerKilled() const {
    return _disposed || _record->ConcludeTimestamp() > 0;
}

std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> TournamentModel::GetInjections(
    const std::string& context) {
    // UI modules are offered only during the Active phase; before and after it the list is empty.
    if (_disposed || !_config || Status() != TournamentStatus::Active) return {};
    std::shared_ptr<Core::UI::IInjectionData> data;
    if (!_config->Visual().Injections().TryGet(context, data) || !data) return {};
    // Gives one injection for the context. A view without a GUID or a run without a liveops
    // campaign passes an empty string in its place.
    return {std::make_shared<Core::UI::UIModuleInjection>(
        Core::Common::AssetKey(data->View().Guid().value_or("")), context, LiveopsCampaign().value_or(""),
        data->Priority())};
}

void TournamentModel::Refresh(Core::Events::SignalEvent&) {
    RefreshLeaderboard();
}

// Turns consumables from a completed transaction into score when a score config names their item.
// Packs of other kinds are passed over.
void TournamentModel::OnTransactionComplete(Core::Items::TransactionEvent& event) {
    const auto& transaction = event.Transaction();
    if (!transaction) return;
    const auto& configs = _config->Balance().ScoreConfigs();
    for (const auto& pack : transaction->GetPacks()) {
        const auto* consumable = dynamic_cast<const Core::Items::ConsumablePack*>(pack.get());
        if (!consumable) continue;
        // Asks only whether some config matches, so a pack of 5 named by two configs adds 5, not
        // 10.
        const bool scores = std::any_of(configs.begin(), configs.end(), [&](const auto& config) {
            return config && config->ScoreReference() == consumable->Reference();
        });
        // Packs are scored one by one: packs of 5 and 3 make two calls, each with its own
        // analytics event and leaderboard refresh.
        if (scores) AddScore(consumable->Amount(), transaction->Payload(), transaction->Source());
    }
}

}  // namespace Game::Tournaments
