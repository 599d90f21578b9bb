#pragma once

#include "Core/Interface/Profile/ProfileRecord.h"

namespace Core::Audio {

// The player's music and sound switches, both on by default:
//
//     "AudioProfile": {"__type": "AudioProfile", "Music": true, "Sound": true}
class AudioProfile final : public Core::Interface::Profile::ProfileRecord {
public:
    // Registers the record class under its class name; safe to call more than once.
    static void Register();

    bool Music() const { return _music; }
    // Stores the switch (the profile is marked for saving when it changed) and returns it.
    bool SetMusic(bool music) {
        Set(_music, music);
        return music;
    }
    bool Sound() const { return _sound; }
    bool SetSound(bool sound) {
        Set(_sound, sound);
        return sound;
    }

    template <class V>
    void Describe(V& v) {
        v("Music", _music);
        v("Sound", _sound);
    }

private:
    bool _music = true;
    bool _sound = true;
};

}  // namespace Core::Audio
