/*
 * Serves in-memory files over a loopback HTTP server, so that download code can be tested with
 * real requests. Each request is counted first, then offered to the fault set for its path, and
 * answered from the files only if no fault took it. Requests are handled off the test's thread, so
 * one mutex guards the files, counts and faults.
 */
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include <httplib.h>

#include "Engine/Net/Testing/LoopbackServer.h"

namespace Game::ExportedContent::Testing {

// The content server: files by path, and how often each was asked for.
class ContentServer {
public:
    ContentServer()
        : _server([this](httplib::Server& server) {
              server.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
                  // Copied under the lock and run after its release, so Spoil or Heal may alter
                  // the map while this fault is still running.
                  Fault fault;
                  {
                      std::lock_guard lock(_mutex);
                      ++_hits[request.path];
                      // There is no break, so the last match wins. The map is sorted, so among
                      // matching prefixes that is the longest: for /a/b/c, a fault on /a/b beats
                      // one on /a.
                      for (const auto& [prefix, spoiled] : _faults)
                          if (request.path.starts_with(prefix)) fault = spoiled;
                  }
                  if (fault && fault(response)) return;  // outside the lock: a fault may stall
                  // The file is looked up only now, so a body put while a fault stalled and then
                  // declined is the one served.
                  std::lock_guard lock(_mutex);
                  auto found = _files.find(request.path);
                  if (found == _files.end()) {
                      response.status = 404;
                      return;
                  }
                  response.set_content(found->second, "application/json");
              });
          }) {}

    // Answers the paths under the prefix itself; true when it did.
    using Fault = std::function<bool(httplib::Response&)>;
    // A second fault on the same prefix replaces the first. A fault that returns false lets the
    // normal answer follow.
    void Spoil(const std::string& prefix, Fault fault) {
        std::lock_guard lock(_mutex);
        _faults[prefix] = std::move(fault);
    }
    void Heal() {
        std::lock_guard lock(_mutex);
        _faults.clear();
    }
    void Put(const std::string& path, std::string body) {
        std::lock_guard lock(_mutex);
        _files[path] = std::move(body);
    }
    // Counts spoiled and 404 answers too, and gives 0 for a path not yet requested.
    int Hits(const std::string& path) {
        std::lock_guard lock(_mutex);
        return _hits[path];
    }
    std::string Url(const std::string& path) const { return _server.Url(path); }

private:
    std::mutex _mutex;
    std::map<std::string, std::string> _files;
    std::map<std::string, int> _hits;
    std::map<std::string, Fault> _faults;
    // Declared last, so the mutex and maps exist before a request can arrive and outlive the
    // server on destruction.
    Engine::Net::Testing::LoopbackServer _server;
};

// Builds three entries. For bundle b in folder f: group b depends on b_assets, the bundle b_assets
// lies at $CDN_LC$/f/b_assets, and the config asset depends on b_assets. The extra text is pasted
// in after the last entry, so it must start with a comma; no argument is escaped.
inline std::string CatalogText(const std::string& bundle, const std::string& folder,
                               const std::string& extra = "") {
    return R"({"entries":[)"
           R"({"key":")" +
           bundle + R"(","type":"group","internalId":")" + bundle + R"(","dependencies":[")" + bundle +
           R"(_assets"]},)"
           R"({"key":")" +
           bundle + R"(_assets","type":"bundle","internalId":"$CDN_LC$/)" + folder + "/" + bundle +
           R"(_assets","hash":"h1","files":["Configs/TestConfig.asset"]},)"
           R"({"key":"Assets/RemoteAssets/LoadableContent/Test/)" +
           bundle +
           R"(/Configs/TestConfig.asset","type":"config","internalId":"Configs/TestConfig.asset","dependencies":[")" +
           bundle + R"(_assets"]})" + extra + "]}";
}

}  // namespace Game::ExportedContent::Testing
