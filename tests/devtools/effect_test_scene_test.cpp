/*
 * Plays the effect test scene through its buttons and keys, and watches the models under "World".
 * Each soldier is shown with a target and must attack, use its skill, land a hit and return to
 * idle. The other tests cover input without a chosen soldier and a long run of spawns. `Play`
 * sends commands, while `Models` and the handles look at the objects directly.
 */
#include "battle/fsm_object.h"
#include "devtools/developer_scene.h"
#include "foundation/db_mgr.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace ruvenhall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class EffectTest : public DeveloperScene {
protected:
    EffectTest() : DeveloperScene("EffectTest", "wait 0.1") {}

    static std::vector<Object*> Models() { return FindObject("World").Children(); }
};

TEST_F(EffectTest, EveryModelAttacksUsesItsSkillAndComesToRest) {
    for (const DBSoldier& soldier : DBMgr::GetAll<DBSoldier>()) {
        if (soldier.Type == ObjectType::None)
            continue;
        SCOPED_TRACE(soldier.ModelName);
        Play("tap Table/" + soldier.ModelName + "\nexpect 'Select Label' 'Select [" + soldier.ModelName +
             "]'\ntap 'Create Object Sprite'");
        // Two again for each soldier, so the pair of the one before must be gone.
        ASSERT_EQ(Models().size(), 2U);
        const auto& unit = Models()[0]->Get<FSMObject>();
        const auto& target = Models()[1]->Get<FSMObject>();
        EXPECT_NEAR(target.Owner().position.x - unit.Owner().position.x, soldier.AttackRange, 0.01);

        // The player's model is the first one shown, on the left.
        const std::string modelState = "tree World/Model";
        for (const char* button : {"'Play Attack Sprite'", "'Play Skill Sprite'"}) {
            // One line in all: the tap prints nothing and `tree` prints the model's state, which
            // must have left idle at once.
            EXPECT_THAT(Play(std::string("tap ") + button + "\n" + modelState),
                        ElementsAre(Not(HasSubstr("<Idle>"))))
                << button;
            bool landed = false;
            // A child of `DummyHit` may be short-lived, so each frame is looked at and a hit is
            // remembered. The limit of 180 frames ends the loop if the model never comes to rest,
            // which the idle check after it then reports.
            for (int frame = 0; frame < 180 && unit.ObjState != ObjectState::Idle; ++frame) {
                driver.Step();
                landed = landed || !target.DummyHit->Children().empty();
            }
            EXPECT_TRUE(landed) << button;
            EXPECT_THAT(Play(modelState), ElementsAre(HasSubstr("<Idle>"))) << button;
            // A child still on `DummyHit` would count as a hit of the next button.
            Play("wait 2");
        }
    }
    driver.Quit();
    // Looked at after quitting, so that anything saved on the way out would show too.
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
}

TEST_F(EffectTest, NothingHappensBeforeASoldierIsPicked) {
    Play("key 8\ntap 'Play Skill Sprite'\nwait 1");
    EXPECT_TRUE(Models().empty());
}

TEST_F(EffectTest, AThousandSpawnsLeaveNothingBehind) {
    Play("tap Table/archer3\nkey 7\nwait 1.5");
    const std::size_t objects = CountObjects();
    Play("wait 990");
    const Handle<Object> late = Models().at(0);
    Play("wait 40");
    EXPECT_FALSE(late);

    const Handle<Object> last = Models().at(0);
    Play("wait 5");
    EXPECT_TRUE(last);
    EXPECT_EQ(CountObjects(), objects);
}

} // namespace

} // namespace ruvenhall
