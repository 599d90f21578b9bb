/*
 * Reads the extended kind's settings from JSON text through the shared deserializer.
 */
#include "Game/ExtendedContent/ECSettings.h"

#include "Core/Json/Json.h"

namespace Game::ExtendedContent {

ECSettings ECSettings::FromJson(const std::string& text) {
    return Core::Json::Json::Deserialize<ECSettings>(text);
}

}  // namespace Game::ExtendedContent
