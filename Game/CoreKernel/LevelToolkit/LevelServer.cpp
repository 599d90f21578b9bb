/*
 * Turns level and group operations into HTTP requests, and their JSON answers into packages or
 * levels. An operation builds its URL with Query and its log lines, then passes them to Call, or
 * to LoadLevel for a single level; both send through Send and parse through ReadDocument. The
 * converters throw on an unexpected shape, which ReadDocument logs and turns into false, so the
 * caller gets a failed package or a null level instead of an exception. The coroutines take their
 * arguments by value and share the request service, so a running call does not touch the
 * LevelServer.
 */
#include "Game/CoreKernel/LevelToolkit/LevelServer.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "Core/Common/Base/TextExtensions.h"
#include "Core/Json/Json.h"
#include "Core/Quorrel/Request.h"
#include "Engine/Log/Log.h"
#include "Engine/Net/FormEncoding.h"
#include "Game/CoreKernel/LevelToolkit/LevelToolkit.h"

namespace Game::CoreKernel::LevelToolkit::Server {

namespace {

using Engine::Net::HttpResult;
using Engine::Tasks::Task;
using Game::LevelEditor::ILevel;
using Json = nlohmann::ordered_json;

// What to send, apart from the URL. The defaults make a plain GET without a body. Callers fill it
// by position, so the order of the members matters.
struct Exchange {
    std::string method = "GET";
    std::string contentType = "text/plain";
    std::string body;
    // Posts change the server: a repeated one could apply twice or report an applied change
    // as failed.
    bool once = false;
};

// Parameters are taken by value because the coroutine may run on after its caller's variables are
// gone; the request is likewise held here until Execute ends.
Task<HttpResult> Send(std::shared_ptr<Core::Quorrel::RequestService> requests, std::string url,
                      Exchange exchange) {
    auto request = requests->Create(url);
    request->Method(exchange.method)
        .ContentType(exchange.contentType)
        .Timeout(LevelServer::RequestTimeoutSeconds)
        .Reattempts(exchange.once ? 1 : 3);
    // An empty body is not set at all, which is how GETs and body-less posts go out.
    if (!exchange.body.empty()) request->Data(exchange.body);
    co_return co_await request->Execute();
}

// Builds the query with its leading '?': group "g1" and level "7" give "?group=g1&level=7". Values
// are escaped but keys are not, so keys must be plain literals. The views are read before
// returning, so they may point at the caller's strings.
std::string Query(std::initializer_list<std::pair<std::string_view, std::string_view>> pairs) {
    std::string query;
    for (const auto& [key, value] : pairs) {
        query += query.empty() ? '?' : '&';
        query += key;
        query += '=';
        query += Engine::Net::FormEscape(value);
    }
    return query;
}

// Returns a reference into the document, valid only as long as the document is. A missing member
// and one of another type, such as the number 7, both throw.
const std::string& TextMember(const Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string())
        throw std::runtime_error(std::string("expected text at ") + name);
    return found->get_ref<const std::string&>();
}

// All or nothing: one malformed group or level throws and the whole catalogue is rejected, so no
// partial list gets out.
Metadata ToMetadata(const Json& document) {
    if (!document.is_object()) throw std::runtime_error("the catalogue is not an object");
    const auto data = document.find("data");
    if (data == document.end() || !data->is_array())
        throw std::runtime_error("the catalogue has no data array");
    Metadata metadata;
    for (const Json& group : *data) {
        if (!group.is_object()) throw std::runtime_error("a group is not an object");
        std::vector<LevelMetadata> levels;
        // A group whose levels are missing or null is kept as an empty group; any other non-array
        // is an error.
        if (const auto list = group.find("levels"); list != group.end() && !list->is_null()) {
            if (!list->is_array()) throw std::runtime_error("a group's levels are not an array");
            for (const Json& level : *list) {
                if (!level.is_object()) throw std::runtime_error("a level entry is not an object");
                levels.emplace_back(TextMember(level, "groupID"), TextMember(level, "levelID"));
            }
        }
        metadata.Data.push_back(
            std::make_shared<GroupMetadata>(TextMember(group, "groupID"), std::move(levels)));
    }
    return metadata;
}

// Lenient on purpose of display: a missing or null member gives empty text and a number 404 gives
// "404". Strings are taken directly because dump would wrap them in quotes.
std::string AsText(const Json& document, const char* name) {
    const auto found = document.find(name);
    if (found == document.end() || found->is_null()) return {};
    if (found->is_string()) return found->get<std::string>();
    return found->dump();
}

ErrorData ToErrorData(const Json& document) {
    if (!document.is_object()) throw std::runtime_error("the error document is not an object");
    return {AsText(document, "timestamp"), AsText(document, "status"), AsText(document, "error")};
}

// Reads a non-blank body into `out`; false when it is not a readable document, after the
// line the JSON layer logs for it.
template <class T, class Convert>
bool ReadDocument(const std::string& text, Convert convert, std::optional<T>& out) {
    // Covers both parsing and conversion. The result is assigned after the conversion has
    // returned, so a throw leaves out as it was.
    try {
        const Json tree = Core::Json::Json::Deserialize(text);
        // A null document counts as read but leaves out empty; LoadLevel checks for that case
        // itself.
        if (!tree.is_null()) out = convert(tree);
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[Json] ") + error.what());
        return false;
    }
}

// Missing or null data gives a default content, which still makes a level. Text stays text, and
// any other value is kept as JSON, matching the forms LevelBody writes.
Game::LevelEditor::LevelContent ToContent(const Json& document) {
    if (!document.is_object()) throw std::runtime_error("the level answer is not an object");
    const auto data = document.find("data");
    if (data == document.end() || data->is_null()) return {};
    if (data->is_string()) return data->get<std::string>();
    return *data;
}

// The log lines of a call and how its answer is treated. Filled by position too, so a new member
// belongs at the end.
struct Report {
    std::string start;
    std::string success;
    std::string failure;
    // The failure line tells the transport's error rather than the answer's body.
    bool failureTellsError = false;
    bool successTellsBody = false;
    // When true, a delivered answer must also parse as a catalogue for the call to succeed.
    bool readsCatalogue = true;
};

// Runs one exchange and always yields a package, with the outcome given to its constructor. A
// failed delivery tries to fill ErrorData, a delivered one Metadata if the report asks for it.
Task<LevelServer::Package> Call(std::shared_ptr<Core::Quorrel::RequestService> requests, std::string url,
                                Exchange exchange, Report report) {
    Engine::Log::Info(report.start);
    const HttpResult result = co_await Send(std::move(requests), std::move(url), std::move(exchange));
    const bool delivered = Core::Quorrel::Request::Succeeded(result);
    auto package = std::make_shared<RequestPackage>(delivered);
    if (!delivered) {
        // The return value is ignored because the call has failed either way; an unreadable body
        // just leaves ErrorData empty.
        ReadDocument(result.text, ToErrorData, package->ErrorData);
        Engine::Log::Error(report.failure + (report.failureTellsError ? result.error : result.text));
        co_return package;
    }
    if (report.readsCatalogue && !ReadDocument(result.text, ToMetadata, package->Metadata)) {
        // An unreadable answer is a failure, whatever its status said.
        Engine::Log::Error(report.failure + (report.failureTellsError ? "unreadable answer" : result.text));
        // A new package is needed since the first was built as delivered.
        co_return std::make_shared<RequestPackage>(false);
    }
    Engine::Log::Info(report.success + (report.successTellsBody ? "\n" + result.text : std::string()));
    co_return package;
}

// Like Call, but the result is a level, and every failure becomes null after its log line. The ids
// are moved into the level only at the end, as the start text has already copied them.
Task<std::shared_ptr<ILevel>> LoadLevel(std::shared_ptr<Core::Quorrel::RequestService> requests,
                                        std::string url, std::string groupID, std::string levelID) {
    const std::string start = "[LevelServer] Load Level " + groupID + ":" + levelID;
    Engine::Log::Info(start);
    const HttpResult result = co_await Send(std::move(requests), std::move(url), Exchange{});
    if (!Core::Quorrel::Request::Succeeded(result)) {
        Engine::Log::Error(start + " - Failure: " + result.error);
        co_return nullptr;
    }
    std::optional<Game::LevelEditor::LevelContent> content;
    if (!ReadDocument(result.text, ToContent, content)) {
        Engine::Log::Error(start + " - Failure: unreadable answer");
        co_return nullptr;
    }
    if (!content) {
        // A delivered answer without any level document holds no level.
        Engine::Log::Error(start + " - Failure: empty answer");
        co_return nullptr;
    }
    Engine::Log::Info(start + " - Success");
    co_return std::make_shared<LevelToolkit>(std::move(groupID), std::move(levelID), std::move(*content));
}

}  // namespace

// Builds separate copies on every call, so the entries returned stay usable after the group is
// gone.
std::vector<std::shared_ptr<Game::LevelEditor::ILevelMeta>> GroupMetadata::Levels() const {
    std::vector<std::shared_ptr<Game::LevelEditor::ILevelMeta>> levels;
    levels.reserve(_levels.size());
    for (const LevelMetadata& level : _levels) levels.push_back(std::make_shared<LevelMetadata>(level));
    return levels;
}

// Paths are appended with their own leading slash, so a base ending in one would produce a double
// slash.
LevelServer::LevelServer(std::shared_ptr<Core::Quorrel::RequestService> requests, std::string url)
    : _requests(std::move(requests)), _url(std::move(url)) {}

// The ordered JSON type writes members in the order they are assigned here, so reordering these
// lines changes the body's text.
std::string LevelServer::LevelBody(const ILevel& level) {
    Json body = Json::object();
    body["groupId"] = level.GroupID();
    body["id"] = level.ID();
    const auto& data = level.Data();
    if (const auto* json = std::get_if<Json>(&data)) {
        body["data"] = *json;
    } else if (const auto* text = std::get_if<std::string>(&data)) {
        body["data"] = *text;
    } else {
        // Content that is neither JSON nor text is written as an explicit null, keeping the key
        // present; ToContent reads such a null back as default content.
        body["data"] = nullptr;
    }
    body["meta"] = level.Meta();
    return body.dump();
}

// A GET on the base address itself. Failure lines carry the transport's error instead of the body.
Task<LevelServer::Package> LevelServer::LoadMetadata() {
    return Call(_requests, _url, Exchange{},
                {"[LevelServer] Load Metadata", "[LevelServer] Load Metadata - Success",
                 "[LevelServer] Load Metadata - Failure: ", true});
}

Task<std::shared_ptr<ILevel>> LevelServer::Load(std::string groupID, std::string levelID) {
    // Must be built before the ids are moved into LoadLevel. Group "g1" and level "7" give
    // "/level?group=g1&level=7&version=1" after the base.
    std::string url = _url + "/level" + Query({{"group", groupID}, {"level", levelID}, {"version", "1"}});
    return LoadLevel(_requests, std::move(url), std::move(groupID), std::move(levelID));
}

Task<LevelServer::Package> LevelServer::Create(std::string groupID, std::string levelID,
                                               std::shared_ptr<const ILevel> level) {
    return Post("create", std::move(groupID), std::move(levelID), std::move(level));
}

Task<LevelServer::Package> LevelServer::Save(std::string groupID, std::string levelID,
                                             std::shared_ptr<const ILevel> level) {
    return Post("save", std::move(groupID), std::move(levelID), std::move(level));
}

Task<LevelServer::Package> LevelServer::DeleteLevel(std::string groupID, std::string levelID) {
    // With no level, Post leaves the body empty and Send sets no data.
    return Post("delete", std::move(groupID), std::move(levelID), nullptr);
}

// The shared path of creating, saving and deleting a level; method is both the last path segment
// and the word in the log. This is not a coroutine, so the reference to method is read before
// returning and may bind to a temporary.
Task<LevelServer::Package> LevelServer::Post(const std::string& method, std::string groupID,
                                             std::string levelID, std::shared_ptr<const ILevel> level) {
    std::string url =
        _url + "/level/" + method + Query({{"group", groupID}, {"level", levelID}, {"version", "1"}});
    // The level is serialised here, so changes made to it while the request runs are not sent.
    Exchange exchange{"POST", "application/json", level ? LevelBody(*level) : std::string(), true};
    const std::string start = "[LevelServer] " + Core::Common::TextExtensions::ToSentenceCase(method) +
                              " Level " + groupID + ":" + levelID;
    // The three flags mean: failures log the answer's body, successes log it too, and the answer
    // is not parsed as a catalogue, so Metadata stays empty.
    return Call(_requests, std::move(url), std::move(exchange),
                {start, start + " - Success", start + " - Failure: ", false, true, false});
}

Task<LevelServer::Package> LevelServer::CreateGroup(std::string group) {
    return PostGroup("create", std::move(group), {});
}

Task<LevelServer::Package> LevelServer::DeleteGroup(std::string group) {
    return PostGroup("delete", std::move(group), {});
}

// Unlike Post, this keeps the report's default of reading a catalogue, so a delivered answer that
// does not parse as one still returns a failed package.
Task<LevelServer::Package> LevelServer::PostGroup(const std::string& method, std::string groupID,
                                                  std::string data) {
    std::string url = _url + "/group/" + method + Query({{"group", groupID}});
    const std::string start =
        "[LevelServer] " + Core::Common::TextExtensions::ToSentenceCase(method) + " Group " + groupID;
    return Call(_requests, std::move(url), {"POST", "text/plain", std::move(data), true},
                {start, start + " - Success", start + " - Failure: "});
}

Task<LevelServer::Package> LevelServer::RenameGroup(std::string groupId, std::string newGroupId) {
    // Has its own URL because it needs two ids; renaming "a" to "b" asks for
    // "/group/rename?group=a&new_group=b".
    std::string url = _url + "/group/rename" + Query({{"group", groupId}, {"new_group", newGroupId}});
    const std::string start = "[LevelServer] Rename Group " + groupId + " > " + newGroupId;
    return Call(_requests, std::move(url), {"POST", "text/plain", {}, true},
                {start, start + " - Success", start + " - Failure: "});
}

namespace {

// Shared by copying, moving and renaming a level. All data travels in the query, so the body is
// empty, and the answer is read as a catalogue. The start line names the ids while the result
// lines carry just the noun.
Task<LevelServer::Package> Transfer(std::shared_ptr<Core::Quorrel::RequestService> requests, std::string url,
                                    std::string start, const std::string& noun) {
    return Call(std::move(requests), std::move(url), {"POST", "application/json", {}, true},
                {std::move(start), "[LevelServer] Level " + noun + " - Success",
                 "[LevelServer] Level " + noun + " - Failure: "});
}

}  // namespace

Task<LevelServer::Package> LevelServer::CopyLevel(std::string sourceGroupId, std::string targetGroupId,
                                                  std::string levelId) {
    // Copying level "7" from "a" to "b" gives "/level/copy?group=a&target_group=b&level=7"; the
    // level keeps its id, as no new one is sent.
    std::string url = _url + "/level/copy" +
                      Query({{"group", sourceGroupId}, {"target_group", targetGroupId}, {"level", levelId}});
    return Transfer(_requests, std::move(url),
                    "[LevelServer] Copy Level " + sourceGroupId + "|" + levelId + " to " + targetGroupId,
                    "Copy");
}

Task<LevelServer::Package> LevelServer::MoveLevel(std::string sourceGroupId, std::string targetGroupId,
                                                  std::string levelId) {
    // Takes the same parameters as copying; the path alone tells the server which is meant.
    std::string url = _url + "/level/move" +
                      Query({{"group", sourceGroupId}, {"target_group", targetGroupId}, {"level", levelId}});
    return Transfer(_requests, std::move(url),
                    "[LevelServer] Move Level " + sourceGroupId + "|" + levelId + " to " + targetGroupId,
                    "Move");
}

Task<LevelServer::Package> LevelServer::RenameLevel(std::string groupID, std::string levelID,
                                                    std::string targetLevelId) {
    // The group stays the same: level is the current id and target_level the new one.
    std::string url = _url + "/level/rename" +
                      Query({{"group", groupID}, {"level", levelID}, {"target_level", targetLevelId}});
    return Transfer(_requests, std::move(url),
                    "[LevelServer] Rename Level " + groupID + "|" + levelID + " to " + targetLevelId,
                    "Rename");
}

}  // namespace Game::CoreKernel::LevelToolkit::Server
