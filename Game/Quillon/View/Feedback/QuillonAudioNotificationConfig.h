/*
 * Defines the notification kinds, their printable names and the data that links each kind to a
 * sound. The entries are a plain list in which order matters, because the audio manager copies
 * them into a map one by one.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Core/Interface/Items/ItemReference.h"

namespace Game::Quillon {

enum class QuillonAudioNotification : std::int32_t { PlayerMove = 0, CoinsSpent = 1 };

// Gives the text used in log messages. A value outside the enumerators, such as one cast from a
// stray integer, falls past the switch and yields "Unknown".
constexpr const char* QuillonAudioNotificationName(QuillonAudioNotification notification) {
    switch (notification) {
        case QuillonAudioNotification::PlayerMove:
            return "PlayerMove";
        case QuillonAudioNotification::CoinsSpent:
            return "CoinsSpent";
    }
    return "Unknown";
}

// The level's notification sounds by kind, and the item whose spending plays CoinsSpent.
class QuillonAudioNotificationConfig {
public:
    // The shipped config's address.
    static constexpr const char* Address = "Audio/LevelNotifications";

    struct AudioEntry {
        QuillonAudioNotification Type = QuillonAudioNotification::PlayerMove;
        Core::Interface::Audio::AudioReference Reference;

        // Hands each field to the visitor under a string key, so renaming a member leaves the key
        // as it is.
        template <class V>
        void Describe(V& v) {
            v("Type", Type);
            v("Reference", Reference);
        }
    };

    // A default config has no entries, so a lookup for either notification finds nothing and logs
    // the warning.
    QuillonAudioNotificationConfig() = default;
    QuillonAudioNotificationConfig(std::vector<AudioEntry> entries,
                                   Core::Interface::Items::ItemReference hardCurrency)
        : _entries(std::move(entries)), _hardCurrency(std::move(hardCurrency)) {}

    const std::vector<AudioEntry>& Entries() const { return _entries; }
    const Core::Interface::Items::ItemReference& HardCurrency() const { return _hardCurrency; }

    template <class V>
    void Describe(V& v) {
        v("Entries", _entries);
        v("HardCurrency", _hardCurrency);
    }

private:
    std::vector<AudioEntry> _entries;
    Core::Interface::Items::ItemReference _hardCurrency;
};

}  // namespace Game::Quillon
