// An arithmetic expression in UTF-8, and the same text as a plain number.
#include "engine/interpret/interpreter.h"
#include "engine/text/text_utils.h"
#include "fuzz/fuzz.h"

void fuzz::run(std::string_view input)
{
    const QString text = QString::fromUtf8(input);
    text_utils::tryParseNumber(text);

    interpret::Interpreter interpreter;
    double value = 0;
    if (!interpreter.interpret(text, value))
        require(!interpreter.get_error().message().isEmpty(), "a failure has a message");
    require(interpreter.interpret(u"1+2", value) && value == 3, "nothing reaches into the next text");
}
