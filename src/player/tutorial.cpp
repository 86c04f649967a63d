/*
 * Drives the tutorial: TutorialProgress presents a step through the guide, and TutorialAdd records
 * steps as bits of m_Tutorial, with the latest one in m_NowTutorial. Some steps record themselves
 * while others only point or speak and leave the recording to a later call, such as
 * TutorialFinish, which also starts the next step. ResumeTutorial re-enters the sequence at two
 * points, judging by the recorded bits.
 */
#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "player/ports/growth_screens_port.h"
#include "player/ports/main_screen_port.h"
#include "player/ports/reward_screens_port.h"

namespace ruvenhall {

using enum TutorialType;

bool PlayerMgr::TutorialProgress(TutorialType type) {
    RewardScreensPort& guide = RewardScreensPort::Get();
    const auto say = [&guide](std::string_view textId) { guide.GuideSays(DBMgr::GetText(textId)); };

    switch (type) {
    case Tuto_1:
        say("1000000069");
        TutorialAdd(Tuto_1);
        // Tuto_2 only moves the finger and records nothing, so its bit is still to be set when
        // this returns.
        TutorialProgress(Tuto_2);
        // Spending nothing lights up the first quest's price.
        SetGold(GoodsType::Gold, SpendType::Minus, 0);
        break;
    case Tuto_2:
        guide.GuidePointsAt(280, -800);
        break;
    case Tuto_3:
        guide.GuideStopsPointing();
        guide.GuidePointsAt(-270, -800);
        break;
    case Tuto_4:
        guide.GuideStopsPointing();
        guide.GuidePointsAt(280, -910);
        break;
    case Tuto_5:
        guide.GuideStopsPointing();
        guide.GuidePointsAtTab(ContentsState::Soldier);
        say("1000000072");
        TutorialAdd(Tuto_5);
        GrowthScreensPort::Get().UnlockQuestScrolling();
        break;
    case Tuto_6:
        guide.GuideStopsPointing();
        guide.GuidePointsAt(280, -800);
        say("1000000073");
        break;
    case Tuto_7:
        guide.GuidePointsAt(296, -910);
        say("1000000970");
        break;
    case Tuto_8:
        guide.GuidePointsAt(296, -678);
        say("1000000701");
        TutorialAdd(Tuto_8);
        break;
    case Tuto_9:
        guide.GuideStopsPointing();
        TutorialAdd(Tuto_9);
        break;
    case Tuto_10:
        TutorialAdd(Tuto_10);
        // Tuto_10 shows nothing of its own; it is recorded and leads straight into the shop steps.
        TutorialProgress(Tuto_11);
        break;
    case Tuto_11:
        guide.GuidePointsAtTab(ContentsState::Shop);
        guide.TurnGuideFinger(true);
        say("1000000994");
        break;
    case Tuto_12:
        guide.GuidePointsAt(230, -678);
        // Undoes the turn that Tuto_11 gave the finger.
        guide.TurnGuideFinger(false);
        say("1000000995");
        break;
    case Tuto_13:
        guide.GuideStopsPointing();
        say("1000000996");
        guide.BringGuideToFront();
        SetGoods(GoodsType::Carat, SpendType::Plus, Constant::TutorialCarat, false, false);
        guide.PresentPurchase(Constant::TutorialPaidType, Constant::TutorialCaratSprite,
                              Constant::TutorialCarat);
        // Tuto_11 and Tuto_12 do not record themselves when presented, so they are recorded here
        // along with Tuto_13. The order leaves m_NowTutorial at Tuto_13.
        for (const TutorialType step : {Tuto_11, Tuto_12, Tuto_13})
            TutorialAdd(step);
        break;
    case Tuto_14:
        TutorialAdd(Tuto_14);
        break;
    case None:
        break;
    }
    return true;
}

// Adding a step twice leaves the bits as they are, but still moves m_NowTutorial to it. With bits
// 1 and 2 set, adding 4 turns 3 into 7.
int PlayerMgr::TutorialAdd(TutorialType addbit) {
    m_Tutorial |= static_cast<int>(addbit);
    m_NowTutorial = addbit;
    return m_Tutorial;
}

void PlayerMgr::TutorialFinish(TutorialType step, TutorialType next) {
    // The finished step is recorded first because the next one may record itself; the other way
    // round, m_NowTutorial would fall back to the finished step.
    TutorialAdd(step);
    if (!TutorialCompare(next))
        TutorialProgress(next);
}

// Walks the bits 1, 2, 4 and so on up to and including the last step, filling in gaps. If none is
// missing, m_NowTutorial stays as it was.
void PlayerMgr::TutorialAddThrough(TutorialType last) {
    for (int bit = 1; bit <= static_cast<int>(last); bit *= 2)
        if (const auto step = static_cast<TutorialType>(bit); !TutorialCompare(step))
            TutorialAdd(step);
}

void PlayerMgr::ResumeTutorial() {
    // This case is tested first, so it wins even when Tuto_12 is already recorded.
    if (TutorialCompare(Tuto_9) && !TutorialCompare(Tuto_10)) {
        TutorialAddThrough(Tuto_9);
        TutorialProgress(Tuto_10);
    } else if (TutorialCompare(Tuto_12) && !TutorialCompare(Tuto_13)) {
        // Unlike the case above, this one presents no step; it only fills the gaps and opens the
        // shop at its gacha list.
        TutorialAddThrough(Tuto_12);
        MainScreenPort::Get().SelectTab(ContentsState::Shop);
        GrowthScreensPort::Get().ShowShopGachaList();
    }
}

} // namespace ruvenhall
