/*
 * Names the loadable content kind for the shared content loader and passes its tracking steps to
 * the LC tracker; Inject is defined in LCManager.cpp.
 */
#pragma once

#include <memory>
#include <string>

#include "Game/ExportedContent/ContentLoader.h"
#include "Game/LoadableContent/LCTracker.h"

namespace Game::LoadableContent {

class LCLoader final : public Game::ExportedContent::ContentLoader {
public:
    void Inject(Engine::Container::Injector& injector) override;
    std::string Type() const override { return "LC"; }
    std::string Root() const override { return "LoadableContent"; }
    void Track(const std::string& step, const Core::Quorrel::Campaign& campaign) override {
        // The tracker is optional: without one, steps are dropped silently.
        if (_tracker) _tracker->Track(step, campaign);
    }

private:
    std::shared_ptr<LCTracker> _tracker;
};

}  // namespace Game::LoadableContent
