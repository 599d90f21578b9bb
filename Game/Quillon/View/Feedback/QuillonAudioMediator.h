#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Game/Quillon/View/Feedback/QuillonAudioNotificationConfig.h"

namespace Game::Quillon {

// Where the views of the board send their sounds and the gameplay its notifications, without
// injection; the level's audio manager registers the handlers. Without a handler, or without a
// sound, nothing plays. Each slot holds several handlers (added ones run after the registered
// one, in order); a handler is removed by the id it was given, so that the level that leaves
// takes away only its own handlers, never those of the level that replaced it. Main thread only.
class QuillonAudioMediator {
public:
    using Player = std::function<void(const Core::Interface::Audio::AudioReference&, float delay)>;
    using NotificationHandler = std::function<void(QuillonAudioNotification)>;
    using HandlerId = std::uint64_t;

    static void PlaySound(const std::optional<Core::Interface::Audio::AudioReference>& sound,
                          float delay = 0.f) {
        if (!sound) return;
        // A copy: a handler may replace the slot while it plays.
        const auto handlers = Players().handlers;
        for (const auto& entry : handlers) entry.second(*sound, delay);
    }
    static void Notify(QuillonAudioNotification notification) {
        const auto handlers = Notifications().handlers;
        for (const auto& entry : handlers) entry.second(notification);
    }

    // Replace every handler of the slot with this one (none when it is empty).
    static HandlerId RegisterPlaySound(Player handler) { return Players().Replace(std::move(handler)); }
    static HandlerId RegisterNotification(NotificationHandler handler) {
        return Notifications().Replace(std::move(handler));
    }
    static HandlerId AddPlaySound(Player handler) { return Players().Add(std::move(handler)); }
    static HandlerId AddNotification(NotificationHandler handler) {
        return Notifications().Add(std::move(handler));
    }
    static void RemovePlaySound(HandlerId id) { Players().Remove(id); }
    static void RemoveNotification(HandlerId id) { Notifications().Remove(id); }

    static bool HasPlaySound() { return !Players().handlers.empty(); }
    static bool HasNotification() { return !Notifications().handlers.empty(); }

    static void SetPlayer(Player player) { RegisterPlaySound(std::move(player)); }
    static void Dispose() {
        Players().handlers.clear();
        Notifications().handlers.clear();
    }

private:
    template <class Handler>
    struct Slot {
        std::vector<std::pair<HandlerId, Handler>> handlers;

        HandlerId Replace(Handler handler) {
            handlers.clear();
            return Add(std::move(handler));
        }
        HandlerId Add(Handler handler) {
            if (!handler) return 0;
            const HandlerId id = NextId()++;
            handlers.emplace_back(id, std::move(handler));
            return id;
        }
        void Remove(HandlerId id) {
            for (auto it = handlers.begin(); it != handlers.end(); ++it) {
                if (it->first == id) {
                    handlers.erase(it);
                    return;
                }
            }
        }
    };

    static HandlerId& NextId() {
        static HandlerId next = 1;
        return next;
    }
    static Slot<Player>& Players() {
        static Slot<Player> slot;
        return slot;
    }
    static Slot<NotificationHandler>& Notifications() {
        static Slot<NotificationHandler> slot;
        return slot;
    }
};

}  // namespace Game::Quillon
