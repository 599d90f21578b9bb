/*
 * Drives an AdvertPlacementView against a scripted placement and checks when it reads the status,
 * when it reports a change and what it passes on to the placement. A test writes
 * placement->status, lets time pass through the loop or toggles the object, then compares the
 * view's status with the values gathered in `changes`. The fixture builds a fresh scene and view
 * for each test, but the placement reaches the view only when a test calls Initialize.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Advert/AdvertPlacementView.h"

namespace {

using Core::Interface::Advert::AdvertResult;
using Core::Interface::Advert::AdvertStatus;
using Core::Interface::Advert::AdvertType;
using Game::Advert::AdvertPlacementView;

// A placement whose readiness the test sets; it notes each display.
class ScriptedPlacement final : public Core::Interface::Advert::IAdvertPlacement {
public:
    const std::string& ID() const override { return _id; }
    Core::Interface::Advert::AdvertType AdvertType() const override {
        return Core::Interface::Advert::AdvertType::Rewarded;
    }
    bool IsReady() const override { return status == AdvertStatus::Ready; }
    // Writes the status in either case, so a caller also learns why the placement is not ready.
    bool IsReady(AdvertStatus& out) const override {
        out = status;
        return IsReady();
    }
    // Records the status the view passes in, not the placement's own, so a test can tell which
    // value the view used.
    void Display(AdvertStatus shown) override { displays.push_back(shown); }
    Engine::Tasks::Task<AdvertResult> Watch() override { co_return AdvertResult::Success; }

    AdvertStatus status = AdvertStatus::Unready;
    std::vector<AdvertStatus> displays;

private:
    std::string _id = "rewarded_field_ad";
};

// Each test gets its own view with a recorder on OnStatusChanged. The recorder captures the
// fixture, so the destructor's reset clears the scene while the members are still alive.
class AdvertPlacementViewTest : public ::testing::Test {
protected:
    AdvertPlacementViewTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        view = Engine::Scene::GameObject::CreateUI("AdvertButton")->AddComponent<AdvertPlacementView>();
        view->OnStatusChanged.Add([this](AdvertStatus status) { changes.push_back(status); });
    }
    ~AdvertPlacementViewTest() override { Engine::Scene::SceneManager::Instance().Reset(); }

    // Declared first, so it exists before the constructor body creates the view and is destroyed
    // after the other members.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<AdvertPlacementView> view;
    std::shared_ptr<ScriptedPlacement> placement = std::make_shared<ScriptedPlacement>();
    std::vector<AdvertStatus> changes;
};

// The status is Unready before and after the refresh, which counts as no change, so nothing is
// recorded.
TEST_F(AdvertPlacementViewTest, WithoutAPlacementTheViewIsUnreadyAndDisplaysNothing) {
    view->Refresh();
    EXPECT_EQ(view->Status(), AdvertStatus::Unready);
    view->Display();
    EXPECT_TRUE(changes.empty());
}

TEST_F(AdvertPlacementViewTest, TheStatusFollowsThePlacementAtEachCountdownAndReportsEachChange) {
    placement->status = AdvertStatus::Offline;
    view->Initialize(placement);
    EXPECT_EQ(view->Status(), AdvertStatus::Offline);

    placement->status = AdvertStatus::Ready;
    loop.StepSeconds(AdvertPlacementView::RefreshSeconds * 0.5);
    EXPECT_EQ(view->Status(), AdvertStatus::Offline) << "not before the countdown ends";
    // 0.5 + 0.6 = 1.1 refresh periods since Initialize, so one countdown has ended and the new
    // status has been read.
    loop.StepSeconds(AdvertPlacementView::RefreshSeconds * 0.6);
    EXPECT_EQ(view->Status(), AdvertStatus::Ready);
    // Two more periods with the same status add no entry: only changes are reported, not
    // refreshes.
    loop.StepSeconds(AdvertPlacementView::RefreshSeconds * 2);
    EXPECT_EQ(changes, (std::vector<AdvertStatus>{AdvertStatus::Offline, AdvertStatus::Ready}));

    view->Display();
    EXPECT_EQ(placement->displays, (std::vector<AdvertStatus>{AdvertStatus::Ready}));

    // Enabling refreshes at once.
    placement->status = AdvertStatus::Progress;
    // The loop is not stepped between these lines and the check, so the new status can only come
    // from the enabling itself.
    view->GetGameObject()->SetActive(false);
    view->GetGameObject()->SetActive(true);
    EXPECT_EQ(view->Status(), AdvertStatus::Progress);
}

// A status handler that destroys the view's object: the view is then its only holder's
// last user, and the refresh must not touch it after the callback.
TEST_F(AdvertPlacementViewTest, AStatusHandlerMayDestroyTheView) {
    // A weak reference, because the handler below empties `view` while Initialize is still
    // running.
    std::weak_ptr<AdvertPlacementView> watch = view;
    view->OnStatusChanged.Add([this](AdvertStatus) {
        if (view) Engine::Scene::Destroy(view->GetGameObject());
        view.reset();
    });
    // Differs from the initial Unready, so Initialize has a change to report and the handler runs.
    placement->status = AdvertStatus::Ready;
    // The temporary returned by lock() owns the component until the end of this statement, even
    // after the handler has dropped `view`.
    watch.lock()->Initialize(placement);
    loop.StepFrames(3);
    EXPECT_EQ(view, nullptr);
}

}  // namespace
