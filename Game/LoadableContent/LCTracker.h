/*
 * Names tracking events for loadable content by prefixing the step, so "start" becomes "lc_start".
 */
#pragma once

#include <string>

#include "Game/ExportedContent/ContentTracker.h"

namespace Game::LoadableContent {

class LCTracker final : public Game::ExportedContent::ContentTracker {
public:
    std::string GetEvent(const std::string& step) const override { return "lc_" + step; }
};

}  // namespace Game::LoadableContent
