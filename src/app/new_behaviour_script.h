#pragma once

#include "engine/component.h"

namespace ruvenhall {

/// Starts the game scene and stays with it, for the back key, the tap on the bonus box, and the saves when
/// the game is paused or quit.
class NewBehaviourScript : public Component {
private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    bool m_paused = false;
};

} // namespace ruvenhall
