/*
 * Covers the dimming veils behind windows and the tutorial lock. The veil tests open windows
 * through the manager and then look at the veil stack and the image colours, because only the top
 * veil may carry the tint and it has to move between veils without a visible gap. The lock test
 * records announcements in a small listener and reads the reason from the notice that a refused
 * action brings up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Notices/NoticeTemplates.h"
#include "Core/UI/Notices/TextNotice.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Core/UI/Windows/UITutorialEvent.h"
#include "Core/UI/Windows/UITutorialLocker.h"

namespace {

using namespace WindowTesting;
using Core::UI::UITutorialEvent;
using Engine::Scene::Color;

class UIVeilTest : public ::testing::Test, public WindowFixture {
protected:
    // Matches by model identity, and gives null when no open window shows that model.
    std::shared_ptr<Core::UI::UIVeil> VeilOf(const std::shared_ptr<PlainModel>& model) const {
        for (auto& view : Views<PlainWindow>())
            if (view->Model() == model) return view->Veil();
        return nullptr;
    }
};

TEST_F(UIVeilTest, TheTintPassesFromWindowToWindowWithoutAFlash) {
    auto below = std::make_shared<PlainModel>(PlainModel::AnimatedAddress);
    windows->ShowInstant(below);
    ASSERT_TRUE(Finish(below->ShowCompletion()));
    auto lower = VeilOf(below);
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->Image()->GetColor(), lower->Color());

    auto above = std::make_shared<PlainModel>(PlainModel::AnimatedAddress);
    windows->ShowInstant(above);
    // Stops between initiation and completion on purpose: the tint must already have changed hands
    // while the upper window is still animating.
    ASSERT_TRUE(Finish(above->ShowInitiation()));
    loop.Step();
    auto upper = VeilOf(above);
    ASSERT_TRUE(upper);
    EXPECT_EQ(lower->Image()->GetColor(), Color::Clear()) << "the lower veil turns transparent at once";
    EXPECT_EQ(upper->Image()->GetColor(), lower->Color()) << "the upper starts at the lower's tint";
    ASSERT_TRUE(Finish(above->ShowCompletion()));
    // The list runs from the bottom veil to the top one.
    EXPECT_EQ(veils->Veils(), (std::vector<std::shared_ptr<Core::UI::UIVeil>>{lower, upper}));

    windows->Hide(above);
    loop.Step();
    EXPECT_EQ(upper->Image()->GetColor(), Color::Clear());
    EXPECT_EQ(lower->Image()->GetColor(), lower->Color()) << "tinted again at once";
    ASSERT_TRUE(Finish(above->HideCompletion()));

    // The last veil fades out to transparent black.
    windows->Hide(below);
    // 0.05 seconds has to fall inside the fade, so that the alpha lies strictly between the full
    // tint and zero. A shorter fade would need a smaller step here.
    loop.StepSeconds(0.05);
    const float midway = lower->Image()->GetColor().a;
    EXPECT_GT(midway, 0.f);
    EXPECT_LT(midway, lower->Color().a);
    ASSERT_TRUE(Finish(below->HideCompletion()));
    EXPECT_EQ(lower->Image()->GetColor(), Color::Clear());
    EXPECT_TRUE(veils->Veils().empty());
}

TEST_F(UIVeilTest, AVeilShownTwiceOrHiddenUnshownIsIgnoredAndAStateChangeEmptiesTheStack) {
    auto model = std::make_shared<PlainModel>();
    windows->ShowInstant(model);
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    auto veil = VeilOf(model);
    // Opening the window has already listed this veil, so a second show must not add it again.
    veils->Show(veil, true).Forget();
    EXPECT_EQ(veils->Veils().size(), 1u);
    // Clearing empties the list but leaves the colours alone. The hide that follows then finds the
    // veil unlisted, completes at once and keeps the tint.
    veils->Clear();
    EXPECT_TRUE(veils->Veils().empty());
    EXPECT_TRUE(veils->Hide(veil, true).IsCompletedSuccessfully());
    EXPECT_EQ(veil->Image()->GetColor(), veil->Color()) << "an unlisted veil is left alone";
}

// Records the lock announcements in the order they arrive, so that a repeated one would show up as
// an extra entry.
class Locks : public Engine::Container::IInjectable, public Core::Events::HandlesEvents<Locks> {
public:
    void Inject(Engine::Container::Injector&) override {}
    void Locked() { seen.emplace_back("locked"); }
    void Unlocked() { seen.emplace_back("unlocked"); }
    static void DeclareHandlers(Core::Events::HandlerTable<Locks>& t) {
        t.On(UITutorialEvent::LOCKED, &Locks::Locked);
        t.On(UITutorialEvent::UNLOCKED, &Locks::Unlocked);
    }
    std::vector<std::string> seen;
};

TEST_F(UIVeilTest, TheTutorialLockAnnouncesOnlyChangesAndShowsTheLastReason) {
    Core::UI::NoticeTemplates::Register();
    auto locker = container->Resolve<Core::UI::UITutorialLocker>();
    auto notices = container->Resolve<Core::UI::NoticeController>();
    auto locks = std::make_shared<Locks>();
    // Connects the handlers declared in the table; it must come before the first lock change, or
    // that change would be missed.
    container->Inject(locks);

    EXPECT_FALSE(locker->Check("play"));
    locker->SetLocked(true);
    // Already locked, so the three calls produce two announcements.
    locker->SetLocked(true);
    locker->Unlock();
    EXPECT_EQ(locks->seen, (std::vector<std::string>{"locked", "unlocked"}));

    // Reasons stack up, and the one added last is the one shown.
    locker->AddLock("tutorial.first");
    locker->AddLock("tutorial.second");
    EXPECT_TRUE(locker->Check("shop")) << "a reason alone locks";
    ASSERT_TRUE(notices->Current());
    EXPECT_EQ(std::dynamic_pointer_cast<Core::UI::TextNoticeModel>(notices->Current())->Text().Key(),
              "tutorial.second");
    EXPECT_EQ(locks->seen.size(), 2u) << "reasons announce nothing";
    // Ends the notice of the first check, so that the text read after the next check comes from a
    // new one.
    notices->Current()->Destroy();
    loop.Step();
    // Taking the last reason away uncovers the earlier one, and the lock stays on.
    locker->RemoveLock("tutorial.second");
    EXPECT_TRUE(locker->Check("shop"));
    EXPECT_EQ(std::dynamic_pointer_cast<Core::UI::TextNoticeModel>(notices->Current())->Text().Key(),
              "tutorial.first");
    // With no reason left the lock opens and the message falls back to the default hint.
    locker->RemoveLock("tutorial.first");
    EXPECT_FALSE(locker->Locked());
    EXPECT_EQ(locker->Message(), Core::UI::UITutorialLocker::DEFAULT_HINT);
}

}  // namespace
