#pragma once

// Crash and error reporting SDK.
// The real SDK: installs crash handlers, captures errors and exceptions as reports with
// the release, environment, user, tags and recent breadcrumbs, samples them, lets the app
// filter or edit each report in a before-send hook, traces transactions with child spans,
// and uploads everything to its service.
// The stand-in: nothing leaves the process and no crash handler is installed. Reports
// pass the same pipeline (enabled after Init, sample rate, before-send hook) and the ones
// that pass are recorded; breadcrumbs are kept up to the options' limit, the oldest
// dropped first; transactions and spans are kept (the latest MaxTransactions). Sampling
// is deterministic: a rate r keeps the n-th report when floor(n r) grows.

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Sdk/CrashSpan.h"

namespace Engine::Sdk {

enum class CrashLevel { Debug, Info, Warning, Error, Fatal };

struct Breadcrumb {
    std::string message;
    std::string category;
    std::string type;
    std::map<std::string, std::string> data;
    CrashLevel level = CrashLevel::Info;
    double timestamp = 0.0;
};

struct CrashEvent {
    std::string eventId;
    CrashLevel level = CrashLevel::Error;
    std::string message;
    std::string exceptionType;
    std::string release;
    std::string environment;
    std::string userId;
    std::map<std::string, std::string> tags;
    std::vector<Breadcrumb> breadcrumbs;
};

struct CrashReportOptions {
    std::string endpoint;
    std::string release;
    std::string environment;
    bool captureInEditor = false;
    // Share of reports sent; none means all.
    std::optional<float> sampleRate;
    float tracesSampleRate = 0.f;
    int maxBreadcrumbs = 100;
    // Returns the report to send (possibly changed) or none to drop it.
    std::function<std::optional<CrashEvent>(CrashEvent)> beforeSend;
};

class CrashReporter {
public:
    static constexpr std::size_t MaxTransactions = 100;

    CrashReporter() = default;
    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;

    void Init(CrashReportOptions options);
    bool IsEnabled() const { return _enabled; }
    const CrashReportOptions& Options() const { return _options; }
    CrashReportOptions& MutableOptions() { return _options; }
    void Close() { _enabled = false; }

    void SetTag(std::string key, std::string value) { _tags[std::move(key)] = std::move(value); }
    void RemoveTag(const std::string& key) { _tags.erase(key); }
    const std::map<std::string, std::string>& Tags() const { return _tags; }
    void SetUser(std::string userId) { _userId = std::move(userId); }
    const std::string& UserId() const { return _userId; }

    void AddBreadcrumb(Breadcrumb breadcrumb);
    const std::deque<Breadcrumb>& Breadcrumbs() const { return _breadcrumbs; }

    // The report's id, or empty when it was not sent (disabled, sampled out or dropped).
    std::string CaptureMessage(std::string message, CrashLevel level = CrashLevel::Info);
    std::string CaptureException(const std::exception& error, CrashLevel level = CrashLevel::Error);
    const std::vector<CrashEvent>& SentEvents() const { return _sent; }
    int DroppedEvents() const { return _dropped; }

    std::shared_ptr<CrashSpan> StartTransaction(std::string name, std::string operation,
                                                std::string description = {});
    const std::deque<std::shared_ptr<CrashSpan>>& Transactions() const { return _transactions; }

private:
    std::string Capture(CrashEvent event);

    CrashReportOptions _options;
    bool _enabled = false;
    std::map<std::string, std::string> _tags;
    std::string _userId;
    std::deque<Breadcrumb> _breadcrumbs;
    std::vector<CrashEvent> _sent;
    int _dropped = 0;
    std::deque<std::shared_ptr<CrashSpan>> _transactions;
    std::uint64_t _eventCount = 0;
    std::uint64_t _traceCount = 0;
    std::uint64_t _nextId = 0;
};

}  // namespace Engine::Sdk
