/*
 * Plays the intro, initializes the services behind it and leads on to the game. `OnUpdate` steps
 * through the load states and starts `ResourcesLoad` once; that ends in `NextSceneGo`, or shows
 * the terms, whose second tick leads there through `TermsEnd`. From there a player whose `Story`
 * is 1 goes straight to the game, and others read two pages, each typed out before it can be
 * turned. `titleOn` and `IsOn` keep repeated calls and presses from starting the same step twice.
 */
#include "app/title.h"

#include "app/hand_over.h"
#include "constants/build_settings.h"
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/collider.h"
#include "engine/device.h"
#include "engine/settings.h"
#include "engine/tween.h"
#include "foundation/db_mgr.h"
#include "foundation/util.h"
#include "platform/links.h"
#include "player/player_mgr.h"
#include "runtime/resources_mgr.h"
#include "runtime/sound_mgr.h"
#include "services/ad_mgr.h"
#include "services/analytics_mgr.h"
#include "services/billing_mgr.h"
#include "services/games_service_mgr.h"
#include "ui/common/ui_active_mgr.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/typewriter.h"
#include "widgets/widget_tween.h"

namespace ruvenhall {

namespace {

/// The file whose presence says that the terms were accepted.
constexpr const char* TermsFileName = "Clause";
constexpr float LoaderStepSeconds = 0.01f;

} // namespace

void Title::Configure(const Settings& settings) {
    isused = settings.Flag("analytics");
}

void Title::OnCreate() {
    RescaleRoot(Owner());
    endcover = Owner().Find<TweenAlpha>("End Cover");
    // Stays off until `SceneToGame` finds the next scene ready.
    endcover->SetEnabled(false);
    Device::KeepAwake();
    SoundMgr::Instance().Initialize(SoundMgr::LoadClips());
    Audio::StopOutput();
    Audio::StartOutput();
}

void Title::OnStart() {
    intro_ani = Owner().Find<Animation>("Intro");
    intro_ani->Play("intro_start");
    const auto listener = [this](Object& obj) { OnClickSprite(obj); };

    TermsObj = Owner().Find("Terms");
    for (std::size_t row = 0; row < m_terms.size(); ++row) {
        // The side is part of the object names: row 0 finds "Clause Top Group" and in it "Top
        // Check Box Sprite". `OnClickSprite` compares against the same names, so both places must
        // change together.
        const std::string side = row == 0 ? "Top" : "Bottom";
        const Object& group = TermsObj->Find("Clause " + side + " Group");
        for (const char* button : {" Check Box Sprite", " Ok Sprite", " help"})
            OnClick(group.Find(side + button), listener);
        m_terms[row] = {group.Find(side + " Check Sprite"), group.Find(side + " cover"),
                        group.Find("Terms Label")};
        m_terms[row].check->SetActive(false);
        m_terms[row].cover->SetActive(false);
    }
    TermsObj->SetActive(false);

    m_StoryPanelObj = Owner().Find("Story Panel");
    m_StoryTopSprite = m_StoryPanelObj->Find<Sprite>("Story Top Sprite");
    m_MessageLabel = m_StoryPanelObj->Find<Label>("Message Label");
    m_Typewriter = m_MessageLabel->Owner().Get<Typewriter>();
    // The end of the typing is what makes a page turnable, through `CallBack`.
    m_Typewriter->onFinished = [this] { CallBack(); };
    m_StorySkipCollider = m_StoryPanelObj->Find("Skip Sprite");
    OnClick(*m_StorySkipCollider, listener);
    m_MessageLabel->text.clear();
    m_StoryPanelObj->SetActive(false);
    // Set last: until then the state is `Created`, for which `OnUpdate` does nothing and leaves
    // `intro_ani` alone.
    m_ci_loadstate = LoadState::SetUp;
}

void Title::OnUpdate() {
    // Looping is tested first, so the loader starts one update after the loop does: one update
    // sets `Looping`, the next sets `Loading`. No branch matches `Loading`, so the loader is
    // started once.
    if (m_ci_loadstate == LoadState::Looping) {
        StartRoutine(Owner(), ResourcesLoad());
        m_ci_loadstate = LoadState::Loading;
    } else if (m_ci_loadstate == LoadState::SetUp && !intro_ani->IsPlaying()) {
        intro_ani->Play("intro_loop");
        m_ci_loadstate = LoadState::Looping;
    }
}

Routine Title::ResourcesLoad() {
    const PlayerMgr& player = PlayerMgr::Instance();
    // The short waits split the work into parts, so that frames can run between them.
    co_await Seconds(LoaderStepSeconds);
    AnalyticsMgr::Instance().Initialize(isused);
    AdMgr::Instance().Initialize();
    UIActiveMgr::Instance().Initialize();

    co_await Seconds(LoaderStepSeconds);
    ResourcesMgr::Instance().Initialize();
    if (player.QuillomarUserId.empty())
        BillingMgr::Instance->start_CsNameCreate();
    // The texts are loaded before the language is chosen among them.
    DBMgr::Instance().LoadLocalizing();
    DBMgr::Instance().LanguageSetting(player.m_Language);
    GamesServiceMgr::Instance().InitializeGamesService();

    co_await Seconds(LoaderStepSeconds);
    // Only the presence of the file counts, not its content. A device whose language is not Korean
    // skips the terms even without the file.
    if (Util::FileExists(TermsFileName) || PlayerMgr::CheckLanguage() != Language::KR) {
        NextSceneGo();
        co_return;
    }
    TermsObj->SetActive(true);
    for (const bool shown : {false, true}) {
        co_await Seconds(LoaderStepSeconds);
        for (const TermsRow& row : m_terms)
            row.label->SetActive(shown);
    }
}

void Title::OnClickSprite(Object& obj) {
    const std::string& name = obj.name;
    // Handled before the touch sound, because `TurnPage` plays it itself, and only for a press
    // that counts.
    if (name == "Skip Sprite") {
        TurnPage();
        return;
    }
    SoundMgr::Instance().Play_Button_Touch();
    if (name == "Top Check Box Sprite" || name == "Top Ok Sprite")
        Check(false);
    else if (name == "Bottom Check Box Sprite" || name == "Bottom Ok Sprite")
        Check(true);
    else if (name == "Top help")
        OpenLink_serviceko();
    else if (name == "Bottom help")
        OpenLink_policyko();
}

void Title::OpenLink_serviceko() {
    Links::Open(BuildSettings::TermsUrl);
}

void Title::OpenLink_policyko() {
    Links::Open(BuildSettings::PrivacyPolicyUrl);
}

void Title::Check(bool type) {
    const TermsRow& row = m_terms[type ? 1 : 0];
    // A click flips the row, so a second one takes the tick back. The terms are accepted at the
    // moment both rows are ticked, whichever came first.
    const bool ticked = !row.check->ActiveSelf();
    row.check->SetActive(ticked);
    row.cover->SetActive(ticked);
    if (!m_terms[0].check->ActiveSelf() || !m_terms[1].check->ActiveSelf())
        return;
    Util::ByteArrayToFile(TermsFileName, std::array<std::uint8_t, 1>{1});
    // Unticking and ticking again within the 0.1 s starts this routine twice; `titleOn` makes the
    // second one harmless.
    StartRoutine(Owner(), TermsEnd());
}

Routine Title::TermsEnd() {
    co_await Seconds(0.1f);
    NextSceneGo();
}

void Title::NextSceneGo() {
    if (std::exchange(titleOn, true))
        return;
    if (PlayerMgr::Instance().Story == 1)
        SceneToGame();
    else
        Go(1);
}

void Title::Go(int pagenum) {
    m_StoryPanelObj->SetActive(true);
    m_NowPage = pagenum;
    // Hidden while the page is typed; `CallBack` shows it again.
    m_StorySkipCollider->SetActive(false);

    Object& picture = m_StoryTopSprite->Owner();
    StoryTopAlpha(0);
    // Ends a fade of the page before, which would otherwise go on setting the same alpha as the
    // new one.
    Tween::Cancel(picture);
    Tween::Value(picture, 0, 1, 2.5f, [this](float value) { StoryTopAlpha(value); });
    m_StoryTopSprite->SetSprite(std::to_string(pagenum));
    m_MessageLabel->text = DBMgr::GetText(pagenum == 1 ? "1000000601" : "1000000602");
    // Restarted after the text is set, so that the new text is the one typed.
    m_Typewriter->Restart();
}

void Title::StoryTopAlpha(float value) {
    m_StoryTopSprite->SetAlpha(value);
}

void Title::CallBack() {
    m_StorySkipCollider->SetActive(true);
    IsOn = false;
}

void Title::TurnPage() {
    // `IsOn` goes up with the press and comes down when the next page is typed. After page 2 no
    // page follows, so it stays up and the game is entered once.
    if (std::exchange(IsOn, true))
        return;
    SoundMgr::Instance().Play_Button_Touch();
    if (m_NowPage == 1) {
        Go(2);
    } else {
        // Remembers that the story was read, so that `NextSceneGo` passes over it from now on.
        PlayerMgr::Instance().Story = 1;
        SceneToGame();
    }
}

void Title::SceneToGame() {
    // The cover starts when the game scene is ready and has the 0.3 s before the release to play.
    StartRoutine(Owner(), HandOver(SceneType::Game, [this] { endcover->SetEnabled(true); }));
}

} // namespace ruvenhall
