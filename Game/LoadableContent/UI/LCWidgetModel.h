/*
 * Adapts a loadable campaign's content model for its widget, adding no state: the constructor
 * passes the model, asset key, root id and order on to ContentWidgetModel.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/ExportedContent/UI/ContentWidgetModel.h"

namespace Game::LoadableContent {

// The widget injection of a loadable campaign's model.
class LCWidgetModel : public Game::ExportedContent::ContentWidgetModel {
public:
    LCWidgetModel(const std::shared_ptr<Core::Interface::Content::IContentModel>& model,
                  Core::Common::AssetKey key, std::string rootID, int order)
        : ContentWidgetModel(model, std::move(key), std::move(rootID), order) {}
};

}  // namespace Game::LoadableContent
