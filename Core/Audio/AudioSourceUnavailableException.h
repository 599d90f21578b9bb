#pragma once

#include "Engine/Tasks/OperationCanceledException.h"

namespace Core::Audio {

// The playback controller could obtain no audio source: the play request ends as a
// cancellation that still says why.
class AudioSourceUnavailableException final : public Engine::Tasks::OperationCanceledException {
public:
    const char* what() const noexcept override { return "[Audio] AudioSource is null: up pool limit"; }
};

}  // namespace Core::Audio
