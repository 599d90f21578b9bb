/*
 * Pairs a view template with the id of the hint root it is meant for. Both are fixed at
 * construction and handed out by const reference, so a returned reference must not outlive the
 * model.
 */
#pragma once

#include <string>
#include <utility>

#include "Core/Common/Assets/TemplateReference.h"
#include "Game/Hint/IHintModel.h"

namespace Game::Hint {

// A view template loaded into an asset hint root.
class AssetHintModel final : public IHintModel {
public:
    AssetHintModel(Core::Common::TemplateReference hintViewTemplate, std::string rootID)
        : _hintViewTemplate(std::move(hintViewTemplate)), _rootID(std::move(rootID)) {}

    const Core::Common::TemplateReference& HintViewTemplate() const { return _hintViewTemplate; }
    const std::string& RootID() const override { return _rootID; }

private:
    Core::Common::TemplateReference _hintViewTemplate;
    std::string _rootID;
};

}  // namespace Game::Hint
