/*
 * Starts a game on content that holds a scene but no tables, and checks that the first step throws
 * an error naming the table while the existing save keeps its bytes.
 */
#include "app/game.h"
#include "foundation/util.h"
#include "player/player_mgr.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

namespace ruvenhall {
namespace {

using TableFailureTest = EngineFixture;

TEST_F(TableFailureTest, EndsTheGameWithTheTablesNameAndTouchesNoSave) {
    data.Write(SaveFileName, "precious");
    content.Write("Scene/00.VersionCheck.xml", "<Scene><VersionCheckManager/></Scene>");
    UseOwnContent();
    const Game game({});

    EXPECT_THAT([this] { Step(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("Quest")));
    engine->Quit();
    // Read after quitting, so a save written on the way out would be noticed too.
    EXPECT_EQ(Util::ByteToString(Util::FileToByteArray(SaveFileName).value()), "precious");
}

} // namespace
} // namespace ruvenhall
