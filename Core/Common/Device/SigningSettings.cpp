/*
 * Reads the keystore password from the process environment and takes the keystore name from
 * BuildConstants.
 */
#include "Core/Common/Device/SigningSettings.h"

#include <cstdlib>

#include "Core/Common/Device/BuildConstants.h"

namespace Core::Common {

std::optional<std::string> SigningSettings::KeystorePass() {
    const char* value = std::getenv(KeystorePassVariable);
    // The null test comes first because *value would dereference it.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

std::string SigningSettings::KeystoreName() {
    return BuildConstants::KeystoreName();
}

}  // namespace Core::Common
