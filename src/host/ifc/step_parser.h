#pragma once

#include "host/ifc/step_file.h"

namespace host::ifc {

struct SyntaxError {
    std::size_t offset;
    const char *reason;
};

/// Reads tokens and values from a text without line breaks, skipping blanks and comments. Throws SyntaxError.
class StepParser {
public:
    explicit StepParser(std::string_view text, std::size_t offset = 0);

    /// Where the next token starts.
    std::size_t offset();
    bool accept(char mark);
    void expect(char mark, const char *reason);
    /// Empty when no keyword or number follows.
    std::string_view word();
    /// Without `keepItems` a list is only checked, which allocates nothing.
    Value value(bool keepItems, int depth = 0);

    [[noreturn]] void fail(const char *reason) const;

private:
    std::string_view quotedText();
    std::string_view upTo(char mark);
    /// Refuses a value that cannot be held as written.
    Value checked(Value value) const;
    void readItems(Value &value, bool keepItems, int depth);

    std::string_view m_text;
    std::size_t m_offset;
};

} // namespace host::ifc
