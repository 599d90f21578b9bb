#pragma once

namespace Game::ExportedContent {

// A content model that reacts to a tap on its widget.
class IContentWidgetHandler {
public:
    virtual ~IContentWidgetHandler() = default;
    virtual void Click() = 0;
};

}  // namespace Game::ExportedContent
