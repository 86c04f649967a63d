#pragma once

#include "engine/routine.h"
#include "ui/common/ui_base.h"

namespace ruvenhall {

class Animation;
class Label;
class Particles;
class Sprite;
class Texture;
class TweenPosition;

/// What a purchase or the tutorial's gift has granted. On OK the carat flies to the top bar while the draw
/// tickets fly to the shop's tab, and the popup closes when both have arrived.
class UIPaidRewardPopup : public UIBase {
public:
    bool Initialize() override;
    /// `paidtype` is the shop number, or `Constant::TutorialPaidType`.
    bool SetActive(bool isActive, int paidtype = 0, int caratimgnum = 0, int getcarat = 0);
    /// Also does whatever the closing animations have not got to, so the back key leaves nothing undone.
    bool Close() override;
    void OnClickSprite(Object& obj) override;

    /// Starts the carat's flight, and returns its seconds.
    float PlayAni_GetCarat(int starttype);
    /// The carat has arrived: only now does the top bar show it.
    void EndAni_GetCarat();
    void SetCaratAniClear() { m_caratani_clear = true; }
    void SetCardAndItemAniClear() { m_cardanditemani_clear = true; }
    void CheckAni_AllClear();

private:
    /// The picture of one or two tickets.
    struct TicketPicture {
        void Show(const char* sprite, int count) const;

        Handle<Sprite> first, second;
    };
    struct TicketSummary {
        void Show(const char* sprite, int count, const char* grades) const;

        Handle<Object> group;
        TicketPicture picture;
        Handle<Label> countLabel, gradeLabel;
    };

    void ShowSummary(int caratimgnum);
    void FinishTutorial() const;
    void StopAnimations();

    Handle<Sprite> m_BlackBGSprite;
    Handle<Object> m_UIObj;
    Handle<Texture> m_ShopSpriteCarat;
    Handle<Label> m_ShopSpriteCaratLabel;
    Handle<Object> m_ShopSpriteAllFreeLabel;
    Handle<Object> m_LabelInfoObj;
    TicketSummary m_cards, m_boxes;

    Handle<Object> m_DirectObj;
    Handle<Object> m_GetCaratObj;
    Handle<TweenPosition> m_GetCarat_TP;
    Handle<Particles> m_GetCarat_Particle;
    Handle<Object> m_GetCarat_TargetTrans;
    Handle<Animation> m_EndAnimation;
    TicketPicture m_flyingCards, m_flyingBoxes;
    RoutineHandle m_caratRoutine, m_ticketRoutine;

    int m_paidtype = 0;
    int m_getcaratcount = 0;
    bool m_caratani_clear = false;
    bool m_cardanditemani_clear = false;
};

} // namespace ruvenhall
