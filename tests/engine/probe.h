#pragma once

#include "engine/component.h"

#include <functional>
#include <string>

namespace ruvenhall {

/// Writes each callback that it gets into a log, and runs `onUpdate` every frame.
class Probe : public Component {
public:
    explicit Probe(std::string& log) : m_log(log) {}

    std::function<void()> onUpdate;

protected:
    void OnCreate() override { m_log += "create "; }
    void OnEnable() override { m_log += "enable "; }
    void OnDisable() override { m_log += "disable "; }
    void OnStart() override { m_log += "start "; }
    void OnPause(bool paused) override { m_log += paused ? "pause " : "resume "; }
    void OnQuit() override { m_log += "quit "; }
    void OnDestroy() override { m_log += "destroy "; }
    void OnUpdate() override {
        m_log += "update ";
        if (onUpdate)
            onUpdate();
    }

private:
    std::string& m_log;
};

} // namespace ruvenhall
