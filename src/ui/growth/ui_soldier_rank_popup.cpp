/*
 * Fills one panel for two kinds of upgrade, told apart by the open type that must be set before
 * SetActive. Opening stores the soldier's record, looks up the soldier that the upgrade leads to,
 * draws both input cards, the stars and the price, and then puts up a model of the result. A click
 * on an upgrade button only asks for confirmation and passes the record on, so the soldier and the
 * honor are not changed here. Closing destroys the model and shows the figure of the detail screen
 * again.
 */
#include "ui/growth/ui_soldier_rank_popup.h"

#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "ui/common/ui_active_mgr.h"
#include "ui/growth/soldier_sheet.h"
#include "ui/growth/ui_soldier_status.h"
#include "ui/main/ui_mgr.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace ruvenhall {

namespace {

constexpr std::string_view GradeUpQuestion = "1000000947";
constexpr std::string_view RankUpQuestion = "1000000948";
constexpr std::string_view RankUpTitle = "1000000958";
constexpr std::string_view GradeUpTitle = "1000000959";

constexpr float NextStarsY = 100;

} // namespace

void UISoldierRankPopup::Side::Show(const DBSoldier& kind, int transcend, bool ready) const {
    portrait.Show(kind, transcend);
    if (const auto look = ClassLookOf(kind))
        portrait.mark->SetSprite(look->badge);
    warning->SetActive(!ready);
    cover->SetActive(!ready);
}

bool UISoldierRankPopup::Initialize() {
    Bind("Soldier Rank Popup Panel");
    // One lookup serves both cards: an empty suffix finds "cover", while "_Sacrifice" finds
    // "cover_Sacrifice".
    const auto side = [this](const std::string& suffix) {
        return Side{Portrait(Find("Portrait" + suffix)), Find("Warning Label" + suffix),
                    Find("cover" + suffix)};
    };
    m_soldier = side("");
    m_sacrifice = side("_Sacrifice");
    m_gradeUp = {Find("Grade Up Sprite"), Find("Grade Up Cover Sprite")};
    m_rankUp = {Find("Rank Up Sprite"), Find("Rank Up Cover Sprite")};
    m_gradeUpPriceLabel = Find<Label>("Grade Up Honor Label");
    m_rankUpPriceLabel = Find<Label>("Rank Up Honor Label");
    m_model = SoldierModel(MainPanel->Owner());
    m_nextStars = StarRow(Find("Star Sprite_Next"));
    m_titleLabel = Find<Label>("Title Label");
    m_enchantLabel = Find<Label>("Soldier Enchant Label");
    m_light = Find("Light Sprite");
    Wire({"Grade Up Sprite", "Rank Up Sprite", "Esc Sprite", "Black BG"});
    return true;
}

// Opening needs a record, because it is dereferenced at once; the null default suits only closing.
void UISoldierRankPopup::SetActive(bool isActive, std::shared_ptr<SoldierCellData> celldata) {
    if (!isActive) {
        Dismiss();
        return;
    }
    m_CellData = std::move(celldata);
    MainPanel->SetActive(true);
    // A grade up leads to another soldier record, a rank up stays with the same one. If the lookup
    // gives null, Draw makes the upgrade unusable and no model is created.
    const DBSoldier* result =
        m_opentype == GradeUp ? DBMgr::Get<DBSoldier>(m_CellData->DB->NextIndex) : m_CellData->DB;
    Draw(result);
    // Removed first, so that a missing result does not leave the model of an earlier opening on
    // the panel.
    m_model.Destroy();
    if (result)
        CreateSoldier(*result);
    UIActiveMgr::Instance().Push(*this);
}

void UISoldierRankPopup::Draw(const DBSoldier* result) {
    const SoldierCellData& soldier = *m_CellData;
    const bool grades = m_opentype == GradeUp;
    const bool enchanted = soldier.Enchant == Constant::MaxSoldierEnchant;
    const bool hasCopy = soldier.HaveSoldier > 0;
    m_titleLabel->text = DBMgr::GetText(grades ? GradeUpTitle : RankUpTitle);
    m_enchantLabel->text = EnchantText(soldier);
    m_soldier.Show(*soldier.DB, grades ? 0 : soldier.Transcend, enchanted);
    m_sacrifice.Show(*soldier.DB, 0, hasCopy);

    // A grade up from rank 3 shows 4 stars and no transcend; a rank up from transcend 2 shows the
    // top rank with transcend 3.
    const int nextRank = grades ? soldier.DB->Rank + 1 : Constant::MaxRank;
    m_nextStars.Show(nextRank, grades ? 0 : soldier.Transcend + 1);
    m_nextStars.Centre(nextRank, NextStarsY);

    const int price = soldier.UpgradePrice();
    const bool usable = result && enchanted && hasCopy && PlayerMgr::Instance().m_Honor_New >= price;
    m_gradeUp.Show(grades, usable);
    m_rankUp.Show(!grades, usable);
    m_gradeUpPriceLabel->text = m_rankUpPriceLabel->text = std::to_string(price);
    m_light->SetActive(usable);
}

void UISoldierRankPopup::CreateSoldier(const DBSoldier& createsoldier) {
    if (m_model.Show(createsoldier))
        ScaleIn(*m_ObjectPanel);
}

bool UISoldierRankPopup::Close() {
    m_model.Destroy();
    UIMgr::Instance().SoldierStatus->SetActive_DummySoldier(true);
    return UIBase::Close();
}

void UISoldierRankPopup::OnClickSprite(Object& obj) {
    if (obj.name == "Grade Up Sprite") {
        AskToConfirm(GradeUpQuestion, m_CellData, UiYesNoPopupType::SoldierGrade);
    } else if (obj.name == "Rank Up Sprite") {
        AskToConfirm(RankUpQuestion, m_CellData, UiYesNoPopupType::SoldierRank);
    } else {
        // "Esc Sprite" and "Black BG" both end up here.
        SoundMgr::Instance().Play_Button_Touch();
        SetActive(false);
    }
}

} // namespace ruvenhall
