/*
 * Gives panel tests a provider that counts its calls and a fixture that installs the panel, runs
 * its tick and finds what it has drawn. Install comes first, as it sets the controller that Open
 * uses; Bind then adds providers, and Open waits until the showing has ended. The finders all
 * start from View, so while no panel is shown they answer null or an empty vector. Rows are
 * matched to controls by item identity, which lets a test act on the same object it gave to its
 * provider.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Admin/CheatList.h"
#include "Core/Admin/ICheatProvider.h"
#include "Core/Admin/Panel/CheatPanel.h"
#include "Core/Admin/Panel/CheatPanelController.h"
#include "Core/Admin/Panel/CheatPanelInstaller.h"
#include "Core/Admin/Panel/CheatPanelModel.h"
#include "Core/Admin/Panel/CheatRow.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace CheatPanelTesting {

// Lists made by a function, asked anew at each opening.
class Provider final : public Core::Admin::ICheatProvider {
public:
    Provider(int priority, std::function<std::vector<Core::Admin::CheatList>()> make)
        : _priority(priority), _make(std::move(make)) {}
    std::vector<Core::Admin::CheatList> Cheats() override {
        // Counted before the function runs, so a call that throws is counted as well.
        ++asked;
        return _make();
    }
    int Priority() const override { return _priority; }
    int asked = 0;

private:
    int _priority;
    std::function<std::vector<Core::Admin::CheatList>()> _make;
};

// Makes lists that have a header and no controls. The priority goes to the provider, not to the
// lists, and the headers are copied so that each opening builds the same lists.
inline std::shared_ptr<Provider> Lists(int priority, std::vector<std::string> headers) {
    return std::make_shared<Provider>(priority, [headers] {
        std::vector<Core::Admin::CheatList> lists;
        for (auto& header : headers)
            lists.emplace_back(header, std::vector<std::shared_ptr<Core::Admin::CheatItem>>{});
        return lists;
    });
}

// The window fixture with the panel installed in `panelContainer` (the fixture's container
// unless a test gives another) and its tick on the loop.
class PanelFixture : public WindowTesting::WindowFixture {
public:
    void Install(const std::shared_ptr<Engine::Container::Container>& where) {
        where->Install<Core::Admin::Panel::CheatPanelInstaller>();
        panel = where->Resolve<Core::Admin::Panel::CheatPanelController>();
        // The tick holds the controller weakly: it must not keep it alive after its container is
        // gone, and it then simply does nothing.
        std::weak_ptr<Core::Admin::Panel::CheatPanelController> weak = panel;
        tick = loop.Loop().Subscribe(Engine::Runtime::Phase::Tick, [weak] {
            if (auto p = weak.lock()) p->Tick();
        });
    }
    // Binds in the fixture's own container even when Install was given another; a provider meant
    // for a child container is bound there directly.
    void Bind(std::shared_ptr<Core::Admin::ICheatProvider> provider) {
        container->Bind<Core::Admin::ICheatProvider>().FromInstance(std::move(provider));
    }
    // False when no model came up, when the showing did not finish, or when it finished by failing
    // or being cancelled.
    bool Open() {
        panel->Open();
        auto model = panel->Current();
        return model && Finish(model->ShowCompletion()) && model->ShowCompletion().IsCompletedSuccessfully();
    }
    std::shared_ptr<Core::Admin::Panel::CheatPanel> View() const {
        // A closed panel's view may still be listed, so destroyed and inactive ones are passed
        // over; null means that no panel is on screen.
        for (auto& view : Views<Core::Admin::Panel::CheatPanel>())
            if (Engine::Scene::IsAlive(view) && view->GetGameObject()->ActiveInHierarchy()) return view;
        return nullptr;
    }
    // The rows of the panel's content, top level, in order.
    std::vector<std::shared_ptr<Engine::Scene::GameObject>> Rows() const {
        std::vector<std::shared_ptr<Engine::Scene::GameObject>> rows;
        auto view = View();
        if (!view) return rows;
        // The admin modules' root stands apart from the rows.
        auto modules = view->Modules() ? view->Modules()->GetGameObject() : nullptr;
        // Direct children only: a control inside a group or container is not a row here, though
        // Row finds it.
        for (auto& child : view->Content()->GetGameObject()->Children())
            if (Engine::Scene::IsAlive(child) && child != modules) rows.push_back(child);
        return rows;
    }
    std::vector<std::string> Headers() const {
        std::vector<std::string> headers;
        for (auto& row : Rows())
            if (row->Name() == "Header")
                headers.push_back(row->GetComponentInChildren<Engine::UI::Text>()->GetText());
        return headers;
    }
    // Searches the whole tree below the view, so controls nested in groups and containers are
    // found too. Items are compared by pointer, so two controls with the same label are not
    // confused, and destroyed rows are skipped.
    std::shared_ptr<Engine::Scene::GameObject> Row(
        const std::shared_ptr<Core::Admin::CheatItem>& item) const {
        auto view = View();
        if (!view) return nullptr;
        for (auto& row : view->GetGameObject()->GetComponentsInChildren<Core::Admin::Panel::CheatRow>())
            if (Engine::Scene::IsAlive(row) && row->Item() == item) return row->GetGameObject();
        return nullptr;
    }
    // Null when the item has no row or the row has no child of that name.
    template <class C>
    std::shared_ptr<C> Control(const std::shared_ptr<Core::Admin::CheatItem>& item,
                               std::string_view name) const {
        auto row = Row(item);
        auto child = row ? row->FindChild(name) : nullptr;
        return child ? child->GetComponent<C>() : nullptr;
    }
    // Calls the click event directly, with no pointer input or loop step. The local shared pointer
    // keeps the button component alive while its handlers destroy what is around it. The assertion
    // returns from this function only; the calling test goes on, marked as failed.
    void Click(const std::shared_ptr<Core::Admin::CheatItem>& item, std::string_view name) const {
        auto button = Control<Engine::UI::Button>(item, name);
        ASSERT_NE(button, nullptr) << name;
        button->OnClick().Invoke();
    }
    // The texts drawn in a control's row.
    std::vector<std::string> Texts(const std::shared_ptr<Core::Admin::CheatItem>& item) const {
        std::vector<std::string> texts;
        if (auto row = Row(item))
            for (auto& text : row->GetComponentsInChildren<Engine::UI::Text>())
                texts.push_back(text->GetText());
        return texts;
    }

    std::shared_ptr<Core::Admin::Panel::CheatPanelController> panel;
    // Destroyed before the loop it is subscribed to, as that belongs to the base class.
    Engine::Runtime::Subscription tick;
};

}  // namespace CheatPanelTesting
