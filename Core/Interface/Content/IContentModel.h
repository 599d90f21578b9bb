#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Core/Interface/Content/ContentStatus.h"
#include "Engine/Tasks/Task.h"

namespace Core::Quorrel {
class Campaign;
class Distribution;
}  // namespace Core::Quorrel

namespace Core::Interface::Content {

// One live-ops campaign's content: the campaign as last accepted, its config and record,
// its life cycle and the flags that hold back its disposal (ContentMutex).
class IContentModel {
public:
    virtual ~IContentModel() = default;

    // The campaign id.
    virtual const std::string& ID() const = 0;
    // The content type ("Battlepass", "TournamentSprints", ...).
    virtual const std::string& Type() const = 0;
    // The bundle id.
    virtual const std::string& Content() const = 0;
    virtual std::int32_t Generation() const = 0;
    virtual std::int32_t Version() const = 0;
    virtual ContentStatus Status() const = 0;
    virtual const std::shared_ptr<Core::Quorrel::Campaign>& Campaign() const = 0;
    // Null for a campaign without one.
    virtual const Core::Quorrel::Distribution* Distribution() const = 0;
    // Seconds to the end of the main phase, never negative.
    virtual std::int64_t Countdown() const = 0;
    virtual bool IsExpired() const = 0;
    virtual bool IsEternal() const = 0;
    // The manifest carries a newer version; this model is to be replaced.
    virtual bool IsArchaic() const = 0;
    virtual bool IsDispose() const = 0;
    // ContentMutex flags: a model that is to be disposed waits while any is set.
    virtual int Mutex() const = 0;
    virtual void SetMutex(int mutex) = 0;
    virtual bool IsActivated() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual Engine::Tasks::Task<> Initiation() const = 0;
    virtual Engine::Tasks::Task<> Completion() const = 0;
    virtual Engine::Tasks::Task<bool> Initialize() = 0;
    // True when the manager must load the given (newer) campaign.
    virtual bool Validate(std::shared_ptr<Core::Quorrel::Campaign> campaign) = 0;
    virtual void Complete(ContentStatus status) = 0;
    virtual void Destroy() = 0;
    virtual Engine::Tasks::Task<> Dispose() = 0;
};

}  // namespace Core::Interface::Content
