#pragma once

#include "Core/Interface/Audio/AudioReference.h"

namespace Game::Battlepass {

// The pass screen's sounds, by the GUIDs of their audio assets in Content/Audio.
struct BattlepassSounds {
    // A cell claimed, at the tap.
    static Core::Interface::Audio::AudioReference Claim() {
        return Core::Interface::Audio::AudioReference("b7a10000000040000000000000ba0101");
    }
    // Each fill of the level bar.
    static Core::Interface::Audio::AudioReference Fill() {
        return Core::Interface::Audio::AudioReference("b7a10000000040000000000000ba0103");
    }
    // A pass level reached since the screen last showed.
    static Core::Interface::Audio::AudioReference LevelUp() {
        return Core::Interface::Audio::AudioReference("b7a10000000040000000000000ba0102");
    }
};

}  // namespace Game::Battlepass
