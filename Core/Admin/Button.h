/*
 * Pairs a label with a callable that produces the item's CheatAction, and tells a listener when
 * the label changes.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Core/Admin/CheatItem.h"

namespace Core::Admin {

class Button : public CheatItem {
public:
    using Executor = std::function<CheatAction()>;

    Button(std::string label, Executor executor) : _label(std::move(label)), _executor(std::move(executor)) {}

    std::string_view Template() const override { return "Button"; }
    // The data argument is ignored; an empty executor makes this throw std::bad_function_call.
    CheatAction Execute(const CheatData&) override { return _executor(); }

    const std::string& Label() const { return _label; }
    void SetLabel(std::string label) {
        // Setting equal text again does not notify the listener.
        if (label == _label) return;
        _label = std::move(label);
        if (OnLabelChange) OnLabelChange();
    }

    std::function<void()> OnLabelChange;

private:
    std::string _label;
    Executor _executor;
};

}  // namespace Core::Admin
