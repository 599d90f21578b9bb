#pragma once

#include "Core/Interface/Audio/AudioReference.h"

namespace Game::Quillon {

// The board's own sounds, by the GUIDs of their audio assets in Content/Audio.
struct BoardSounds {
    // A pick-up taken (coins, cherries, the paint bucket).
    static Core::Interface::Audio::AudioReference PickUp() {
        return Core::Interface::Audio::AudioReference("b7a10000000040000000000000b10101");
    }
    // A booster fires.
    static Core::Interface::Audio::AudioReference Booster() {
        return Core::Interface::Audio::AudioReference("b7a10000000040000000000000b10102");
    }
    // A mover jumps through a teleport.
    static Core::Interface::Audio::AudioReference Teleport() {
        return Core::Interface::Audio::AudioReference("b7a10000000040000000000000b10103");
    }
    // The piece runs into something and stops.
    static Core::Interface::Audio::AudioReference Stop() {
        return Core::Interface::Audio::AudioReference("b7a10000000040000000000000b10104");
    }
    // A hatch opens or closes.
    static Core::Interface::Audio::AudioReference Hatch() {
        return Core::Interface::Audio::AudioReference("b7a10000000040000000000000b10105");
    }
    // A bot is destroyed.
    static Core::Interface::Audio::AudioReference BotDestroyed() {
        return Core::Interface::Audio::AudioReference("b7a10000000040000000000000b10106");
    }
};

}  // namespace Game::Quillon
