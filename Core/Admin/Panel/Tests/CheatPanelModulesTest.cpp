/*
 * Checks that the modules of bound admin controllers appear in the cheat panel above its lists,
 * sorted by order, and that the panel works without controllers. The fixture registers a small
 * template for each of two addresses. A test then binds controllers and lists, opens the panel,
 * steps the loop, and reads the modules back by instance ID.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/Admin/Panel/Tests/CheatPanelTesting.h"
#include "Core/Interface/Admin/IAdminController.h"
#include "Core/UI/Injection/UIModule.h"
#include "Core/UI/Injection/UIModuleInjection.h"
#include "Engine/Scene/TemplateRegistry.h"

using namespace CheatPanelTesting;

namespace {

class Module final : public Core::UI::UIModule<> {};

// Shows the module of one template address at an order.
class Controller final : public Core::Interface::Admin::IAdminController {
public:
    Controller(std::string address, int order) : _address(std::move(address)), _order(order) {}
    std::shared_ptr<Core::Interface::UI::IUIModuleInjection> GetInjection() override {
        // Counted so that a test can tell whether an opening asked for the injection again.
        ++asked;
        // The address is passed twice, and the tests expect to read it back as the module's
        // instance ID.
        return std::make_shared<Core::UI::UIModuleInjection>(_address, "root", _address, _order);
    }
    int asked = 0;

private:
    std::string _address;
    int _order;
};

class CheatPanelModulesTest : public ::testing::Test, public PanelFixture {
protected:
    CheatPanelModulesTest() {
        for (const char* address : {"Test/Late", "Test/Early"}) {
            // The captured pointer is to a string literal, so it stays valid after the constructor
            // has returned.
            Engine::Scene::TemplateRegistry::Instance().Register(address, [address] {
                auto root = Engine::Scene::GameObject::CreateUI(address);
                root->AddComponent<Module>()->SetAssetKey(address);
                return root;
            });
        }
        Install(container);
    }
    // The registry is shared by the whole process, so the addresses are taken out again before
    // other tests run.
    ~CheatPanelModulesTest() override {
        for (const char* address : {"Test/Late", "Test/Early"})
            Engine::Scene::TemplateRegistry::Instance().Unregister(address);
    }
    // Lists the live, active modules in child order, which the tests compare with the expected
    // order. Without a view or a module root the list is empty.
    std::vector<std::string> Modules() const {
        std::vector<std::string> names;
        auto view = View();
        if (!view || !view->Modules()) return names;
        for (auto& child : view->Modules()->GetGameObject()->Children())
            if (auto module = child->GetComponent<Module>();
                Engine::Scene::IsAlive(module) && child->ActiveSelf())
                names.push_back(module->InstanceID());
        return names;
    }
};

}  // namespace

TEST_F(CheatPanelModulesTest, TheControllersModulesStandAboveTheListsByTheirOrderAtEachOpening) {
    // Bound first although its order is higher, so binding order alone would fail the test.
    auto late = std::make_shared<Controller>("Test/Late", 300);
    container->Bind<Core::Interface::Admin::IAdminController>().FromInstance(late);
    container->Bind<Core::Interface::Admin::IAdminController>().FromInstance(
        std::make_shared<Controller>("Test/Early", 100));
    Bind(Lists(0, {"Cheats"}));
    // The second round would show modules left over from the first, as the count must again be
    // exactly two.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(Open());
        ASSERT_TRUE(loop.StepUntil([&] { return Modules().size() == 2; }));
        EXPECT_EQ(Modules(), (std::vector<std::string>{"Test/Early", "Test/Late"}));
        // Above the first list's header.
        auto view = View();
        auto rows = Rows();
        auto header =
            std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r->Name() == "Header"; });
        ASSERT_NE(header, rows.end());
        // Positions grow upwards, so the greater y is the higher one.
        EXPECT_GT(view->Modules()->AnchoredPosition().y, (*header)->GetRectTransform()->AnchoredPosition().y);
        panel->Close();
        // Gives the closing time to finish before the next opening.
        loop.StepFrames(30);
    }
    // One request for each of the two openings.
    EXPECT_EQ(late->asked, 2);
}

TEST_F(CheatPanelModulesTest, WithoutControllersThePanelShowsItsListsFromTheTop) {
    Bind(Lists(0, {"Cheats"}));
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Modules().empty());
    EXPECT_EQ(Headers(), (std::vector<std::string>{"Cheats"}));
}
