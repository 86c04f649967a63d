#pragma once

#include "engine/canvas.h"
#include "engine/scenes.h"
#include "support/engine_fixture.h"

#include <string>

namespace ruvenhall {

/// For tests that write their own scene. Its atlas has the sprites "Plain", "Framed" (sliced) and "icon/7".
class SceneFixture : public EngineFixture {
protected:
    static constexpr Vec2 Middle{ScreenWidth / 2, ScreenHeight / 2};

    SceneFixture() {
        content.Write("Atlas/test.xml", R"(<atlas><page image="Atlas/test-0" width="400" height="200">
            <sprite name="Plain" rect="0 0 200 200" size="100 100"/>
            <sprite name="Framed" rect="200 0 100 100" size="50 50" border="10 10 10 10"/>
            <sprite name="icon/7" rect="300 0 100 100" size="50 50"/></page></atlas>)");
        UseOwnContent();
    }

    /// Opens a scene that has `layout`, from its second line on, under a root with a camera.
    void Open(const std::string& layout) {
        const std::string name = "Test" + std::to_string(++m_scenes);
        content.Write("Scene/" + name + ".xml", "<Scene><UIRoot name='Root'><Camera tag='MainCamera'/>\n" +
                                                    layout + "</UIRoot></Scene>");
        Scenes::Open(name);
        Step();
    }

    const Canvas& Draw() {
        m_canvas.Begin(1);
        engine->Draw(m_canvas);
        return m_canvas;
    }

private:
    Canvas m_canvas;
    int m_scenes = 0;
};

} // namespace ruvenhall
