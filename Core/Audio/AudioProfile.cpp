/*
 * Binds the record that holds the music and sound switches to a fixed type name in the JSON
 * builder.
 */
#include "Core/Audio/AudioProfile.h"

#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"

namespace Core::Audio {

void AudioProfile::Register() {
    Core::Json::JsonPolymorphBuilder::Register<AudioProfile>("Core.Audio.AudioProfile, Core.Audio",
                                                             Core::Json::JsonPolymorphAttribute());
}

}  // namespace Core::Audio
