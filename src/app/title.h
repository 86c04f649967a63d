#pragma once

#include "engine/object.h"
#include "engine/routine.h"

#include <array>

namespace ruvenhall {

class Animation;
class Label;
class Sprite;
class TweenAlpha;
class Typewriter;

/// The title scene: the intro, the loader behind it, the terms that a Korean device asks for once, and the
/// two pages of story for a new player.
class Title : public Component {
public:
    void OnClickSprite(Object& obj);
    /// Ticks or unticks a row of the terms: the top one for false, the bottom one for true.
    void Check(bool type);
    /// Goes on to the story, or to the game for a player who knows it. Only the first call counts.
    void NextSceneGo();
    /// Shows page 1 or 2 of the story.
    void Go(int pagenum);

    static void OpenLink_serviceko();
    static void OpenLink_policyko();

private:
    enum class LoadState { Created, SetUp, Looping, Loading };
    struct TermsRow {
        Handle<Object> check, cover, label;
    };

    void Configure(const Settings& settings) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine ResourcesLoad();
    Routine TermsEnd();
    void SceneToGame();
    void TurnPage();
    void CallBack();
    void StoryTopAlpha(float value);

    /// Whether the analytics are to run.
    bool isused = false;
    LoadState m_ci_loadstate = LoadState::Created;
    bool titleOn = false;
    Handle<Animation> intro_ani;
    Handle<TweenAlpha> endcover;

    Handle<Object> TermsObj;
    std::array<TermsRow, 2> m_terms;

    Handle<Object> m_StoryPanelObj;
    Handle<Sprite> m_StoryTopSprite;
    Handle<Object> m_StorySkipCollider;
    Handle<Label> m_MessageLabel;
    Handle<Typewriter> m_Typewriter;
    int m_NowPage = 0;
    /// A page is being turned.
    bool IsOn = false;
};

} // namespace ruvenhall
