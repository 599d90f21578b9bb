/*
 * Names the extended kind's type and content root for the shared loader and passes its tracking
 * steps on to the kind's tracker.
 */
#pragma once

#include <memory>
#include <string>

#include "Game/ExportedContent/ContentLoader.h"
#include "Game/ExtendedContent/ECTracker.h"

namespace Game::ExtendedContent {

class ECLoader final : public Game::ExportedContent::ContentLoader {
public:
    void Inject(Engine::Container::Injector& injector) override;
    std::string Type() const override { return "EC"; }
    std::string Root() const override { return "ExtendedContent"; }
    void Track(const std::string& step, const Core::Quorrel::Campaign& campaign) override {
        // The tracker is null until Inject has run, and stays so when the container offers none;
        // steps are then dropped silently.
        if (_tracker) _tracker->Track(step, campaign);
    }

private:
    std::shared_ptr<ECTracker> _tracker;
};

}  // namespace Game::ExtendedContent
