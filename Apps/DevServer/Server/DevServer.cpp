#include "Apps/DevServer/Server/DevServer.h"

#include <httplib.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Apps/DevServer/Server/Exchange.h"
#include "Apps/DevServer/Server/LeaderboardExchange.h"
#include "Apps/DevServer/Server/LevelExchange.h"
#include "Apps/DevServer/Server/LiveOpsExchange.h"
#include "Apps/DevServer/Server/Loopback.h"
#include "Engine/Log/Log.h"

namespace Apps::DevServer {

namespace fs = std::filesystem;

namespace {

// Overwrites whatever the response already holds, which lets Spoil replace a finished answer.
void Send(httplib::Response& response, const Reply& reply) {
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType.c_str());
}

// The answer spoiled by the fault. A held answer waits here until the server stops.
void Spoil(httplib::Response& response, const Fault& fault, Faults& faults) {
    switch (fault.kind) {
        case FaultKind::Late:
        case FaultKind::Never:
            // Nothing left to do: Route waits out a late answer before the handler runs, and a
            // held one returns before reaching this function.
            break;
        case FaultKind::Status:
            // The handler has already run, so whatever it stored stays stored although the client
            // is told it failed.
            Send(response, ErrorReply(fault.status, "A fault was armed for this path"));
            break;
        case FaultKind::NotJson:
            // Only the body is replaced. The handler's status stays, so the client can get a 200
            // labelled as JSON that does not parse.
            response.set_content("<html>not json", "application/json");
            break;
        case FaultKind::Cut: {
            // Shared with the provider below, which is called after this function has returned.
            auto body = std::make_shared<std::string>(response.body);
            // Gives an empty answer something to cut: half of "{}" is still one byte.
            if (body->empty()) *body = "{}";
            const std::string type = response.get_header_value("Content-Type");
            response.body.clear();
            // Announces the full length but delivers half: a body of 100 bytes promises 100 and
            // sends 50.
            response.set_content_provider(body->size(), type.empty() ? "application/json" : type.c_str(),
                                          [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset == 0) sink.write(body->data(), body->size() / 2);
                                              // Returning false closes the connection before the rest.
                                              return false;
                                          });
            break;
        }
    }
    (void)faults;
}

// The comparison is case-sensitive, so ".PNG" is served as application/octet-stream.
std::string ContentType(const fs::path& path) {
    const std::string extension = path.extension().string();
    if (extension == ".json") return "application/json";
    if (extension == ".png") return "image/png";
    if (extension == ".txt") return "text/plain";
    return "application/octet-stream";
}

// A file of the content folder by its path below "/cdn/"; 404 for a path that would leave it.
Reply ServeContent(const fs::path& root, const std::string& relative) {
    fs::path path;
    if (relative.empty() || relative.find('\0') != std::string::npos ||
        relative.find('\\') != std::string::npos)
        throw ClientError(404, "No such content");
    std::stringstream parts(relative);
    for (std::string part; std::getline(parts, part, '/');) {
        // Checks each segment by itself: "a/b.json" passes, while "a//b.json" has an empty segment
        // and is refused.
        if (part.empty() || part == "." || part == "..") throw ClientError(404, "No such content");
        path /= part;
    }
    std::error_code error;
    const fs::path base = fs::canonical(root, error);
    // Resolves symbolic links and fails for a file that does not exist, which ends in the same 404
    // as a refused path.
    const fs::path file = fs::canonical(base / path, error);
    if (error || !fs::is_regular_file(file, error)) throw ClientError(404, "No such content");
    // A link inside the folder may not point out of it.
    const auto [end, ignored] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    // The comparison goes by path components, so with the base "/data/cdn" a file in "/data/cdn2"
    // does not pass, as it would with a plain string prefix.
    if (end != base.end()) throw ClientError(404, "No such content");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return {200, text.str(), ContentType(file)};
}

std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// The store is built from _options, because the parameter has been moved from by then; _options
// must therefore be declared before _data.
DevServer::DevServer(DevServerOptions options) : _options(std::move(options)), _data(_options.data) {
    // Emptied before the exchanges are created on it, so none of them can pick up old data.
    if (_options.reset) _data.Reset();
    _liveOps = std::make_unique<LiveOpsExchange>(_data, _options.content);
    _leaderboards = std::make_unique<LeaderboardExchange>(_data, _options.content);
    _levels = std::make_unique<LevelExchange>(_data);
    _server = std::make_unique<httplib::Server>();
    // Comes last because the routes capture plain pointers to the exchanges and are registered on
    // the server created just above.
    Route();
}

DevServer::~DevServer() {
    Stop();
    // Destroying a joinable std::thread terminates the process. After Run, or without any start,
    // there is no thread to join.
    if (_thread.joinable()) _thread.join();
}

// The port is known only after Bind, so call this once the server has started. The path should
// begin with "/".
std::string DevServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

void DevServer::Route() {
    httplib::Server& server = *_server;
    // Without it every exchange stalls about 40 ms on delayed acknowledgements.
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(MaxBodyBytes);
    server.set_read_timeout(TimeoutSeconds, 0);
    server.set_write_timeout(TimeoutSeconds, 0);
    // An idle kept-alive connection is closed soon, so that stopping never waits long on one.
    server.set_keep_alive_timeout(1);
    // The server takes ownership of the pool. A delayed or held answer occupies one of its workers
    // for as long as it waits.
    server.new_task_queue = [] { return new httplib::ThreadPool(Workers); };

    // Runs before any route, so a refused request uses up no fault. Both the peer address and the
    // Host header must be loopback; a request without a Host header is judged by its address
    // alone.
    server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        const bool loopbackPeer = IsLoopbackAddress(request.remote_addr);
        const bool loopbackHost =
            !request.has_header("Host") || IsLoopbackHost(request.get_header_value("Host"));
        if (loopbackPeer && loopbackHost) return httplib::Server::HandlerResponse::Unhandled;
        Send(response, ErrorReply(403, "This server answers this machine only"));
        return httplib::Server::HandlerResponse::Handled;
    });
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        const std::string target = request.target.empty() ? request.path : request.target;
        Engine::Log::Info(fmt::format("[DevServer] {} {} {}", request.method, target, response.status));
    });
    // Receives what the routes do not catch themselves. A ClientError from a handler is answered
    // in "run" below; other exceptions end here as a 500 carrying their message.
    server.set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, const std::exception_ptr& error) {
            std::string what = "unknown error";
            try {
                // An exception_ptr can only be inspected by throwing it again.
                if (error) std::rethrow_exception(error);
            } catch (const std::exception& exception) {
                what = exception.what();
            } catch (...) {
            }
            Engine::Log::Error("[DevServer] " + what);
            Send(response, ErrorReply(500, what));
        });

    // Every exchange: the armed fault first, then the handler; a refusal is an error document.
    auto on = [this](const char* method, const char* pattern, Handler handler) {
        auto run = [this, handler = std::move(handler)](const httplib::Request& request,
                                                        httplib::Response& response) {
            // Taken once and kept, so the same fault decides what happens both before and after
            // the handler.
            const auto fault = _faults.Take(request.path);
            if (fault && fault->kind == FaultKind::Never) {
                // Blocks this worker until Stop releases it. The handler is never called, so a
                // held request changes no data.
                _faults.Hold();
                Send(response, ErrorReply(503, "The server stopped"));
                return;
            }
            // The delay comes before the handler. Sleep returning false means the server is
            // stopping, and the handler is then skipped.
            if (fault && fault->kind == FaultKind::Late && !_faults.Sleep(fault->delay)) {
                Send(response, ErrorReply(503, "The server stopped"));
                return;
            }
            const std::string host = request.get_header_value("Host");
            // Handlers get the base address the client itself used. The fallback reads _port while
            // answering, as it is not yet known when the routes are registered.
            Call call(request, "http://" + (host.empty() ? fmt::format("127.0.0.1:{}", _port) : host));
            try {
                Send(response, handler(call));
            } catch (const ClientError& error) {
                Send(response, ErrorReply(error.Status(), error.what()));
            }
            // Refusals are spoiled too. An exception other than ClientError leaves before this
            // line and gets a plain 500.
            if (fault) Spoil(response, *fault, _faults);
        };
        if (std::string_view(method) == "GET") {
            _server->Get(pattern, run);
        } else if (std::string_view(method) == "POST_FORM") {
            // The HTTP library refuses a form body over 8 KB unless the route reads the body
            // itself; the server's own body limit still applies while it reads.
            _server->Post(pattern, [run](const httplib::Request& request, httplib::Response& response,
                                         const httplib::ContentReader& content) {
                // The incoming request is const, so a copy collects the body piece by piece and is
                // passed on as if the library had read it.
                httplib::Request read = request;
                content([&read](const char* data, std::size_t length) {
                    read.body.append(data, length);
                    return true;
                });
                run(read, response);
            });
        } else {
            _server->Post(pattern, run);
        }
    };
    // Makes a handler from an exchange and one of its member functions. It holds a plain pointer,
    // so the exchange must live as long as the server can answer.
    auto bind = [](auto* exchange, Reply (std::remove_pointer_t<decltype(exchange)>::*member)(const Call&)) {
        return [exchange, member](const Call& call) { return (exchange->*member)(call); };
    };

    LiveOpsExchange* liveOps = _liveOps.get();
    on("POST", "/liveops/manifest", bind(liveOps, &LiveOpsExchange::Manifest));
    on("GET", "/liveops/environments", bind(liveOps, &LiveOpsExchange::Environments));
    on("POST", "/liveops/abtest/collect", bind(liveOps, &LiveOpsExchange::Collect));
    on("POST", "/liveops/abtest/enforce", bind(liveOps, &LiveOpsExchange::Enforce));
    on("POST", "/liveops/abtest/acknowledge", bind(liveOps, &LiveOpsExchange::Acknowledge));
    on("POST", "/liveops/abtest/inspect", bind(liveOps, &LiveOpsExchange::InspectABTests));
    on("POST", "/liveops/abtest/cleanup", bind(liveOps, &LiveOpsExchange::CleanupABTests));
    on("POST", "/liveops/inspect", bind(liveOps, &LiveOpsExchange::Inspect));
    on("POST", "/liveops/cleanup", bind(liveOps, &LiveOpsExchange::CleanupCampaigns));

    // The part matched by (.*) is the relative path; the content root is copied into the handler.
    on("GET", "/cdn/(.*)",
       [root = _options.content / "cdn"](const Call& call) { return ServeContent(root, call.Capture()); });

    // One JSON line per batch: when it came, who sent it and its event lines.
    on("POST_FORM", "/analytics", [this](const Call& call) {
        // The route reads its body by hand, so the form fields have to be parsed by hand as well.
        httplib::Params form;
        httplib::detail::parse_query_text(call.Request().body, form);
        auto field = [&](const char* name) {
            const auto found = form.find(name);
            return found == form.end() ? std::string() : found->second;
        };
        // Only the field's presence is required; an empty value is accepted and recorded with an
        // empty "lines" array.
        if (form.find("batchParams") == form.end()) throw ClientError(400, "The form has no \"batchParams\"");
        nlohmann::ordered_json line;
        line["time"] = NowSeconds();
        // All four keys are written each time, with an empty string for a field the client left
        // out.
        for (const char* name : {"appName", "user_id", "platform", "version"}) line[name] = field(name);
        line["lines"] = nlohmann::ordered_json::array();
        const std::string batch = field("batchParams");
        // Splits at "#os#": in "a#os#b" the separator is found at 1, "a" is stored and the search
        // resumes at 5, which yields "b". A separator at the very end adds an empty last entry.
        for (std::size_t start = 0; !batch.empty();) {
            const std::size_t end = batch.find("#os#", start);
            line["lines"].push_back(
                batch.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 4;
        }
        // Without an indent, dump gives a single line and escapes newlines inside strings, so each
        // batch stays one line of the file.
        _data.AppendLine("analytics.jsonl", line.dump());
        return Reply{200, "", "text/plain"};
    });

    LeaderboardExchange* leaderboards = _leaderboards.get();
    on("POST", "/leaderboard/insert", bind(leaderboards, &LeaderboardExchange::Insert));
    on("POST", "/leaderboard/select/(.*)", bind(leaderboards, &LeaderboardExchange::Select));
    on("POST", "/leaderboard/update/(.*)", bind(leaderboards, &LeaderboardExchange::Update));
    // The last segment is optional here: the path matches with or without an id after "remove".
    on("POST", "/leaderboard/remove(?:/(.*))?", bind(leaderboards, &LeaderboardExchange::Remove));

    LevelExchange* levels = _levels.get();
    on("GET", "/levels", bind(levels, &LevelExchange::Catalogue));
    on("GET", "/levels/level", bind(levels, &LevelExchange::Load));
    // The captured action is lowercase letters only; a path with anything else matches no route.
    on("POST", "/levels/level/([a-z]+)", bind(levels, &LevelExchange::PostLevel));
    on("POST", "/levels/group/([a-z]+)", bind(levels, &LevelExchange::PostGroup));

    // {"path": prefix, "kind": "late" | "never" | "status" | "cut" | "notjson", "count": N,
    //  "status": code, "seconds": delay}; a count of 0 clears the prefix.
    _server->Post("/dev/faults", [this](const httplib::Request& request, httplib::Response& response) {
        Call call(request, "");
        try {
            const auto& body = call.Json();
            Fault fault;
            if (!TryParseFaultKind(RequireText(body, "kind"), fault.kind))
                throw ClientError(400, "Unknown fault kind");
            const std::string path = RequireText(body, "path");
            int count = body.value("count", 1);
            // Held answers each keep a worker: enough stay free to answer everything else.
            if (fault.kind == FaultKind::Never) count = std::min(count, Workers / 2);
            fault.status = body.value("status", 503);
            // Checked for every kind, even those that do not send this status; leaving it out
            // gives 503, which passes.
            if (fault.status < 400 || fault.status > 599)
                throw ClientError(400, "A fault status is 400 to 599");
            // Fractions are allowed: 0.5 becomes 500 ms. Without the field the delay is 3 s.
            fault.delay = std::chrono::milliseconds(static_cast<long>(body.value("seconds", 3.0) * 1000));
            _faults.Arm(path, fault, count);
            // Reports the count actually armed, which for held answers may be lower than the one
            // asked for.
            Send(response, JsonReply({{"path", path}, {"count", count}}));
        } catch (const ClientError& error) {
            Send(response, ErrorReply(error.Status(), error.what()));
        } catch (const nlohmann::json::exception& error) {
            // A field of the wrong type, such as a text for "count", is the client's mistake and
            // gets a 400, not the general 500.
            Send(response, ErrorReply(400, error.what()));
        }
    });
}

void DevServer::Bind() {
    // Port 0 lets the system choose a free one, and _port then holds the choice.
    if (_options.port == 0) {
        _port = _server->bind_to_any_port("127.0.0.1");
    } else if (_server->bind_to_port("127.0.0.1", _options.port)) {
        _port = _options.port;
    }
    // Covers both branches: bind_to_any_port returns a negative number on failure, and a failed
    // bind_to_port leaves _port as it was.
    if (_port <= 0) throw std::runtime_error(fmt::format("The port {} could not be bound", _options.port));
}

void DevServer::Start() {
    // Bound on the caller's thread, so a port in use throws here and Url is usable as soon as
    // Start returns.
    Bind();
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // Stop only works once the accept loop runs.
    while (!_server->is_running()) std::this_thread::yield();
}

// Blocks the calling thread until Stop is called from elsewhere.
void DevServer::Run() {
    Bind();
    _server->listen_after_bind();
}

void DevServer::Stop() {
    // Held and delayed requests are released first; otherwise their workers would still be waiting
    // while the server tries to shut down. The destructor calls Stop again, so both calls must
    // tolerate being repeated.
    _faults.Stop();
    _server->stop();
}

}  // namespace Apps::DevServer
