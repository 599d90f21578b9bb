/*
 * Turns messages and exceptions into events that pass an enabled check, optional sampling and an
 * optional hook before being stored in _sent. Both capture calls fill in an event and share
 * Capture, which adds the release, user, tags and breadcrumbs gathered beforehand. Tags, user and
 * breadcrumbs are kept even while disabled, so context set before Init still reaches later events.
 * Transactions are sampled with a counter of their own.
 */
#include "Engine/Sdk/CrashReporter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "Engine/Log/Log.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Text/TextUtil.h"

namespace Engine::Sdk {

namespace {

// Keeps the n-th of a series when floor(n * rate) grows: exact shares without randomness.
bool Sample(double rate, std::uint64_t& count) {
    rate = std::clamp(rate, 0.0, 1.0);
    ++count;
    // With rate 0.25, counts 1 to 3 floor to 0 and count 4 gives 1, so every fourth call passes;
    // rate 1 passes all and rate 0 none.
    return std::floor(static_cast<double>(count) * rate) > std::floor(static_cast<double>(count - 1) * rate);
}

}  // namespace

void CrashReporter::Init(CrashReportOptions options) {
    _options = std::move(options);
    _enabled = true;
    // Breadcrumbs may have been gathered under an earlier limit, so the oldest beyond the new one
    // go now. A negative limit counts as 0, since casting it directly would give a huge size.
    while (_breadcrumbs.size() > static_cast<std::size_t>(std::max(0, _options.maxBreadcrumbs)))
        _breadcrumbs.pop_front();
}

void CrashReporter::AddBreadcrumb(Breadcrumb breadcrumb) {
    std::size_t limit = static_cast<std::size_t>(std::max(0, _options.maxBreadcrumbs));
    if (limit == 0) return;
    if (breadcrumb.timestamp == 0.0) breadcrumb.timestamp = Engine::Runtime::Time::RealtimeSinceStartup();
    _breadcrumbs.push_back(std::move(breadcrumb));
    while (_breadcrumbs.size() > limit) _breadcrumbs.pop_front();
}

std::string CrashReporter::CaptureMessage(std::string message, CrashLevel level) {
    CrashEvent event;
    event.level = level;
    event.message = std::move(message);
    return Capture(std::move(event));
}

std::string CrashReporter::CaptureException(const std::exception& error, CrashLevel level) {
    CrashEvent event;
    event.level = level;
    event.message = error.what();
    event.exceptionType = Engine::Text::TypeName(typeid(error));
    return Capture(std::move(event));
}

std::string CrashReporter::Capture(CrashEvent event) {
    if (!_enabled) return {};
    if (_options.sampleRate && !Sample(*_options.sampleRate, _eventCount)) {
        ++_dropped;
        return {};
    }
    // The id is taken before the hook runs, so a report the hook drops leaves a gap in the
    // numbering.
    event.eventId = fmt::format("{:032x}", ++_nextId);
    event.release = _options.release;
    event.environment = _options.environment;
    event.userId = _userId;
    for (const auto& [key, value] : _tags) event.tags.emplace(key, value);
    event.breadcrumbs.assign(_breadcrumbs.begin(), _breadcrumbs.end());
    if (_options.beforeSend) {
        std::optional<CrashEvent> kept;
        try {
            kept = _options.beforeSend(event);
        } catch (const std::exception& error) {
            // A broken hook must not lose the report it was given.
            Engine::Log::Exception("[CrashReporter] before-send hook failed", error);
            kept = event;
        }
        if (!kept) {
            ++_dropped;
            return {};
        }
        event = std::move(*kept);
    }
    _sent.push_back(event);
    return event.eventId;
}

std::shared_ptr<CrashSpan> CrashReporter::StartTransaction(std::string name, std::string operation,
                                                           std::string description) {
    // While disabled, Sample is skipped and its count stands still, yet the caller still gets a
    // usable, unsampled span.
    bool sampled = _enabled && Sample(_options.tracesSampleRate, _traceCount);
    auto transaction =
        std::make_shared<CrashSpan>(std::move(name), std::move(operation), std::move(description), sampled);
    _transactions.push_back(transaction);
    while (_transactions.size() > MaxTransactions) _transactions.pop_front();
    return transaction;
}

}  // namespace Engine::Sdk
