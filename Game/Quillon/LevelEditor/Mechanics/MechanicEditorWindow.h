#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

#include "Core/Json/JsonPolymorphicBase.h"
#include "Core/UISolution/WidgetWindow.h"
#include "Engine/UI/Elements/VisualElement.h"

namespace Game::Quillon::LevelEditor {

// The model of a mechanic's property window: the one record it edits.
class MechanicEditorWindowModel : public Core::UISolution::WidgetModel {
public:
    // A record of another class than the window's fails with bad_cast and keeps the held one.
    virtual void SetData(const std::shared_ptr<Core::Json::JsonPolymorphicBase>& data) = 0;
};

template <class TData>
class MechanicEditorWindowModelOf : public MechanicEditorWindowModel {
public:
    const std::shared_ptr<TData>& Data() const { return _data; }
    void SetData(const std::shared_ptr<Core::Json::JsonPolymorphicBase>& data) override {
        auto typed = std::dynamic_pointer_cast<TData>(data);
        if (data && !typed) throw std::bad_cast();
        SetData(std::move(typed));
    }
    void SetData(std::shared_ptr<TData> data) {
        if (_data) OnDataUnset();
        _data = std::move(data);
        if (_data) OnDataSet();
    }

protected:
    virtual void OnDataSet() {}
    virtual void OnDataUnset() {}

private:
    std::shared_ptr<TData> _data;
};

// A mechanic's property window, a floating widget window whose body carries "mechanic-window".
class MechanicEditorWindow : public Core::UISolution::WidgetWindow {
public:
    explicit MechanicEditorWindow(std::shared_ptr<Engine::UI::Elements::VisualElement> root)
        : WidgetWindow(std::move(root)) {
        Body().AddToClassList("mechanic-window");
    }
    using WidgetWindow::Show;
    void Show(std::shared_ptr<MechanicEditorWindowModel> model) {
        _model = std::move(model);
        Show();
    }
    const std::shared_ptr<MechanicEditorWindowModel>& Model() const { return _model; }

private:
    std::shared_ptr<MechanicEditorWindowModel> _model;
};

template <class TModel>
class MechanicEditorWindowOf : public MechanicEditorWindow {
public:
    using MechanicEditorWindow::MechanicEditorWindow;
    // Null without a model; bad_cast for a model of another class.
    std::shared_ptr<TModel> TypedModel() const {
        const auto& model = Model();
        auto typed = std::dynamic_pointer_cast<TModel>(model);
        if (model && !typed) throw std::bad_cast();
        return typed;
    }
};

// Borne by the editors of kinds with a property window, for the board's context menu.
class IMechanicContextMenuProvider {
public:
    virtual ~IMechanicContextMenuProvider() = default;
    // A new model of the kind's class holding exactly this record.
    virtual std::shared_ptr<MechanicEditorWindowModel> GetContextMenuModel(
        const std::shared_ptr<Core::Json::JsonPolymorphicBase>& mechanicData) const = 0;
    // A new property window, not yet shown, built inside the container.
    virtual std::shared_ptr<MechanicEditorWindow> GetContextMenuWindow(
        std::shared_ptr<Engine::UI::Elements::VisualElement> container) const = 0;
};

}  // namespace Game::Quillon::LevelEditor
