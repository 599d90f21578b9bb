#pragma once

#include "Core/GDPR/GDPRWindowModel.h"
#include "Core/UI/Windows/Window.h"

namespace Core::GDPR {

// The consent window: the reason in a sentence, an accept button and a privacy-policy
// link. Accepting answers true; closing it any other way (back, veil, close) answers false.
class GDPRWindow : public Core::UI::Window<GDPRWindowModel> {
public:
    void Accept();
    void ShowPrivacy();

    void OnBackButton() override;
    void OnVeilClick() override;
    void OnCloseClick() override;

protected:
    Engine::Tasks::Task<> HideCompletion(Engine::Tasks::CancellationToken token) override;

private:
    void Answer(bool accepted);
};

}  // namespace Core::GDPR
