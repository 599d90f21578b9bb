#pragma once

#include <functional>
#include <optional>

#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Interface/Audio/AudioReference.h"

namespace Game::Quillon {

// Where the views of the board send their sounds; the level scene's audio registers the
// player. Without one, or without a sound, nothing plays.
class QuillonAudioMediator {
public:
    using Player = std::function<void(const Core::Interface::Audio::AudioReference&, float delay)>;

    static void SetPlayer(Player player) { PlayerSlot() = std::move(player); }
    static void PlaySound(const std::optional<Core::Interface::Audio::AudioReference>& sound,
                          float delay = 0.f) {
        // A copy: the player may replace itself while it plays.
        const Player player = PlayerSlot();
        if (sound && player) player(*sound, delay);
    }

private:
    static Player& PlayerSlot() {
        static Player player;
        return player;
    }
};

}  // namespace Game::Quillon
