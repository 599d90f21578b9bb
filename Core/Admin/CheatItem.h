#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Core/Admin/CheatAction.h"
#include "Core/Admin/CheatData.h"

namespace Core::Admin {

// Base of every cheat control. The panel lays a control out by its Template and calls
// Execute when the tester acts; failures of the control's callbacks reach the panel.
class CheatItem {
public:
    virtual ~CheatItem() = default;

    // The panel's view template for this kind of control.
    virtual std::string_view Template() const = 0;
    virtual CheatAction Execute(const CheatData& data) = 0;

    const std::string& Title() const { return _title; }
    // A different title is stored and then reported through OnTitleChange.
    void SetTitle(std::string title) {
        if (title == _title) return;
        _title = std::move(title);
        if (OnTitleChange) OnTitleChange();
    }

    std::function<void()> OnTitleChange;

protected:
    CheatItem() = default;

private:
    std::string _title;
};

}  // namespace Core::Admin
