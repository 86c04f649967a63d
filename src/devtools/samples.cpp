/*
 * Small trials that write sample lines to a text list and messages to the console.
 */
#include "devtools/samples.h"

#include "engine/console.h"
#include "engine/device.h"
#include "engine/object.h"
#include "widgets/text_list.h"

#include <fmt/core.h>

namespace ruvenhall {

void TextInputTest::OnStart() {
    auto& list = FindObject("Chat Area").Get<TextList>();
    // Even lines, beginning with 0, are white and odd ones grey; the closing [-] ends the colour.
    for (int i = 0; i < 50; ++i)
        list.Add(fmt::format("{}This is an example paragraph for the text list, testing line {}[-]",
                             i % 2 == 0 ? "[FFFFFF]" : "[AAAAAA]", i));
}

void ExampleClass::Log() const {
    Console::Log(somethingToLog);
}

void ExampleClass::LogCurrentTime() {
    Console::Log(fmt::format("{}", Time::Elapsed()));
}

} // namespace ruvenhall
