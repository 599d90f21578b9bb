#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Interface/Content/IContentModel.h"
#include "Core/UI/Injection/UIModuleInjection.h"

namespace Game::ExportedContent {

// The injection of a content model's widget into a host view; the model's id is the
// instance id. The model is held weakly: a model that keeps its widget model would otherwise
// never be freed, and a widget outliving its model finds none.
class ContentWidgetModel : public Core::UI::UIModuleInjection {
public:
    ContentWidgetModel(const std::shared_ptr<Core::Interface::Content::IContentModel>& model,
                       Core::Common::AssetKey key, std::string rootID, int order)
        : UIModuleInjection(std::move(key), std::move(rootID), model ? model->ID() : std::string(), order),
          _model(model) {}

    std::shared_ptr<Core::Interface::Content::IContentModel> ContentModel() const { return _model.lock(); }

private:
    std::weak_ptr<Core::Interface::Content::IContentModel> _model;
};

}  // namespace Game::ExportedContent
