/*
 * Keeps notification channels, scheduled and displayed entries and the permission state in memory
 * and mirrors them to a JSON file. The constructor loads that file, and the methods that change
 * the state here write all of it again. An entry needs a registered channel to be scheduled;
 * DeliverDue, given the current time, then takes what is due, moves repeating entries on, and
 * shows and announces them if permission is given. Announcements and permission answers go out
 * through _callbacks.
 */
#include "Engine/Sdk/LocalNotifications.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "Engine/Log/Log.h"

namespace Engine::Sdk {

namespace {

// The file is ours, but it sits in a folder anyone can edit: refuse deep nesting before
// the tree is built.
constexpr int MaxDepth = 8;

// Each name sits at the index of its enum value, so the order must follow the enums. The file
// stores these texts: renaming one makes existing files fall back to the default passed to
// FromName.
constexpr std::array<const char*, 6> PermissionNames = {"NotRequested",   "Allowed",
                                                        "Denied",         "DeniedDontAskAgain",
                                                        "RequestPending", "NotificationsBlockedForApp"};
constexpr std::array<const char*, 4> ImportanceNames = {"None", "Low", "Default", "High"};
constexpr std::array<const char*, 2> StyleNames = {"None", "BigText"};

// The match is exact: with StyleNames, "BigText" gives value 1, while "bigtext" or an empty name
// gives the fallback.
template <class E, std::size_t N>
E FromName(const std::string& name, const std::array<const char*, N>& names, E fallback) {
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<E>(i);
    return fallback;
}

template <class E, std::size_t N>
const char* NameOf(E value, const std::array<const char*, N>& names) {
    // A negative value turns into a huge index here and so also ends up at names[0].
    auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : names[0];
}

nlohmann::json ToJson(const ScheduledNotification& entry) {
    const auto& n = entry.notification;
    return {{"ID", entry.id},
            {"Channel", entry.channelId},
            {"Title", n.title},
            {"Text", n.text},
            {"SmallIcon", n.smallIcon},
            {"LargeIcon", n.largeIcon},
            {"FireTime", n.fireTime},
            {"RepeatInterval", n.repeatInterval},
            {"ShowTimestamp", n.showTimestamp},
            {"Style", NameOf(n.style, StyleNames)},
            {"ShowInForeground", n.showInForeground},
            {"IntentData", n.intentData},
            {"AutoCancel", n.autoCancel}};
}

ScheduledNotification FromJson(const nlohmann::json& json) {
    ScheduledNotification entry;
    // Only the ID is required: at() throws without it, and the whole load is given up. The other
    // fields take a default when absent, though a value of the wrong type throws too.
    entry.id = json.at("ID").get<int>();
    entry.channelId = json.value("Channel", std::string());
    auto& n = entry.notification;
    n.title = json.value("Title", std::string());
    n.text = json.value("Text", std::string());
    n.smallIcon = json.value("SmallIcon", std::string());
    n.largeIcon = json.value("LargeIcon", std::string());
    n.fireTime = json.value("FireTime", std::int64_t{0});
    n.repeatInterval = std::max<std::int64_t>(0, json.value("RepeatInterval", std::int64_t{0}));
    n.showTimestamp = json.value("ShowTimestamp", false);
    n.style = FromName(json.value("Style", std::string()), StyleNames, NotificationStyle::None);
    n.showInForeground = json.value("ShowInForeground", true);
    n.intentData = json.value("IntentData", std::string());
    n.autoCancel = json.value("AutoCancel", true);
    return entry;
}

}  // namespace

const char* ToString(NotificationPermission permission) {
    return NameOf(permission, PermissionNames);
}

LocalNotifications::LocalNotifications(const std::filesystem::path& dataFolder)
    : _path(dataFolder / FileName) {
    Load();
}

void LocalNotifications::Load() {
    std::error_code error;
    if (!std::filesystem::exists(_path, error)) return;
    try {
        std::ifstream file(_path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        // Throwing from the callback stops the parse at once. Files written by Save nest three
        // levels deep (root, list, entry), well under the limit.
        auto limit = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > MaxDepth) throw std::runtime_error("nested too deeply");
            return true;
        };
        nlohmann::json json = nlohmann::json::parse(text.str(), limit);
        // The lists are read into locals first, so that a bad entry further down leaves the
        // members as they were.
        std::vector<NotificationChannel> channels;
        for (const auto& item : json.value("Channels", nlohmann::json::array())) {
            NotificationChannel channel;
            channel.id = item.at("ID").get<std::string>();
            channel.name = item.value("Name", std::string());
            channel.description = item.value("Description", std::string());
            channel.importance = FromName(item.value("Importance", std::string()), ImportanceNames,
                                          NotificationImportance::Default);
            channels.push_back(std::move(channel));
        }
        std::vector<ScheduledNotification> scheduled, displayed;
        for (const auto& item : json.value("Scheduled", nlohmann::json::array()))
            scheduled.push_back(FromJson(item));
        for (const auto& item : json.value("Displayed", nlohmann::json::array()))
            displayed.push_back(FromJson(item));
        // New ids must not collide with loaded ones, whatever NextID says: NextID 3 with an entry
        // 7 gives 8.
        int nextId = json.value("NextID", 1);
        for (const auto& entry : scheduled) nextId = std::max(nextId, entry.id + 1);
        for (const auto& entry : displayed) nextId = std::max(nextId, entry.id + 1);
        _channels = std::move(channels);
        _scheduled = std::move(scheduled);
        _displayed = std::move(displayed);
        _nextId = nextId;
        _permission = FromName(json.value("Permission", std::string()), PermissionNames,
                               NotificationPermission::NotRequested);
    } catch (const std::exception& failure) {
        Engine::Log::Warning(fmt::format("[Notifications] Unreadable schedule file '{}', starting empty: {}",
                                         _path.string(), failure.what()));
    }
}

void LocalNotifications::Save() const {
    nlohmann::json json = {{"NextID", _nextId}, {"Permission", ToString(_permission)}};
    json["Channels"] = nlohmann::json::array();
    for (const auto& channel : _channels)
        json["Channels"].push_back({{"ID", channel.id},
                                    {"Name", channel.name},
                                    {"Description", channel.description},
                                    {"Importance", NameOf(channel.importance, ImportanceNames)}});
    json["Scheduled"] = nlohmann::json::array();
    for (const auto& entry : _scheduled) json["Scheduled"].push_back(ToJson(entry));
    json["Displayed"] = nlohmann::json::array();
    for (const auto& entry : _displayed) json["Displayed"].push_back(ToJson(entry));

    std::error_code error;
    std::filesystem::create_directories(_path.parent_path(), error);
    std::filesystem::path temp = _path;
    temp += ".tmp";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file << json.dump(2);
        if (!file) {
            Engine::Log::Error(fmt::format("[Notifications] Can not write '{}'", temp.string()));
            return;
        }
    }
    // The old file stays in place until this rename, so a write interrupted part way does not
    // leave half a schedule under the real name. On success the call clears error, so a leftover
    // from create_directories is not reported here.
    std::filesystem::rename(temp, _path, error);
    if (error) {
        Engine::Log::Error(
            fmt::format("[Notifications] Can not replace '{}': {}", _path.string(), error.message()));
        std::filesystem::remove(temp, error);
    }
}

void LocalNotifications::RegisterChannel(NotificationChannel channel) {
    // Registering a known id again replaces the channel in its place; scheduled entries hold just
    // the channel id, so they need no change.
    auto it =
        std::find_if(_channels.begin(), _channels.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it != _channels.end())
        *it = std::move(channel);
    else
        _channels.push_back(std::move(channel));
    Save();
}

int LocalNotifications::SendNotification(LocalNotification notification, const std::string& channelId) {
    bool known =
        std::any_of(_channels.begin(), _channels.end(), [&](const auto& c) { return c.id == channelId; });
    if (!known) {
        Engine::Log::Warning("[Notifications] Unknown channel " + channelId);
        return -1;
    }
    notification.repeatInterval = std::max<std::int64_t>(0, notification.repeatInterval);
    // _nextId is saved with the entries, so an id cancelled earlier is not handed out again after
    // a reload.
    ScheduledNotification entry{_nextId++, channelId, std::move(notification)};
    _scheduled.push_back(std::move(entry));
    Save();
    return _scheduled.back().id;
}

bool LocalNotifications::Cancel(int id) {
    // A repeating notification can be in both lists at once, so both are searched and its future
    // repeats end together with the shown entry.
    auto removed = std::erase_if(_scheduled, [&](const auto& e) { return e.id == id; }) +
                   std::erase_if(_displayed, [&](const auto& e) { return e.id == id; });
    if (removed) Save();
    return removed > 0;
}

void LocalNotifications::CancelAllScheduled() {
    _scheduled.clear();
    Save();
}

// Scheduled repeats remain and can show again when next due.
void LocalNotifications::CancelAllDisplayed() {
    _displayed.clear();
    Save();
}

int LocalNotifications::DeliverDue(std::int64_t now) {
    std::vector<ScheduledNotification> due;
    for (auto it = _scheduled.begin(); it != _scheduled.end();) {
        if (it->notification.fireTime > now) {
            ++it;
            continue;
        }
        // Copied before the time moves on, so the shown entry keeps the time at which it was due.
        due.push_back(*it);
        if (it->notification.repeatInterval > 0) {
            auto& n = it->notification;
            // Missed repeats collapse into one, as the system shows one entry.
            std::int64_t periods = (now - n.fireTime) / n.repeatInterval + 1;
            // With fireTime 100, interval 60 and now 250, periods is 150 / 60 + 1 = 3 and the next
            // time 280. The + 1 puts it past now even on an exact multiple: at now 220 it is also
            // 280.
            n.fireTime += periods * n.repeatInterval;
            ++it;
        } else {
            it = _scheduled.erase(it);
        }
    }
    if (due.empty()) return 0;
    // Without the permission the system drops them unseen.
    bool allowed = _permission == NotificationPermission::Allowed;
    if (allowed) {
        for (const auto& entry : due) {
            // A repeat replaces its earlier showing instead of being listed twice, and moves to
            // the end.
            std::erase_if(_displayed, [&](const auto& e) { return e.id == entry.id; });
            _displayed.push_back(entry);
            std::string data = entry.notification.intentData;
            _callbacks.Post([this, data] { OnNotificationReceived.Invoke(data); });
        }
    }
    // Saved even without permission, because one-shot entries are gone and repeats have moved on;
    // otherwise a reload would bring them up as due again.
    Save();
    return allowed ? static_cast<int>(due.size()) : 0;
}

void LocalNotifications::RequestPermission(std::function<void(NotificationPermission)> done) {
    // In the other states, such as Allowed or DeniedDontAskAgain, no dialog is counted and done
    // gets the current state.
    bool ask =
        _permission == NotificationPermission::NotRequested || _permission == NotificationPermission::Denied;
    if (ask) {
        ++_dialogs;
        _permission = _permissionAnswer;
        Save();
        Engine::Log::Info(
            fmt::format("[Notifications] Permission dialog (sandbox) answered {}", ToString(_permission)));
    }
    // The answer is captured by value, so a later change of _permission does not alter what this
    // caller is told.
    NotificationPermission answer = _permission;
    _callbacks.Post([answer, done = std::move(done)] {
        if (done) done(answer);
    });
}

}  // namespace Engine::Sdk
