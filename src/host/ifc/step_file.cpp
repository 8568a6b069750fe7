/*
 * Indexes the instances of an IFC text and parses them on demand. The constructor copies the text
 * without line breaks and scans it once, keeping an instance's number, type and offset but not its
 * attributes; the subscript parses these anew at that offset. The offsets hold for the copy, so
 * lineAt has to translate them into lines of the given text when an error is reported.
 */
#include "host/ifc/step_file.h"

#include "host/ifc/step_parser.h"
#include "platform/core/error.h"

#include <algorithm>

namespace host::ifc {
namespace {

bool isLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

/// The line of an offset that does not count line breaks; the last line with text for the end.
std::size_t lineAt(std::string_view content, std::size_t offset)
{
    std::size_t line = 1;
    std::size_t lineOfText = 1;
    for (const char c : content) {
        line += c == '\n';
        if (isLineBreak(c))
            continue;
        lineOfText = line;
        if (offset-- == 0)
            break;
    }
    return lineOfText;
}

/// An instance of several types at once, "(A(...) B(...))". IFC has no use for these.
void skipComplexInstance(StepParser &parser)
{
    while (!parser.accept(')'))
        parser.value(false);
}

void checkSchema(const Value &statement, std::size_t offset)
{
    // FILE_SCHEMA(('IFC4')) has a list as its first attribute, hence the two subscripts; IFC2X3
    // and IFC4X3 pass by the same prefix.
    if (statement.token == "FILE_SCHEMA" && !upperCase(statement[0][0].token).starts_with("IFC"))
        throw SyntaxError{offset, "this is not an IFC file: its schema is another"};
}

} // namespace

std::string upperCase(std::string_view text)
{
    std::string result(text);
    for (char &c : result) {
        if (c >= 'a' && c <= 'z')
            c += 'A' - 'a';
    }
    return result;
}

StepFile::StepFile(const QString &name, std::string_view content)
{
    // The UTF-8 byte order mark goes before the copy is made, so that lineAt counts from the same
    // start as the offsets.
    if (content.starts_with("\xEF\xBB\xBF"))
        content.remove_prefix(3);
    m_text = content;
    std::erase_if(m_text, isLineBreak);
    try {
        scan();
    } catch (const SyntaxError &error) {
        throw platform::Error(
            QString("%1, line %2: %3.").arg(name, QString::number(lineAt(content, error.offset)), error.reason));
    }
}

void StepFile::scan()
{
    StepParser parser(m_text);
    if (parser.word() != "ISO-10303-21")
        throw SyntaxError{0, "this is not an IFC file in text form"};

    for (;;) {
        // Ends the statement before this round: the opening keyword at first, later a header
        // statement, a section mark or an instance.
        parser.expect(';', "a semicolon is expected");
        const std::size_t start = parser.offset();
        if (!parser.accept('#')) {
            // The header's statements and the marks of the sections.
            const std::string_view keyword = parser.word();
            if (keyword == "END-ISO-10303-21")
                return;
            if (keyword.empty())
                parser.fail("an instance is expected");
            if (parser.accept('(')) {
                // The keyword has been read already, so the parser goes back to the start to read
                // the statement whole.
                parser = StepParser(m_text, start);
                checkSchema(parser.value(true), start);
            }
            continue;
        }

        const Value name{Value::Kind::Reference, parser.word()};
        if (const char *fault = name.fault())
            throw SyntaxError{start, fault};
        const InstanceId id = name.reference();
        parser.expect('=', "an equals sign is expected");
        if (parser.accept('(')) {
            skipComplexInstance(parser);
            continue;
        }
        const std::size_t offset = parser.offset();
        const Value instance = parser.value(false);
        // Number 0 is refused because it stands for no instance elsewhere.
        if (id == 0 || instance.kind != Value::Kind::Typed)
            throw SyntaxError{start, "an instance needs a number and a type"};
        if (!m_indexes.emplace(id, m_instances.size()).second)
            throw SyntaxError{start, "the instance's number is used twice"};
        // The types are kept in upper case, and idsOf compares its argument as given, so callers
        // have to ask in upper case.
        auto &[type, ids] = *m_idsByType.try_emplace(upperCase(instance.token)).first;
        ids.push_back(id);
        m_instances.push_back({id, type, offset});
    }
}

std::span<const InstanceId> StepFile::idsOf(std::string_view type) const
{
    const auto found = m_idsByType.find(std::string(type));
    return found != m_idsByType.end() ? found->second : std::span<const InstanceId>();
}

const StepFile::Instance *StepFile::find(InstanceId id) const
{
    const auto found = m_indexes.find(id);
    return found != m_indexes.end() ? &m_instances[found->second] : nullptr;
}

// A missing instance reads as an empty value, which lets callers follow a dangling reference
// without a check.
Value StepFile::operator[](InstanceId id) const
{
    const Instance *instance = find(id);
    if (!instance)
        return {};
    Value value = StepParser(m_text, instance->offset).value(true);
    // The text may spell the type in any case; callers compare the token with upper-case names.
    value.token = instance->type;
    return value;
}

std::string_view StepFile::writtenType(const Instance &instance) const
{
    return StepParser(m_text, instance.offset).word();
}

} // namespace host::ifc
