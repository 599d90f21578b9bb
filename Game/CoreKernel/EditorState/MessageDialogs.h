#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/UISolution/ModalWindow.h"
#include "Core/UISolution/WindowModel.h"

namespace Game::CoreKernel::EditorState {

struct MessageModel : Core::UISolution::WindowModel {
    std::string Message;
};

struct InfoMessageModel : Core::UISolution::WindowModel {
    std::string Title;
    std::string Message;
    std::function<void()> OkHandler;
};

struct YesNoModel : Core::UISolution::WindowModel {
    static constexpr const char* DefaultTitle = "Important Decision";
    YesNoModel(std::string message, std::function<void()> yes = {}, std::function<void()> no = {})
        : YesNoModel(DefaultTitle, std::move(message), std::move(yes), std::move(no)) {}
    YesNoModel(std::string title, std::string message, std::function<void()> yes, std::function<void()> no)
        : Title(std::move(title)),
          Message(std::move(message)),
          YesHandler(std::move(yes)),
          NoHandler(std::move(no)) {}
    std::string Title;
    std::string Message;
    std::function<void()> YesHandler;
    std::function<void()> NoHandler;
};

// The progress window: one centred line, no header, no buttons; it stays until hidden.
// Shown again while open it keeps its text until Refresh.
class MessageModalWindow : public Core::UISolution::ModalWindowOf<MessageModel> {
public:
    explicit MessageModalWindow(std::shared_ptr<Engine::UI::Elements::VisualElement> root);
    // Writes the model's current message into the window.
    void Refresh();
    const Engine::UI::Elements::Label& MessageLabel() const { return *_messageLabel; }

protected:
    void BeforeShow() override { Refresh(); }

private:
    std::shared_ptr<Engine::UI::Elements::Label> _messageLabel;
};

// The result window: a title, a scrolling message and "OK"; closing it counts as "OK".
class InfoModalWindow : public Core::UISolution::ModalWindowOf<InfoMessageModel> {
public:
    explicit InfoModalWindow(std::shared_ptr<Engine::UI::Elements::VisualElement> root);
    const Engine::UI::Elements::Label& MessageLabel() const { return *_messageLabel; }
    Engine::UI::Elements::Button& OkButton() const { return *_ok; }

protected:
    void BeforeShow() override;
    void CloseClicked() override { Ok(); }

private:
    void Ok();
    std::shared_ptr<Engine::UI::Elements::Label> _messageLabel;
    std::shared_ptr<Engine::UI::Elements::Button> _ok;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

// The question: "YES" and "NO"; closing it counts as "NO".
class YesNoModalWindow : public Core::UISolution::ModalWindowOf<YesNoModel> {
public:
    explicit YesNoModalWindow(std::shared_ptr<Engine::UI::Elements::VisualElement> root);
    const Engine::UI::Elements::Label& MessageLabel() const { return *_messageLabel; }
    Engine::UI::Elements::Button& YesButton() const { return *_yes; }
    Engine::UI::Elements::Button& NoButton() const { return *_no; }

protected:
    void BeforeShow() override;
    void CloseClicked() override { Answer(false); }

private:
    void Answer(bool yes);
    std::shared_ptr<Engine::UI::Elements::Label> _messageLabel;
    std::shared_ptr<Engine::UI::Elements::Button> _yes, _no;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Game::CoreKernel::EditorState
