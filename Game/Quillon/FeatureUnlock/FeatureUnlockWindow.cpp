/*
 * Fills the feature unlock window from its model's config while the window is being shown. The
 * views are handed over once through SetViews and locked on use, so a view that is gone is
 * skipped.
 */
#include "Game/Quillon/FeatureUnlock/FeatureUnlockWindow.h"

#include <algorithm>
#include <cctype>

#include "Core/Common/Assets/AssetReferenceExtensions.h"
#include "Core/Localization/LocalizationModule.h"
#include "Engine/UI/Image.h"

namespace Game::Quillon::FeatureUnlock {

namespace {

bool IsBlank(const std::string& text) {
    // True for an empty string too. The unsigned char parameter keeps std::isspace defined for
    // bytes above 127.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void FeatureUnlockWindow::SetViews(const Views& views) {
    _title = views.title;
    _description = views.description;
    _icon = views.icon;
}

Engine::Tasks::Task<> FeatureUnlockWindow::ShowInitiation(Engine::Tasks::CancellationToken token) {
    // Keeps the window alive across the wait below.
    auto self = SharedFromThis<FeatureUnlockWindow>();
    co_await Window::ShowInitiation(token);
    auto model = self->Model();
    auto config = model ? model->Config() : nullptr;
    if (!config) co_return;
    if (auto title = self->_title.lock()) title->UpdateKey(config->Name());
    if (auto description = self->_description.lock()) {
        const bool blank = IsBlank(config->Description());
        // Set in both directions, so a description hidden for one config returns for another that
        // has text.
        description->GetGameObject()->SetActive(!blank);
        if (!blank) description->UpdateKey(config->Description());
    }
    // The icon loads while the window shows; a missing sprite leaves the placeholder.
    if (auto icon = self->_icon.lock(); icon && config->IconReference().HasGuid())
        Core::Common::AssetReferenceExtensions::LoadAsset(icon, config->IconReference()).Forget();
}

}  // namespace Game::Quillon::FeatureUnlock
