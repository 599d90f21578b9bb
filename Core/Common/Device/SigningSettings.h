#pragma once

#include <optional>
#include <string>

namespace Core::Common {

// Settings of the signing step of the build pipeline. The keystore password is a secret: it is
// never compiled into the game, stored in a resource or logged; the signing tool reads it from
// its environment when it runs. The game itself never calls KeystorePass.
class SigningSettings {
public:
    static constexpr const char* KeystorePassVariable = "GAME_KEYSTORE_PASS";

    // The environment's value of GAME_KEYSTORE_PASS, read at each call; nullopt when it is
    // unset or empty (there is no built-in default).
    static std::optional<std::string> KeystorePass();
    // The keystore's name, which is no secret (BuildConstants::KeystoreName).
    static std::string KeystoreName();
};

}  // namespace Core::Common
