#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "Core/Json/JsonPolymorphicBase.h"
#include "Core/UISolution/VisualElementExtension.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Elements/VisualElement.h"
#include "Game/Quillon/Goals/CountableGoal.h"
#include "Game/Quillon/Goals/GoalConfig.h"
#include "Game/Quillon/Goals/GoalData.h"

namespace Game::Quillon::LevelEditor {

// Serves one goal class in the goals widget: names the class, makes a new goal of it and
// builds the goal's row.
class ILevelGoalEditor : public virtual Core::Json::JsonPolymorphicBase {
public:
    virtual ~ILevelGoalEditor() = default;
    virtual const std::type_info& GoalType() const = 0;
    // Not added to the level: the goals widget does that.
    virtual std::shared_ptr<GoalData> CreateInstance() const = 0;
    // A goal of another class fails with std::bad_cast.
    virtual void CreateView(const std::shared_ptr<GoalData>& goal,
                            Engine::UI::Elements::VisualElement& container) const = 0;
};

class LevelGoalEditor : public ILevelGoalEditor {
public:
    // The presentation of the goal kind, from the editor's configuration; may be none.
    const std::shared_ptr<GoalConfig>& Config() const { return _config; }
    void SetConfig(std::shared_ptr<GoalConfig> config) { _config = std::move(config); }
    virtual std::shared_ptr<Engine::Render::Sprite> GetGoalIcon(const GoalData& goal) const = 0;

private:
    std::shared_ptr<GoalConfig> _config;
};

template <class TGoal>
class LevelGoalEditorOf : public LevelGoalEditor {
public:
    const std::type_info& GoalType() const override { return typeid(TGoal); }

    // None without a config for this goal class.
    std::shared_ptr<Engine::Render::Sprite> GetGoalIcon(const GoalData&) const override {
        const auto& config = Config();
        return config && config->GoalType() == typeid(TGoal) ? config->GetIcon() : nullptr;
    }

    std::shared_ptr<GoalData> CreateInstance() const override { return CreateGoal(); }

    void CreateView(const std::shared_ptr<GoalData>& goal,
                    Engine::UI::Elements::VisualElement& container) const override {
        namespace Ext = Core::UISolution::VisualElementExtension;
        container.AddToClassList("horizontal-layout");
        const auto icon = goal ? GetGoalIcon(*goal) : nullptr;
        Ext::AddImage(container, icon)->AddToClassList("goal-icon");
        auto body = Ext::AddEmpty(container);
        Ext::AddToClassList(*body, {"vertical-layout", "flex-grow", "content-center"});
        auto typed = std::dynamic_pointer_cast<TGoal>(goal);
        if (!typed) throw std::bad_cast();
        CreateGoalView(typed, *body);
    }

protected:
    virtual std::shared_ptr<TGoal> CreateGoal() const = 0;
    virtual void CreateGoalView(const std::shared_ptr<TGoal>& goal,
                                Engine::UI::Elements::VisualElement& body) const = 0;
};

// A goal of reaching a count: its row edits the count, written into the goal at once and
// without limits (0 and negative counts are kept as entered).
template <class TGoal>
class CountableLevelGoalEditor : public LevelGoalEditorOf<TGoal> {
    static_assert(std::is_base_of_v<CountableGoal, TGoal>, "a countable goal");

public:
    virtual int DefaultValue() const = 0;

protected:
    std::shared_ptr<TGoal> CreateGoal() const override {
        auto goal = std::make_shared<TGoal>();
        goal->Count = DefaultValue();
        return goal;
    }

    void CreateGoalView(const std::shared_ptr<TGoal>& goal,
                        Engine::UI::Elements::VisualElement& body) const override {
        // The row does not keep a goal removed from the level alive.
        auto field = Core::UISolution::VisualElementExtension::Add(
            body, "Count", goal->Count, [weak = std::weak_ptr<TGoal>(goal)](int count) {
                if (auto edited = weak.lock()) edited->Count = count;
            });
        // The centred body would shrink the field to its label: the number gets the rest.
        field->Style().alignSelf = Engine::UI::Elements::Align::Stretch;
        field->Input().Style().minWidth = Engine::UI::Elements::Length::Px(120.f);
    }
};

template <class TGoal, int Default>
class CountGoalEditor final : public CountableLevelGoalEditor<TGoal> {
public:
    int DefaultValue() const override { return Default; }
    // The asset names the class only; the default count is the class's.
    template <class V>
    void Describe(V&) {}
};

}  // namespace Game::Quillon::LevelEditor
