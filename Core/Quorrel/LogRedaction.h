#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Core::Quorrel {

// Keeps secrets out of the log when outside texts (server answers, automation arguments)
// are written there: credentials (tokens, passwords, keys, signatures, sessions, cookies)
// and device or advertising identifiers. The user id is no secret and stays.
class LogRedaction {
public:
    static constexpr std::string_view Mask = "<redacted>";
    // Longest text written for one answer; the rest is cut with a note of the full size.
    static constexpr std::size_t DefaultLimit = 4096;

    // Whether the key names a secret. Keys are split into words at separators and at
    // lower-to-upper case changes ("deviceId", "device_id", "X-Auth-Token").
    static bool IsSecretKey(std::string_view key);

    // The value, or Mask when the key names a secret.
    static std::string Value(std::string_view key, std::string_view value);

    // A JSON text with the values of secret members replaced by Mask at any depth, compact;
    // text that is not JSON stays as it is. Either way cut to `limit` characters.
    static std::string Json(std::string_view text, std::size_t limit = DefaultLimit);

    // The text cut to `limit` characters, with "... (<n> bytes)" when it was longer.
    static std::string Cut(std::string_view text, std::size_t limit = DefaultLimit);
};

}  // namespace Core::Quorrel
