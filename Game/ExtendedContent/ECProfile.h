#pragma once

#include "Game/ExportedContent/ContentProfile.h"
#include "Game/ExtendedContent/ECRecordProfile.h"

namespace Game::ExtendedContent {

// The record lists of the extended features, a profile record of the player profile.
class ECProfile final : public Game::ExportedContent::ContentRecordLists<ECRecord> {};

}  // namespace Game::ExtendedContent
