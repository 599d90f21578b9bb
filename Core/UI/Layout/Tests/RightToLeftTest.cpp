/*
 * Checks that right-to-left parts mirror, reorder and restore themselves as the language changes.
 * Languages stands in for the localization service: parts register with it, and Switch sets the
 * locale before calling Localize on them. Mirroring is read from the local x scale and child order
 * from the transform, so the tests see the outcome and not the calls. NonMirrored is tested
 * without a manager, since it depends on the scales of its ancestors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/UI/Layout/NonMirrored.h"
#include "Core/UI/Layout/RTLChildOrder.h"
#include "Core/UI/Layout/RTLTransform.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Task.h"

namespace {

using Core::Interface::Localization::ILocalizable;
using Core::Interface::Localization::Locale;
using Engine::Scene::GameObject;

// Holds its localizables and localizes them all on a language change, as the service does.
class Languages : public Core::Interface::Localization::ILocalizationManager {
public:
    Core::Interface::Localization::Locale Locale() const override { return _locale; }
    // The list owns what it holds, so a part that failed to remove itself would remain counted
    // after its object is destroyed.
    void AddLocalizable(std::shared_ptr<ILocalizable> localizable) override { _items.push_back(localizable); }
    void RemoveLocalizable(const std::shared_ptr<ILocalizable>& localizable) override {
        std::erase(_items, localizable);
    }
    std::string Localize(const std::string& key,
                         const std::vector<Core::Interface::Localization::LocalizationParameter>&) override {
        return key;
    }
    Engine::Tasks::Task<> Register(
        std::shared_ptr<Core::Interface::Localization::ILocalizationProvider>) override {
        return Engine::Tasks::CompletedTask();
    }
    void Unregister(const std::string&) override {}
    void Unregister(const std::shared_ptr<Core::Interface::Localization::ILocalizationProvider>&) override {}

    void Switch(Core::Interface::Localization::Locale locale) {
        _locale = locale;
        // Iterates over a copy, because a Localize call that adds or removes a localizable would
        // invalidate iterators into the member list.
        auto items = _items;
        for (auto& item : items) item->Localize();
    }
    std::size_t Count() const { return _items.size(); }

private:
    Core::Interface::Localization::Locale _locale = Locale::EN;
    std::vector<std::shared_ptr<ILocalizable>> _items;
};

class RightToLeftTest : public ::testing::Test {
protected:
    RightToLeftTest() { Engine::Scene::SceneManager::Instance().Reset(); }
    ~RightToLeftTest() override { Engine::Scene::SceneManager::Instance().Reset(); }

    // Reads the names in sibling order, which is what a reordering part changes.
    static std::vector<std::string> Order(const std::shared_ptr<GameObject>& parent) {
        std::vector<std::string> names;
        auto transform = parent->GetTransform();
        for (std::size_t i = 0; i < transform->ChildCount(); ++i)
            names.push_back(transform->GetChild(i)->Name());
        return names;
    }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Languages> languages = std::make_shared<Languages>();
};

TEST_F(RightToLeftTest, ArabicMirrorsAndReversesAndAnyOtherLanguageRestores) {
    auto panel = GameObject::CreateUI("Panel");
    // The scale is set before the component is added, because RTLTransform reads it once on
    // waking. Using 2 instead of 1 shows that the size is kept while the sign flips.
    panel->GetTransform()->SetLocalScale({2.f, 1.f, 1.f});
    auto mirror = panel->AddComponent<Core::UI::RTLTransform>();
    auto order = panel->AddComponent<Core::UI::RTLChildOrder>();
    for (const char* name : {"A", "B", "C"}) GameObject::CreateUI(name, panel);
    mirror->SetLocalizationManager(languages);
    order->SetLocalizationManager(languages);
    // The manager starts in English, so registering must leave the order alone.
    EXPECT_EQ(Order(panel), (std::vector<std::string>{"A", "B", "C"}));

    languages->Switch(Locale::AR);
    EXPECT_FLOAT_EQ(panel->GetTransform()->LocalScale().x, -2.f);
    EXPECT_EQ(Order(panel), (std::vector<std::string>{"C", "B", "A"}));

    languages->Switch(Locale::DE);
    EXPECT_FLOAT_EQ(panel->GetTransform()->LocalScale().x, 2.f);
    EXPECT_EQ(Order(panel), (std::vector<std::string>{"A", "B", "C"}));
    // German to French stays left to right. A part that reversed on each language change would
    // turn the children round again here.
    languages->Switch(Locale::FR);
    EXPECT_EQ(Order(panel), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(RightToLeftTest, AnArabicStartMirrorsAtOnceAndADestroyedPartUnregisters) {
    // Arabic is set before the part exists and no switch follows, so handing over the manager must
    // itself apply the mirroring.
    languages->Switch(Locale::AR);
    auto panel = GameObject::CreateUI("Panel");
    auto mirror = panel->AddComponent<Core::UI::RTLTransform>();
    mirror->SetLocalizationManager(languages);
    EXPECT_FLOAT_EQ(panel->GetTransform()->LocalScale().x, -1.f);
    EXPECT_EQ(languages->Count(), 1u);
    std::weak_ptr<GameObject> watch = panel;
    Engine::Scene::DestroyImmediate(panel);
    // The test's own references are released so that the weak pointer tells whether anything else
    // still holds the object.
    panel.reset();
    mirror.reset();
    EXPECT_EQ(languages->Count(), 0u);
    EXPECT_TRUE(watch.expired());
}

TEST_F(RightToLeftTest, NonMirroredFlipsBackUnderAnOddNumberOfMirroredAncestors) {
    auto outer = GameObject::CreateUI("Outer");
    outer->GetTransform()->SetLocalScale({-1.f, 1.f, 1.f});
    auto inner = GameObject::CreateUI("Inner", outer);
    auto label = GameObject::CreateUI("Label", inner);
    auto keep = label->AddComponent<Core::UI::NonMirrored>();
    // NonMirrored has taken effect by the end of the first step. One mirrored ancestor gives -1,
    // and -1 times -1 shows the label the right way round.
    loop.Step();
    EXPECT_FLOAT_EQ(label->GetTransform()->LocalScale().x, -1.f);

    // Two mirrored ancestors cancel out, so the label needs no flip and returns to 1. The change
    // is made on an ancestor, and the test asks for the update with Refresh.
    inner->GetTransform()->SetLocalScale({-1.f, 1.f, 1.f});
    keep->Refresh();
    EXPECT_FLOAT_EQ(label->GetTransform()->LocalScale().x, 1.f);

    // Moving the label under Outer leaves one mirrored ancestor. No Refresh or step follows, so
    // the change of parent alone must bring the flip back.
    label->GetTransform()->SetParent(outer->GetTransform(), false);
    EXPECT_FLOAT_EQ(label->GetTransform()->LocalScale().x, -1.f);
}

}  // namespace
