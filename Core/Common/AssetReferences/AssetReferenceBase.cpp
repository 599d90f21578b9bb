/*
 * Judges a GUID text by its form alone: 32 characters are checked digit by digit, any other length
 * goes to IsGuid.
 */
#include "Core/Common/AssetReferences/AssetReferenceBase.h"

#include <algorithm>
#include <cctype>

#include "Engine/Random/Guid.h"

namespace Core::Common {

bool AssetReferenceBase::RuntimeKeyIsValid() const {
    const std::string& guid = AssetGUID();
    // Taking unsigned char keeps isxdigit defined for bytes above 127.
    if (guid.size() == 32)
        return std::all_of(guid.begin(), guid.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
    return Engine::Random::IsGuid(guid);
}

}  // namespace Core::Common
