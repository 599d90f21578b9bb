/*
 * Turns JSON text into a settings object by way of the shared deserializer.
 */
#include "Game/LoadableContent/LCSettings.h"

#include "Core/Json/Json.h"

namespace Game::LoadableContent {

LCSettings LCSettings::FromJson(const std::string& text) {
    return Core::Json::Json::Deserialize<LCSettings>(text);
}

}  // namespace Game::LoadableContent
