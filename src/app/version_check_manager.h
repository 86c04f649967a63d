#pragma once

#include "engine/component.h"
#include "foundation/enums.h"

namespace ruvenhall {

/// The first scene: it loads the design tables and the texts, and moves on. A table that cannot be loaded
/// throws, which ends the game before any save is touched.
class VersionCheckManager : public Component {
public:
    static Language CheckLanguage();
    void StartNext();
    /// "Yes Sprite" opens the game's store page and quits without saving.
    static void OnClickSprite(Object& obj);

private:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace ruvenhall
