#pragma once

#include <cstdint>
#include <string>

#include "Core/Interface/Content/ContentStatus.h"

namespace Core::Interface::Content {

// One live-ops campaign's content: what the features and the live-ops launcher read of it.
class IContentModel {
public:
    virtual ~IContentModel() = default;

    // The campaign id.
    virtual const std::string& ID() const = 0;
    // The content type ("Battlepass", "TournamentSprints", ...).
    virtual const std::string& Type() const = 0;
    // The content version of the campaign.
    virtual std::int32_t Version() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual ContentStatus Status() const = 0;
    // Lock bits: a model that is to be disposed waits while any is set.
    virtual int Mutex() const = 0;
    virtual void SetMutex(int mutex) = 0;
};

}  // namespace Core::Interface::Content
