#pragma once

#include "Game/ExportedContent/UI/ContentWidget.h"
#include "Game/LoadableContent/UI/LCWidgetModel.h"

namespace Game::LoadableContent {

// The widget view of a loadable campaign's model.
class LCWidget : public Game::ExportedContent::ContentWidget {};

}  // namespace Game::LoadableContent
