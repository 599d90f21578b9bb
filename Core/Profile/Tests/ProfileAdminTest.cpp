/*
 * Presses the profile's admin cheats in a real session and checks what they do to the folder, the
 * preferences and the main loop. Each test loads a ProfileSession, injects a ProfileAdmin from its
 * container and picks the cheats out of the returned list by position: 0 is the user id text, 1
 * the "User ID" group and 2 the "Profile" group. Saves run on a thread of their own, so the tests
 * join it before they go on to a step or a file check that depends on it.
 */
#include "Core/Profile/ProfileAdmin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Admin/Button.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/Text.h"
#include "GatedWriter.h"
#include "ProfileSession.h"

namespace ProfileTests {
namespace {

class ProfileAdminTest : public ProfileTest {
protected:
    static std::shared_ptr<Core::Profile::ProfileAdmin> MakeAdmin(ProfileSession& session) {
        auto admin = std::make_shared<Core::Profile::ProfileAdmin>();
        session.project->Inject(admin);
        return admin;
    }

    // The button with that label in the group at that index of the "!General" list.
    static std::shared_ptr<Core::Admin::Button> Find(const std::vector<Core::Admin::CheatList>& lists,
                                                     std::size_t group, const std::string& label) {
        // An index out of range throws from at(), while a cheat that is not a group gives null.
        auto items = std::dynamic_pointer_cast<Core::Admin::Group>(lists.at(0).Cheats().at(group));
        if (!items) return nullptr;
        for (const auto& item : items->Cheats()) {
            auto button = std::dynamic_pointer_cast<Core::Admin::Button>(item);
            if (button && button->Label() == label) return button;
        }
        return nullptr;
    }
};

TEST_F(ProfileAdminTest, TheResetCheatClearsTheFolderOnlyAfterTheRunningSave) {
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));
    // Any save that loading started ends here with the normal writer, so the single entry awaited
    // below belongs to the Save call.
    session.manager->JoinSaveThread();
    GatedWriter writer;
    session.manager->SetWriter(writer.Make());
    session.manager->Save();
    // From here the save thread stands inside the writer with nothing stored yet, which gives the
    // reset a running save to wait for.
    writer.WaitEntered(1);
    // One file that the reset must remove and two that it must leave.
    WriteFile("Other.json", "{}");
    WriteFile("prefs.json", R"({"System.Profile.ID": "kept"})");
    WriteFile("device.json", "{}");

    auto admin = MakeAdmin(session);
    auto lists = admin->Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "!General");
    EXPECT_EQ(admin->Priority(), -9);
    auto profileGroup = std::dynamic_pointer_cast<Core::Admin::Group>(lists[0].Cheats().at(2));
    ASSERT_TRUE(profileGroup);
    EXPECT_EQ(profileGroup->Title(), "Profile");
    auto reset = std::dynamic_pointer_cast<Core::Admin::Button>(profileGroup->Cheats().at(1));
    ASSERT_TRUE(reset);
    ASSERT_EQ(reset->Label(), "Reset");
    EXPECT_EQ(reset->Execute({}), Core::Admin::CheatAction::None);

    // Three frames give a reset that did not wait the chance to clear the folder too early.
    loop.StepFrames(3);
    EXPECT_TRUE(fs::exists(folder / "Other.json"));  // the save is still running
    EXPECT_EQ(session.signals->flushed, 0);

    // The released writer still stores Profile.json, so its absence from the list below shows that
    // the folder was cleared after that write and not before it.
    writer.Open();
    ProfileSession::StepUntil(loop, [&] { return session.signals->flushed > 0; });
    EXPECT_EQ(session.signals->flushed, 1);
    // Everything goes but the device preferences (with "System.Profile.ID") and the device ids.
    std::vector<std::string> left;
    for (auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
    // A directory is iterated in no fixed order.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"device.json", "prefs.json"}));
    EXPECT_TRUE(Engine::Runtime::MainLoop::Instance().QuitRequested());
}

TEST_F(ProfileAdminTest, TheUserIdCheatsStoreThePreference) {
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));
    auto lists = MakeAdmin(session)->Cheats();
    auto idGroup = std::dynamic_pointer_cast<Core::Admin::Group>(lists[0].Cheats().at(1));
    ASSERT_TRUE(idGroup);
    EXPECT_EQ(idGroup->Title(), "User ID");
    auto update = std::dynamic_pointer_cast<Core::Admin::Button>(idGroup->Cheats().at(1));
    auto unset = std::dynamic_pointer_cast<Core::Admin::Button>(idGroup->Cheats().at(2));
    ASSERT_TRUE(update && unset);

    session.manager->JoinSaveThread();
    update->Execute({});
    const std::string id = session.preferences->GetString("System.Profile.ID");
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(session.manager->UserID(), id);
    // No Save call stands between the press and this join, so an id found in the file shows that
    // the press itself led to a save.
    session.manager->JoinSaveThread();
    EXPECT_NE(ReadFile("Profile.json").find(id), std::string::npos);

    unset->Execute({});
    EXPECT_FALSE(session.preferences->HasKey("System.Profile.ID"));
    // The manager follows the removed preference at once, without another load.
    EXPECT_EQ(session.manager->UserID(), DeviceUser);
    session.manager->JoinSaveThread();
}

TEST_F(ProfileAdminTest, ListsKeptAfterTheServicesAreGoneDoNothing) {
    std::vector<Core::Admin::CheatList> lists;
    std::weak_ptr<Core::Profile::ProfileManager> manager;
    {
        ProfileSession session(folder);
        ASSERT_TRUE(session.Load(loop));
        session.manager->JoinSaveThread();
        lists = MakeAdmin(session)->Cheats();  // the admin itself is dropped at once
        manager = session.manager;
    }
    // The kept lists must not hold the manager alive, or the presses below would test a living
    // one.
    ASSERT_TRUE(manager.expired());
    auto text = std::dynamic_pointer_cast<Core::Admin::Text>(lists.at(0).Cheats().at(0));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Value(), DeviceUser);
    for (const char* label : {"Copy", "Reset"}) {
        auto button = Find(lists, 2, label);
        ASSERT_TRUE(button) << label;
        EXPECT_EQ(button->Execute({}), Core::Admin::CheatAction::None);
    }
    auto update = Find(lists, 1, "Update");
    ASSERT_TRUE(update);
    update->Execute({});
    // The same text object showed the device user above, so its value is worked out at each call
    // and not fixed when the list was made.
    EXPECT_EQ(text->Value().size(), 36u);
    // Gives a reset that was put off to a later frame the time to show itself before the quit
    // request is checked.
    loop.StepFrames(2);
    EXPECT_FALSE(Engine::Runtime::MainLoop::Instance().QuitRequested());
}

}  // namespace
}  // namespace ProfileTests
