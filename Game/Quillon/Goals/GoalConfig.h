#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "Core/Common/Assets/TemplateReference.h"

// The icon is held opaque: only the goal views draw it.
namespace Engine::Render {
class Sprite;
}

namespace Game::Quillon {

// The presentation of one goal kind: the template of its progress view, title, description
// and icon; GoalType is the stored goal class it presents.
class GoalConfig {
public:
    GoalConfig(std::string title, std::string description)
        : _title(std::move(title)), _description(std::move(description)) {}
    virtual ~GoalConfig() = default;

    const std::string& Title() const { return _title; }
    const std::string& Description() const { return _description; }
    const Core::Common::TemplateReference& Template() const { return _template; }
    void SetTemplate(Core::Common::TemplateReference reference) { _template = std::move(reference); }
    const std::shared_ptr<Engine::Render::Sprite>& DefaultIcon() const { return _icon; }
    void SetIcon(std::shared_ptr<Engine::Render::Sprite> icon) { _icon = std::move(icon); }
    // The icon of one goal of this kind.
    virtual std::shared_ptr<Engine::Render::Sprite> GetIcon() const { return _icon; }
    virtual const std::type_info& GoalType() const = 0;

private:
    Core::Common::TemplateReference _template;
    std::string _title;
    std::string _description;
    std::shared_ptr<Engine::Render::Sprite> _icon;
};

template <class TGoal>
class GoalConfigOf : public GoalConfig {
public:
    using GoalConfig::GoalConfig;
    const std::type_info& GoalType() const override { return typeid(TGoal); }
};

}  // namespace Game::Quillon
