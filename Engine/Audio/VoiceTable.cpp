/*
 * Stores the playing voices under rising ids and moves their positions forward. Both backends
 * share this bookkeeping and differ in how a voice ends: by reaching the clip's length or by the
 * test they pass to Advance.
 */
#include "Engine/Audio/VoiceTable.h"

#include <cmath>

namespace Engine::Audio {

VoiceId VoiceTable::Add(Voice voice) {
    // Ids are not reused, so a stale one finds nothing instead of a newer voice.
    VoiceId id = ++_next;
    _voices.emplace(id, std::move(voice));
    return id;
}

VoiceTable::Voice* VoiceTable::Find(VoiceId id) {
    auto it = _voices.find(id);
    return it == _voices.end() ? nullptr : &it->second;
}

const VoiceTable::Voice* VoiceTable::Find(VoiceId id) const {
    auto it = _voices.find(id);
    return it == _voices.end() ? nullptr : &it->second;
}

void VoiceTable::Advance(float delta, bool endsAtLength, const std::function<bool(const Voice&)>& ended) {
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& voice = it->second;
        double length = voice.clip ? voice.clip->Length() : 0.0;
        // Asked for paused voices too, so one whose channel has ended is still removed.
        bool done = ended && ended(voice);
        if (!done && !voice.paused) {
            voice.position += delta;
            if (voice.position >= length) {
                if (voice.loop && length > 0.0) {
                    // The remainder keeps the overshoot: 1.02 in a clip of 1 second becomes 0.02.
                    voice.position = std::fmod(voice.position, length);
                } else {
                    voice.position = length;
                    done = done || endsAtLength;
                }
            }
        }
        if (done)
            it = _voices.erase(it);
        else
            ++it;
    }
}

}  // namespace Engine::Audio
