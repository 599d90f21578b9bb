/*
 * Masks secrets by key name, not by looking at values. A key is broken into lower-case words that
 * are checked against fixed lists; Value applies the verdict to one pair, Json to the members of a
 * parsed document before printing it again. Json shortens last, because a document cut first would
 * no longer parse.
 */
#include "Core/Quorrel/LogRedaction.h"

#include <array>
#include <cctype>
#include <exception>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Core/Json/Json.h"

namespace Core::Quorrel {

namespace {

// A capital starts a new word only after a lower-case letter, so runs of capitals stay whole:
// "deviceID" gives "device" and "id", while "APIKey" gives "apikey". Joined forms in the lists
// catch the latter kind.
std::vector<std::string> Words(std::string_view key) {
    std::vector<std::string> words;
    std::string word;
    char previous = 0;
    for (char c : key) {
        // The character functions accept only unsigned char values or EOF; a negative char from a
        // non-ASCII byte would be undefined behaviour.
        const auto byte = static_cast<unsigned char>(c);
        if (!std::isalnum(byte)) {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            if (std::isupper(byte) && previous && std::islower(static_cast<unsigned char>(previous)) &&
                !word.empty()) {
                words.push_back(std::move(word));
                word.clear();
            }
            word.push_back(static_cast<char>(std::tolower(byte)));
        }
        previous = c;
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& set, std::string_view word) {
    for (std::string_view item : set) {
        if (item == word) return true;
    }
    return false;
}

constexpr std::array<std::string_view, 22> Credentials = {
    "token",   "secret", "password", "passwd",     "pwd",           "pass",     "passphrase", "auth",
    "bearer",  "cookie", "session",  "credential", "credentials",   "apikey",   "signature",  "sig",
    "private", "jwt",    "otp",      "pin",        "authorization", "sessionid"};
constexpr std::array<std::string_view, 12> DeviceIds = {"idfa",      "idfv",     "gaid",     "adid",
                                                        "aaid",      "imei",     "udid",     "meid",
                                                        "androidid", "deviceid", "vendorid", "advertid"};
// Neither an owner nor an id word is secret by itself; IsSecretKey asks for one of each, so
// "device_id" is masked and "user_id" is shown.
constexpr std::array<std::string_view, 8> IdOwners = {"device",  "vendor",      "advert", "advertising",
                                                      "android", "attribution", "ad",     "install"};
constexpr std::array<std::string_view, 3> IdWords = {"id", "uid", "guid"};

void RedactTree(nlohmann::ordered_json& node) {
    // Iterative, so that a deep document cannot exhaust the stack.
    std::vector<nlohmann::ordered_json*> pending{&node};
    while (!pending.empty()) {
        nlohmann::ordered_json* current = pending.back();
        pending.pop_back();
        if (current->is_object()) {
            for (auto it = current->begin(); it != current->end(); ++it) {
                // A secret key masks its whole value, objects and arrays included, so nothing
                // below it is visited. The walk assigns values but never resizes a container, so
                // the pointers waiting in pending stay valid.
                if (LogRedaction::IsSecretKey(it.key())) {
                    *it = std::string(LogRedaction::Mask);
                } else {
                    pending.push_back(&*it);
                }
            }
        } else if (current->is_array()) {
            for (auto& element : *current) pending.push_back(&element);
        }
    }
}

}  // namespace

// One word from Credentials or DeviceIds settles it. Otherwise two halves must both occur, in any
// order: "clientKey" is secret, "key" or "client" alone is not.
bool LogRedaction::IsSecretKey(std::string_view key) {
    const std::vector<std::string> words = Words(key);
    bool hasId = false;
    bool hasIdOwner = false;
    bool hasKey = false;
    bool hasApi = false;
    for (const std::string& word : words) {
        if (Contains(Credentials, word) || Contains(DeviceIds, word)) return true;
        if (Contains(IdWords, word)) hasId = true;
        if (Contains(IdOwners, word)) hasIdOwner = true;
        if (word == "key") hasKey = true;
        if (word == "api" || word == "access" || word == "client") hasApi = true;
    }
    return (hasId && hasIdOwner) || (hasKey && hasApi);
}

std::string LogRedaction::Value(std::string_view key, std::string_view value) {
    return IsSecretKey(key) ? std::string(Mask) : std::string(value);
}

std::string LogRedaction::Json(std::string_view text, std::size_t limit) {
    try {
        nlohmann::ordered_json tree = Core::Json::Json::Deserialize(text);
        if (tree.is_object() || tree.is_array()) {
            RedactTree(tree);
            return Cut(tree.dump(), limit);
        }
    } catch (const std::exception&) {
        // Not JSON: logged as it came.
    }
    return Cut(text, limit);
}

// The limit counts bytes of the kept text; the note comes on top. With the bytes 61 C3 A9 and
// limit 2, byte 2 is a continuation byte, so end steps back to 1 and the result is "a... (3
// bytes)".
std::string LogRedaction::Cut(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // Do not split a UTF-8 sequence.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return fmt::format("{}... ({} bytes)", text.substr(0, end), text.size());
}

}  // namespace Core::Quorrel
