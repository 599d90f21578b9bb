/*
 * Each row of the table builds a small object tree in which a Killer component destroys a victim
 * object from one of its own callbacks. The test makes the tree in an inner block and keeps only
 * weak references to it, then starts the walk by destroying, switching or updating as the row
 * asks. Recorders on the victim and its child write their callbacks to the fixture's journal.
 * After one more frame the test checks that both objects are freed and reads the journal for
 * repeated or late callbacks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "SceneTestSupport.h"

// A lifecycle callback destroys, at once, a neighbour that only the scene graph holds: the
// walk under way must neither read the freed object nor call it again.
namespace Engine::Scene {
namespace {

using Testing::Recorder;
using Testing::SceneTest;
using Journal = std::vector<std::string>;

enum class Trigger { Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy };
// Where the victim stands from the killer's object.
enum class Relation { Child, Sibling, LaterRoot };
// What makes the structure call back.
enum class Drive { DestroyNow, DestroyAtEndOfFrame, Deactivate, Activate, Frame };

// Destroys its target now from the chosen callback; holds it weakly, as a reference that
// does not own would.
class Killer : public Component {
public:
    // Awake and OnEnable run inside AddComponent when the object is active, before the test has
    // set this field. They can therefore serve as triggers only when the tree is built inactive,
    // as for Drive::Activate.
    Trigger trigger = Trigger::OnDisable;
    std::weak_ptr<GameObject> target;

protected:
    void Awake() override { Fire(Trigger::Awake); }
    void OnEnable() override { Fire(Trigger::OnEnable); }
    void Start() override { Fire(Trigger::Start); }
    void Update() override { Fire(Trigger::Update); }
    void LateUpdate() override { Fire(Trigger::LateUpdate); }
    void OnDisable() override { Fire(Trigger::OnDisable); }
    void OnDestroy() override { Fire(Trigger::OnDestroy); }

private:
    void Fire(Trigger when) {
        // The pointer from lock() lasts until DestroyImmediate returns, so the victim is not freed
        // in the middle of that call. Update and LateUpdate come round again in the test's last
        // Step, when the victim is gone and the call gets null.
        if (when == trigger) DestroyImmediate(target.lock());
    }
};

struct NeighbourCase {
    const char* name;
    Trigger trigger;
    Relation relation;
    Drive drive;
};

class DestroyFromCallbackTest : public SceneTest, public ::testing::WithParamInterface<NeighbourCase> {
protected:
    Journal journal;
};

TEST_P(DestroyFromCallbackTest, TheVictimIsFinishedOnceAndFreed) {
    const NeighbourCase& c = GetParam();
    std::weak_ptr<GameObject> root, victim, victimChild;
    {
        auto made = GameObject::Create("Root");
        // Switched off before the components are added, so that their Awake waits for the
        // SetActive(true) below.
        if (c.drive == Drive::Activate) made->SetActive(false);
        std::shared_ptr<GameObject> killerObject, target;
        if (c.relation == Relation::LaterRoot) {
            killerObject = made;
            target = GameObject::Create("Victim");
        } else {
            // Made before the victim, so that a killer on A comes first in hierarchy order. For
            // Relation::Child, A is just an empty sibling and the killer sits on the root.
            auto first = GameObject::Create("A", made);
            target = GameObject::Create("Victim", made);
            killerObject = c.relation == Relation::Child ? made : first;
        }
        auto killer = killerObject->AddComponent<Killer>();
        killer->trigger = c.trigger;
        killer->target = target;
        // Two recorders on one object show whether the walk goes on to the next component once the
        // object is destroyed; "vc" shows the same for the step down to its child.
        target->AddComponent<Recorder>(&journal, "v");
        target->AddComponent<Recorder>(&journal, "w");
        auto grandChild = GameObject::Create("VictimChild", target);
        grandChild->AddComponent<Recorder>(&journal, "vc");
        root = made;
        victim = target;
        victimChild = grandChild;
    }
    // From here on only the scene graph holds the objects.
    switch (c.drive) {
        case Drive::DestroyNow:
            DestroyImmediate(root.lock());
            break;
        case Drive::DestroyAtEndOfFrame:
            Destroy(root.lock());
            loop.Step();
            break;
        case Drive::Deactivate:
            root.lock()->SetActive(false);
            break;
        case Drive::Activate:
            root.lock()->SetActive(true);
            break;
        case Drive::Frame:
            loop.Step();
            break;
    }
    loop.Step();

    EXPECT_TRUE(victim.expired());
    EXPECT_TRUE(victimChild.expired());
    // Under an inactive root the victim is destroyed before its turn to awake comes.
    const bool awoke = c.drive != Drive::Activate;
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "v.Awake"), awoke ? 1 : 0);
    for (const char* tag : {"v", "w", "vc"}) {
        const std::string destroyed = std::string(tag) + ".OnDestroy";
        EXPECT_EQ(std::count(journal.begin(), journal.end(), destroyed), awoke ? 1 : 0) << tag;
        // Nothing runs on a component after its OnDestroy.
        auto end = std::find(journal.begin(), journal.end(), destroyed);
        if (end != journal.end()) {
            // The dot in the prefix keeps the tags apart: "v." matches "v.Update" but not
            // "vc.OnDestroy". Starting at end + 1 leaves out the OnDestroy itself.
            EXPECT_TRUE(std::none_of(end + 1, journal.end(), [&](const std::string& line) {
                return line.starts_with(std::string(tag) + ".");
            })) << tag;
        }
    }
}

// A row has to pair its trigger with a drive that raises it. With Drive::Activate the victim must
// go before it awakes, since the test then expects neither Awake nor OnDestroy. The name becomes
// part of the gtest name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Neighbours, DestroyFromCallbackTest,
    ::testing::Values(
        NeighbourCase{"ParentOnDisableDestroysChild", Trigger::OnDisable, Relation::Child, Drive::DestroyNow},
        NeighbourCase{"ParentOnDestroyDestroysChild", Trigger::OnDestroy, Relation::Child, Drive::DestroyNow},
        NeighbourCase{"OnDisableDestroysSibling", Trigger::OnDisable, Relation::Sibling, Drive::DestroyNow},
        NeighbourCase{"OnDestroyDestroysSibling", Trigger::OnDestroy, Relation::Sibling, Drive::DestroyNow},
        NeighbourCase{"DeferredOnDisableDestroysChild", Trigger::OnDisable, Relation::Child,
                      Drive::DestroyAtEndOfFrame},
        NeighbourCase{"DeferredOnDestroyDestroysSibling", Trigger::OnDestroy, Relation::Sibling,
                      Drive::DestroyAtEndOfFrame},
        NeighbourCase{"DeactivationOnDisableDestroysChild", Trigger::OnDisable, Relation::Child,
                      Drive::Deactivate},
        NeighbourCase{"DeactivationOnDisableDestroysSibling", Trigger::OnDisable, Relation::Sibling,
                      Drive::Deactivate},
        NeighbourCase{"ActivationAwakeDestroysSibling", Trigger::Awake, Relation::Sibling, Drive::Activate},
        NeighbourCase{"ActivationOnEnableDestroysChild", Trigger::OnEnable, Relation::Child, Drive::Activate},
        NeighbourCase{"StartDestroysLaterRoot", Trigger::Start, Relation::LaterRoot, Drive::Frame},
        NeighbourCase{"UpdateDestroysLaterRoot", Trigger::Update, Relation::LaterRoot, Drive::Frame},
        NeighbourCase{"LateUpdateDestroysLaterRoot", Trigger::LateUpdate, Relation::LaterRoot, Drive::Frame}),
    [](const ::testing::TestParamInfo<NeighbourCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Engine::Scene
