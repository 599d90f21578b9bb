/*
 * Carries out the exchanges with the leaderboard service and remembers their outcome. Insert,
 * Select, Update and Preload all build a body and pass through Request, which shares one pending
 * call per tournament, checks the answer and turns failures into null. The first three then store
 * the joined leaderboard and its end time in the profile, which Setup reads at the next launch to
 * decide what to preload. Preloaded answers wait in memory until a Select takes them. Remove goes
 * its own way, outside the queue and the profile.
 */
#include "Game/Leaderboards/LeaderboardServer.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "Core/Common/Device/Constants.h"
#include "Core/Common/Device/Device.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Interface/Setup/SetupID.h"
#include "Core/Quorrel/LogRedaction.h"
#include "Core/Quorrel/QuorrelManager.h"
#include "Core/Quorrel/Request.h"
#include "Core/Quorrel/RequestService.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/Tasks/WhenAny.h"
#include "Engine/Text/TextUtil.h"
#include "Game/Leaderboards/ILeaderboardOwner.h"
#include "Game/Leaderboards/LeaderboardRecord.h"
#include "Game/Player/PlayerManager.h"

namespace Game::Leaderboards {

namespace {

using Core::Common::TimeMachine;
using Core::Quorrel::LogRedaction;
using Engine::Tasks::Task;
using Json = nlohmann::ordered_json;

// The stamps here share this one clock, in Unix seconds, so stored times can be compared with
// later readings.
std::int64_t Now() {
    return TimeMachine::NowUnixSeconds(true);
}

// The id is the service's: one path segment, whatever it holds.
std::string Segment(const std::string& id) {
    std::string out;
    // Unsigned, because std::isalnum is undefined for negative values, which bytes above 127 could
    // have as plain char.
    for (unsigned char c : id) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += fmt::format("%{:02X}", c);
        }
    }
    return out;
}

// Gives the delay the same Task form as the preload it is raced against in Setup.
Task<> Wait(double seconds) {
    co_await Engine::Tasks::Delay(seconds);
}

bool IsBlank(const std::string& text) {
    // True for an empty string as well, since all_of over nothing holds.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

Core::Interface::Setup::SetupAttribute LeaderboardServer::SetupDeclaration() {
    using Core::Interface::Setup::SetupID;
    // The second list names the step this one runs after: Setup reads the profile straight away.
    return {{SetupID::Leaderboard}, {SetupID::Profile}};
}

void LeaderboardServer::Inject(Engine::Container::Injector& injector) {
    // The profile and player are asked for with Get, but the server configuration and request
    // service with TryGet. Either of those may be null, and IsConfigured checks for that before
    // they are used.
    _parts.profile = injector.Get<Core::Interface::Profile::IProfileManager>();
    _parts.player = injector.Get<Game::Player::PlayerManager>();
    _parts.servers = injector.TryGet<Core::Quorrel::ServerConfig>();
    _parts.requests = injector.TryGet<Core::Quorrel::RequestService>();
}

const char* LeaderboardServer::Name(Method method) {
    switch (method) {
        case Method::Insert:
            return "Insert";
        case Method::Select:
            return "Select";
        case Method::Update:
            return "Update";
    }
    // Reached only by a value outside the enum.
    return "Unknown";
}

bool LeaderboardServer::IsConfigured() const {
    // The pointers are tested first so that Has is called only on an existing configuration.
    return _parts.servers && _parts.requests && _parts.servers->Has(Server::Leaderboard);
}

std::shared_ptr<LeaderboardProfile> LeaderboardServer::Profile() const {
    return _parts.profile->Get<LeaderboardProfile>();
}

// Returns true on every path that completes, so being offline or getting failed preloads does not
// make this step report failure.
Task<bool> LeaderboardServer::Setup() {
    auto self = shared_from_this();
    const std::int64_t now = Now();
    auto profile = self->Profile();
    // Done before the configuration and network checks, so old entries are dropped offline too.
    profile->Cleanup(now);
    if (!self->IsConfigured()) {
        Engine::Log::Warning(
            "[Leaderboard] No leaderboard server is configured: leaderboards are played offline");
        co_return true;
    }
    // Without a network nothing is preloaded, and the first Select of each tournament goes to the
    // service.
    if (!Core::Common::Device::IsNetworkReachable()) co_return true;
    std::vector<Task<>> kept;
    // A copy: a preload that answers at once persists nothing, but the list is the profile's.
    const std::vector<LeaderboardInfo> entries = profile->Leaderboards();
    for (const auto& entry : entries) {
        // An entry whose end time has passed is still fetched, but set-up does not wait for it.
        // One ending exactly now still counts as running.
        if (entry.Timestamp() < now) {
            self->Preload(entry).Forget();
            continue;
        }
        // The lambda captures nothing and takes the preload as a parameter, which lives in the
        // coroutine's own frame. A capture would live in the temporary lambda, gone before the
        // coroutine resumes.
        kept.push_back([](Task<> preload) -> Task<> {
            co_await Engine::Tasks::WhenAny(preload, Wait(PreloadWait));
        }(self->Preload(entry)));
    }
    // The waits overlap: five slow preloads hold set-up for about 3 seconds, not 15.
    co_await Engine::Tasks::WhenAll(std::move(kept));
    co_return true;
}

std::string LeaderboardServer::Body(const std::string& tournament, const std::string& playerID,
                                    const std::map<std::string, std::int32_t>& data) const {
    // The ordered JSON type writes the keys in the order they are added here.
    Json body = Json::object();
    if (!tournament.empty()) body["tournament"] = tournament;
    Json user = Json::object();
    user["id"] = playerID;
    // Without a player manager the user is sent with its id alone.
    if (_parts.player) {
        user["nickname"] = _parts.player->Nickname();
        // A null value is left out, as the shared JSON settings write it.
        if (auto avatar = _parts.player->Avatar().Guid()) user["avatar"] = *avatar;
        if (auto frame = _parts.player->Frame().Guid()) user["frame"] = *frame;
    }
    body["user"] = std::move(user);
    Json scores = Json::object();
    // Insert, Select and Preload pass no scores, which sends an empty object; Update sends for
    // example {"board":12}.
    for (const auto& [board, score] : data) scores[board] = score;
    body["data"] = std::move(scores);
    Json matchmaking = Json::object();
    for (const auto& [key, value] : _parts.profile->Parameters()) {
        // Null parameters are left out, and the check must come first because the text is
        // dereferenced.
        if (!value.IsNull()) matchmaking[key] = *value.Text();
    }
    body["matchmaking"] = std::move(matchmaking);
    body["timelapse"] = TimeMachine::Timelapse();
    body["timestamp"] = Now();
    // Sent as the text "true" or "false", not as a JSON boolean. Outside admin mode it stays
    // "false".
    std::string timewarp = "false";
    if (Core::Common::Constants::Admin()) {
        // The configuration's own preferences win; the shared ones serve when there is no
        // configuration or it has none.
        auto preferences = _parts.servers && _parts.servers->Preferences()
                               ? _parts.servers->Preferences()
                               : Engine::Prefs::Preferences::Shared();
        // Lower-casing turns the default "True" into "true", so an admin who has stored nothing
        // sends "true".
        timewarp = Engine::Text::ToLowerAscii(
            preferences->GetString(Core::Quorrel::QuorrelManager::TIMEWARP, "True"));
    }
    body["useClientTimeAsServer"] = timewarp;
    return body.dump();
}

// Dereferences the server configuration, so callers check IsConfigured first. The id is used only
// for select and update: "lb-1" gives a path ending in /leaderboard/select/lb-1.
std::string LeaderboardServer::Url(Method method, const std::string& leaderboardID) const {
    const std::string base = _parts.servers->Get(Server::Leaderboard).value_or("");
    switch (method) {
        case Method::Insert:
            return base + "/leaderboard/insert";
        case Method::Select:
            return base + "/leaderboard/select/" + Segment(leaderboardID);
        case Method::Update:
            return base + "/leaderboard/update/" + Segment(leaderboardID);
    }
    throw std::invalid_argument("[Leaderboard] Unknown method");
}

// The strings are taken by value because the coroutine outlives the caller's expressions. The
// queue is keyed by tournament and not by method, so an Update made while a Select is pending
// receives the Select's answer.
Task<LeaderboardServer::Result> LeaderboardServer::Request(Method method, std::string tournament,
                                                           std::string leaderboardID, std::string body) {
    // Keeps the object alive while the call is suspended; the other coroutines here do the same.
    auto self = shared_from_this();
    if (auto pending = self->_queue.find(tournament); pending != self->_queue.end()) {
        // The pointer is copied before waiting, since the call that owns the entry erases it from
        // the map before completing it.
        auto source = pending->second;
        co_return co_await source->Task();
    }
    if (!self->IsConfigured()) co_return nullptr;
    // Built before the entry is queued: if this throws, no entry is left behind for later calls to
    // wait on.
    const std::string url = self->Url(method, leaderboardID);
    auto completion = std::make_shared<Engine::Tasks::CompletionSource<Result>>();
    // Nothing suspends between the lookup above and this line, so on the main thread two calls
    // cannot both find the queue empty.
    self->_queue[tournament] = completion;
    // Stays null unless an answer passes every check below.
    Result result;
    try {
        auto request = self->_parts.requests->Create(url);
        request->Method("POST")
            .ContentType("application/json")
            .Data(body)
            .Timeout(self->_parts.attemptTimeout);
        const Engine::Net::HttpResult answer = co_await request->Execute(true);
        const char* name = Name(method);
        if (!Core::Quorrel::Request::Succeeded(answer)) {
            Engine::Log::Error(fmt::format("[Leaderboard] {} leaderboard {}: FAILURE - ERROR\n{}\n{}", name,
                                           tournament, answer.error, LogRedaction::Json(answer.text)));
        } else if (answer.text.empty()) {
            Engine::Log::Error(
                fmt::format("[Leaderboard] {} leaderboard {}: FAILURE - EMPTY!", name, tournament));
        } else {
            Result parsed;
            // A parse failure is caught here so that the branch below can log the answer along
            // with it; the outer handler would report only the message.
            try {
                parsed = Leaderboard::Parse(answer.text);
            } catch (const std::exception& error) {
                Engine::Log::Error(fmt::format("[Leaderboard] {}", error.what()));
            }
            // An answer such as {"id":"lb"} parses but has no boards, and counts as a failure, so
            // callers that get a leaderboard can rely on its data.
            if (parsed && parsed->HasData()) {
                Engine::Log::Info(fmt::format("[Leaderboard] {} leaderboard {}: SUCCESS\n{}", name,
                                              tournament, LogRedaction::Json(answer.text)));
                result = std::move(parsed);
            } else {
                Engine::Log::Error(fmt::format("[Leaderboard] {} leaderboard {}: FAILURE - PARSE ERROR\n{}",
                                               name, tournament, LogRedaction::Json(answer.text)));
            }
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[Leaderboard] {} leaderboard {}: FAILURE - ERROR\n{}\n", Name(method),
                                       tournament, error.what()));
    }
    // Only this call's own entry goes: nothing else can have replaced it while it was pending.
    self->_queue.erase(tournament);
    // Completed after the erase, so a waiter that resumes at once and calls again starts a new
    // exchange. Waiters and this caller share one Leaderboard object, so a change made by one is
    // seen by the others.
    completion->TrySetResult(result);
    co_return result;
}

void LeaderboardServer::Persist(const ILeaderboardOwner& owner, const Result& result) const {
    if (!result) return;
    const std::int64_t now = Now();
    // The end time is now plus the owner's remaining seconds: at 1000000 with a countdown of 300
    // it is 1000300. With a negative countdown the profile removes the matching entry instead of
    // storing one.
    Profile()->Persist(
        LeaderboardInfo(owner.PlayerID(), owner.Campaign(), result->ID, now + owner.Countdown()), now);
}

Task<LeaderboardServer::Result> LeaderboardServer::Insert(std::shared_ptr<const ILeaderboardOwner> owner) {
    auto self = shared_from_this();
    // The owner's campaign is the tournament name, and with it the key for the queue and the
    // preloads.
    const std::string tournament = owner->Campaign();
    Result result =
        co_await self->Request(Method::Insert, tournament, {}, self->Body(tournament, owner->PlayerID(), {}));
    self->Persist(*owner, result);
    co_return result;
}

Task<LeaderboardServer::Result> LeaderboardServer::Select(std::shared_ptr<const ILeaderboardOwner> owner,
                                                          std::string leaderboardID) {
    auto self = shared_from_this();
    const std::string tournament = owner->Campaign();
    if (auto cached = self->_preloads.find(tournament); cached != self->_preloads.end()) {
        // Taken out and erased before the check, so a preload serves one Select at most and a
        // refused one is dropped too.
        auto [stamp, leaderboard] = std::move(cached->second);
        self->_preloads.erase(cached);
        // A stamp of 1000 is accepted at a clock of 950, since 1000 < 1010, but refused at 940,
        // since 1000 < 1000 is false.
        if (stamp < Now() + PreloadSlack) co_return leaderboard;
    }
    Result result = co_await self->Request(Method::Select, tournament, std::move(leaderboardID),
                                           self->Body(tournament, owner->PlayerID(), {}));
    self->Persist(*owner, result);
    co_return result;
}

Task<LeaderboardServer::Result> LeaderboardServer::Update(std::shared_ptr<const ILeaderboardOwner> owner,
                                                          std::string leaderboardID, ScoreData data) {
    auto self = shared_from_this();
    const std::string tournament = owner->Campaign();
    std::map<std::string, std::int32_t> scores;
    // The actual score is sent, not the one last shown, and null figures count as 0. If a board is
    // listed twice, its last score is kept.
    for (const auto& [board, figures] : data) scores[board] = figures ? figures->ActualScore() : 0;
    Result result = co_await self->Request(Method::Update, tournament, std::move(leaderboardID),
                                           self->Body(tournament, owner->PlayerID(), scores));
    self->Persist(*owner, result);
    co_return result;
}

// Does not join the queue, so it is sent even while another call for the tournament is pending,
// and it leaves the profile's entry alone.
Task<> LeaderboardServer::Remove(std::shared_ptr<const ILeaderboardOwner> owner, std::string leaderboardID) {
    auto self = shared_from_this();
    if (!self->IsConfigured()) co_return;
    std::string url = self->_parts.servers->Get(Server::Leaderboard).value_or("") + "/leaderboard/remove";
    if (!IsBlank(leaderboardID)) url += "/" + Segment(leaderboardID);
    Json body = Json::object();
    body["userId"] = owner->PlayerID();
    // Declared outside the try so that a thrown error and a failed answer are reported by the same
    // check below.
    Engine::Net::HttpResult answer;
    try {
        auto request = self->_parts.requests->Create(url);
        request->Method("POST")
            .ContentType("application/json")
            .Data(body.dump())
            .Timeout(self->_parts.attemptTimeout);
        answer = co_await request->Execute(true);
    } catch (const std::exception& error) {
        answer.error = error.what();
    }
    if (Core::Quorrel::Request::Succeeded(answer)) {
        Engine::Log::Info("[Leaderboard] Remove leaderboard user: SUCCESS\n" +
                          LogRedaction::Json(answer.text));
    } else {
        Engine::Log::Error("[Leaderboard] Remove leaderboard user: FAILURE - ERROR\n" + answer.error + "\n" +
                           LogRedaction::Json(answer.text));
    }
}

// The info is taken by value because a preload that Setup does not wait for can outlive Setup's
// list.
Task<> LeaderboardServer::Preload(LeaderboardInfo info) {
    auto self = shared_from_this();
    Result result = co_await self->Request(Method::Select, info.TournamentID(), info.LeaderboardID(),
                                           self->Body(info.TournamentID(), info.PlayerID(), {}));
    // Stamped when the answer arrives, not when it was asked for. A null answer stores nothing, so
    // the next Select asks the service.
    if (result) self->_preloads[info.TournamentID()] = {Now(), std::move(result)};
}

}  // namespace Game::Leaderboards
