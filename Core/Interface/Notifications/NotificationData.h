/*
 * Holds one configuration row that callers can only read through getters. Describe is the way in:
 * it hands a visitor each key with a reference to its field, so a JSON reader can fill the private
 * members.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Core::Interface::Notifications {

// The configuration row of a notification: delays in seconds, title and text as
// localization keys.
class NotificationData {
public:
    const std::string& ID() const { return _id; }
    std::int32_t Priority() const { return _priority; }
    std::int64_t Delay() const { return _delay; }
    std::int64_t Range() const { return _range; }
    const std::string& Title() const { return _title; }
    const std::string& Text() const { return _text; }
    bool Sound() const { return _sound; }

    template <class V>
    void Describe(V& v) {
        // The key strings, leading underscore included, must match the stored rows; the member
        // names may differ.
        v("_id", _id);
        v("_priority", _priority);
        v("_delay", _delay);
        v("_range", _range);
        v("_title", _title);
        v("_text", _text);
        v("_sound", _sound);
    }

private:
    std::string _id;
    std::int32_t _priority = 0;
    std::int64_t _delay = 0;
    std::int64_t _range = 0;
    std::string _title;
    std::string _text;
    // A default-constructed row is silent, while a Notification starts with its sound on.
    bool _sound = false;
};

}  // namespace Core::Interface::Notifications
