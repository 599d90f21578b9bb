#pragma once

#include "Game/ExportedContent/ContentProfile.h"
#include "Game/LoadableContent/LCRecordProfile.h"

namespace Game::LoadableContent {

// The record lists of the loadable features, a profile record of the player profile.
class LCProfile final : public Game::ExportedContent::ContentRecordLists<LCRecord> {};

}  // namespace Game::LoadableContent
