/*
 * Puts the extended kind's prefix before each tracked step, so the step "start" becomes the event
 * "ec_start".
 */
#pragma once

#include <string>

#include "Game/ExportedContent/ContentTracker.h"

namespace Game::ExtendedContent {

class ECTracker final : public Game::ExportedContent::ContentTracker {
public:
    std::string GetEvent(const std::string& step) const override { return "ec_" + step; }
};

}  // namespace Game::ExtendedContent
