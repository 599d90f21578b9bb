/*
 * Builds a row of cheat buttons that drive the localization manager and keeps the row's title in
 * step with the current locale. SetManager subscribes to LocaleChanged, and the handler retitles
 * the last built row through a weak pointer. Cheats reads the manager and its catalogue anew at
 * each call, so a list asked for before the catalogue is set has no buttons.
 */
#include "Core/Localization/LocalizationAdmin.h"

#include <fmt/format.h>

#include "Core/Admin/Button.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Localization/Language.h"
#include "Core/Localization/LocalizationManager.h"
#include "Engine/Container/Injector.h"

namespace Core::Localization {

using Core::Admin::CheatAction;
using Core::Admin::CheatItem;
using Core::Interface::Localization::LocaleName;

namespace {

std::string Title(Core::Interface::Localization::Locale locale) {
    return fmt::format("!{0}", LocaleName(locale));
}

}  // namespace

LocalizationAdmin::~LocalizationAdmin() {
    if (_manager && _localeChanged) _manager->LocaleChanged.Remove(_localeChanged);
}

void LocalizationAdmin::Inject(Engine::Container::Injector& injector) {
    SetManager(injector.Get<LocalizationManager>());
}

void LocalizationAdmin::SetManager(std::shared_ptr<LocalizationManager> manager) {
    // The old manager may live on after the swap; left subscribed, it would call a handler that
    // captured this object. Zero then marks that no handler is held, which the destructor tests.
    if (_manager && _localeChanged) _manager->LocaleChanged.Remove(_localeChanged);
    _localeChanged = 0;
    _manager = std::move(manager);
    if (!_manager) return;
    // The admin outlives nothing it subscribes to: its destructor removes the handler.
    _localeChanged = _manager->LocaleChanged.Add([this] {
        if (auto group = _group.lock()) group->SetTitle(Title(_manager->Locale()));
    });
}

std::vector<Core::Admin::CheatList> LocalizationAdmin::Cheats() {
    std::vector<std::shared_ptr<CheatItem>> controls;
    auto manager = _manager;
    auto catalog = manager ? manager->Catalog() : nullptr;
    if (catalog && !catalog->Configs.empty()) {
        // The buttons hold the manager weakly, so a list kept by its caller does not keep the
        // service alive.
        std::weak_ptr<LocalizationManager> weak = manager;
        std::vector<std::shared_ptr<CheatItem>> buttons;
        for (const auto& data : catalog->Configs.front().Localizations) {
            auto locale = data.Locale;
            buttons.push_back(
                std::make_shared<Core::Admin::Button>(fmt::format("{0}", LocaleName(locale)), [weak, locale] {
                    if (auto m = weak.lock()) m->Apply(locale).Forget();
                    return CheatAction::None;
                }));
        }
        buttons.push_back(std::make_shared<Core::Admin::Button>("X", [weak] {
            // Unset must come first: with the stored choice gone, Get falls through to the
            // device's language.
            Language::Unset();
            if (auto m = weak.lock()) m->Apply(Language::Get()).Forget();
            return CheatAction::None;
        }));
        buttons.push_back(std::make_shared<Core::Admin::Button>("K", [weak] {
            // The flag alone changes no label: Localize reads it at the next lookup, so every
            // label has to be localized again.
            Core::Common::Constants::SetDebugLocales(!Core::Common::Constants::DebugLocales());
            if (auto m = weak.lock()) m->LocalizeAll();
            return CheatAction::Hide;
        }));
        auto group = std::make_shared<Core::Admin::GroupH>(std::move(buttons));
        group->SetTitle(Title(manager->Locale()));
        _group = group;
        controls.push_back(std::move(group));
    }
    std::vector<Core::Admin::CheatList> lists;
    lists.emplace_back("!General", std::move(controls), 0);
    return lists;
}

}  // namespace Core::Localization
