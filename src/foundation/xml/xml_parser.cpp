// The reader's state machine. It keeps its place in the tree instead of on the call stack, so any depth is safe.
#include "foundation/text/number_text.h"
#include "foundation/text/qv_str.h"
#include "foundation/xml/xml_reader.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

enum State : std::uint8_t {
    TEXT = 1,
    ENTITY,
    OPEN_TAG,
    CLOSE_TAG,
    START_TAG, ///< right after '<'
    ATTRIBUTE_LVALUE,
    ATTRIBUTE_EQUAL,
    ATTRIBUTE_RVALUE,
    QUOTE,
    IN_TAG,     ///< between attributes
    SINGLE_TAG, ///< after the '/' of an empty element
    COMMENT,
    DOCTYPE = 14, ///< skipping to the end of a declaration or the prolog
    PRE,          ///< outside any text: only '<' matters
    CDATA,
};

/// The states to return to.
class Char_Stack {
public:
    void push(State state) { m_states.push_back(state); }

    State pop()
    {
        if (m_states.empty())
            return PRE;
        const State top = m_states.back();
        m_states.pop_back();
        return top;
    }

private:
    std::vector<State> m_states;
};

bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

class Parser {
public:
    Parser(Xml_Tree &tree, Character_Reader &reader, Xml_Stop_Ids stopIds)
        : m_tree(tree)
        , m_reader(reader)
        , m_stopIds(stopIds)
    {
    }

    void parse(Xml_Tree_Node *parent);

private:
    void step(char c);
    void inText(char c);
    void inEntity(char c);
    void atTagStart(char c);
    void inTagName(char c);
    void inTag(char c);
    void inAttributeName(char c);
    void beforeAttributeValue(char c);
    void inAttributeValue(char c);
    void atEmptyElementEnd(char c);
    void inEndTag(char c);
    void inComment(char c);
    void inDeclaration(char c);
    void inCdata(char c);

    void beginElement(Xml_Tree_Node *parent);
    void endElement();
    void dropTrailingComment();
    void enter(State state);
    void call(State state, State returnTo);
    void takeTag();
    char entityCharacter() const;

    template <class... Arguments>
    [[noreturn]] void fail(const char *pattern, const Arguments &...arguments) const
    {
        throw Xml_Exception(platform::format8(pattern, arguments..., m_reader.line(), m_reader.column()));
    }

    Xml_Tree &m_tree;
    Character_Reader &m_reader;
    Xml_Stop_Ids m_stopIds;

    Xml_Tree_Node *m_node = nullptr;
    std::size_t m_openElements = 0;
    State m_state = PRE;
    Char_Stack m_stack;
    QvStr m_text;
    QvStr m_entity;
    QvStr m_attributeName;
    char m_quote = '"';
};

void Parser::parse(Xml_Tree_Node *parent)
{
    beginElement(parent);
    while (m_openElements > 0 && !m_reader.stop) {
        int c = 0;
        if (!m_reader.read(&c))
            fail("Missing end tag near line %d, column %d\n");
        step(static_cast<char>(c));
    }
}

void Parser::step(char c)
{
    switch (m_state) {
    case PRE:
        if (c == '<')
            call(START_TAG, TEXT);
        return;
    case TEXT:
        return inText(c);
    case ENTITY:
        return inEntity(c);
    case START_TAG:
        return atTagStart(c);
    case OPEN_TAG:
        return inTagName(c);
    case IN_TAG:
        return inTag(c);
    case ATTRIBUTE_LVALUE:
        return inAttributeName(c);
    case ATTRIBUTE_EQUAL:
    case ATTRIBUTE_RVALUE:
        return beforeAttributeValue(c);
    case QUOTE:
        return inAttributeValue(c);
    case SINGLE_TAG:
        return atEmptyElementEnd(c);
    case CLOSE_TAG:
        return inEndTag(c);
    case COMMENT:
        return inComment(c);
    case DOCTYPE:
        return inDeclaration(c);
    case CDATA:
        return inCdata(c);
    }
}

void Parser::inText(char c)
{
    if (c == '<') {
        if (m_text.length() > 0)
            m_node->set_value(m_text.c_str());
        m_text.reset();
        call(START_TAG, TEXT);
    } else if (c == '&') {
        call(ENTITY, TEXT);
    } else if (m_text.length() > 0 || !isSpace(c)) {
        c == '\n' ? m_text.add("\r\n", 2) : m_text.add(c);
    }
}

void Parser::inEntity(char c)
{
    if (c != ';') {
        m_entity.add(c);
        return;
    }
    m_text.add(entityCharacter());
    m_entity.reset();
    m_state = m_stack.pop();
}

char Parser::entityCharacter() const
{
    constexpr std::pair<const char *, char> named[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto &[name, character] : named) {
        if (qstricmp(m_entity.c_str(), name) == 0)
            return character;
    }
    if (!m_entity.view().starts_with('#'))
        fail("Unknown entity: %s; near line %d, column %d\n", m_entity.c_str());
    return static_cast<char>(scan_int(m_entity.c_str() + 1).value_or(0));
}

void Parser::atTagStart(char c)
{
    if (c == '?')
        return;
    if (c == '/') {
        dropTrailingComment();
        enter(CLOSE_TAG);
    } else if (m_node->get_tag()) {
        m_reader.unread(c);
        m_reader.unread('<');
        m_stack.pop();
        beginElement(m_node);
    } else {
        enter(OPEN_TAG);
        m_text.add(c);
    }
}

void Parser::inTagName(char c)
{
    if (c == '-' && m_text == "!-") {
        m_state = COMMENT;
    } else if (c == '[' && m_text == "![CDATA") {
        enter(CDATA);
    } else if (c == 'E' && m_text == "!DOCTYP") {
        enter(DOCTYPE);
    } else if (c == '/') {
        takeTag();
        enter(SINGLE_TAG);
    } else if (c == '>') {
        takeTag();
        m_reader.stop = std::ranges::find(m_stopIds, m_node->get_tag_id()) != m_stopIds.end();
        enter(m_stack.pop());
    } else if (isSpace(c)) {
        takeTag();
        enter(IN_TAG);
    } else {
        m_text.add(c);
    }
}

void Parser::inTag(char c)
{
    if (c == '/') {
        enter(SINGLE_TAG);
    } else if (c == '?') {
        enter(DOCTYPE);
    } else if (c == '>') {
        enter(m_stack.pop());
    } else if (!isSpace(c)) {
        enter(ATTRIBUTE_LVALUE);
        m_text.add(c);
    }
}

void Parser::inAttributeName(char c)
{
    if (c != '=' && !isSpace(c)) {
        m_text.add(c);
        return;
    }
    m_attributeName = m_text;
    enter(c == '=' ? ATTRIBUTE_RVALUE : ATTRIBUTE_EQUAL);
}

void Parser::beforeAttributeValue(char c)
{
    if (m_state == ATTRIBUTE_EQUAL && c == '=') {
        enter(ATTRIBUTE_RVALUE);
    } else if (m_state == ATTRIBUTE_RVALUE && (c == '"' || c == '\'')) {
        m_quote = c;
        enter(QUOTE);
    } else if (!isSpace(c)) {
        fail("Error in attribute processing near line %d, column %d\n");
    }
}

void Parser::inAttributeValue(char c)
{
    if (c == m_quote) {
        m_node->add_attrib(m_attributeName.c_str(), m_text.c_str());
        enter(IN_TAG);
    } else if (c == '&') {
        call(ENTITY, QUOTE);
    } else if (c == '\n') {
        m_text.add("\r\n", 2);
    } else {
        m_text.add(c == '\t' || c == 0 ? ' ' : c);
    }
}

void Parser::atEmptyElementEnd(char c)
{
    if (c != '>')
        fail("Expected > for tag <%s/> near line %d, column %d\n", m_node->get_tag());
    endElement();
}

void Parser::inEndTag(char c)
{
    if (c != '>')
        m_text.add(c);
    else if (qstricmp(m_text.c_str(), m_node->get_tag() ? m_node->get_tag() : "") == 0)
        endElement();
    else
        fail("Mismatched close tag near line %d, column %d\n");
}

void Parser::inComment(char c)
{
    if (c == '>' && m_text.view().ends_with("--"))
        enter(m_stack.pop());
    else
        m_text.add(c);
}

void Parser::inDeclaration(char c)
{
    if (c != '>')
        return;
    for (const ENCD_type encoding : {ENCD_NONE, ENCD_ISO_8859_2, ENCD_UTF_8}) {
        if (qstrcmp(m_node->get_attrib_value("encoding"), encd_name[encoding]) == 0)
            set_encoding_type(encoding);
    }
    // The node is now free for the element that follows.
    m_node->reset();
    m_stack.pop();
    enter(PRE);
}

void Parser::inCdata(char c)
{
    if (c != '>' || !m_text.view().ends_with("]]")) {
        m_text.add(c);
        return;
    }
    m_text.delete_last_n_char(2);
    m_node->set_tag_id(Xml_Tree_Node::CdataId);
    m_node->set_value(m_text.c_str());
    endElement();
}

void Parser::beginElement(Xml_Tree_Node *parent)
{
    m_node = new Xml_Tree_Node;
    if (parent)
        parent->add_last_child(m_node);
    else
        m_tree.add_root(m_node);
    ++m_openElements;
    enter(PRE);
}

void Parser::endElement()
{
    m_node = m_node->parent_element();
    --m_openElements;
    m_stack.pop();
    enter(PRE);
}

/// A comment opens a node that the next element takes over. When the parent ends instead, that node goes.
void Parser::dropTrailingComment()
{
    if (m_node->get_tag() || m_openElements == 1)
        return;
    const std::unique_ptr<Xml_Tree_Node> comment(m_node);
    m_node = comment->parent_element();
    --m_openElements;
    if (!m_node->get_value() && !comment->prev_sibling())
        m_node->take_value_from(*comment);
}

/// Starts collecting anew.
void Parser::enter(State state)
{
    m_state = state;
    m_text.reset();
}

/// Keeps what was collected.
void Parser::call(State state, State returnTo)
{
    m_stack.push(returnTo);
    m_state = state;
}

void Parser::takeTag()
{
    m_node->set_tag(m_text.c_str());
}

} // namespace

void read_xml(Xml_Tree *tree, Xml_Tree_Node *parent, Character_Reader *reader, Xml_Stop_Ids stop_ids)
{
    Parser(*tree, *reader, stop_ids).parse(parent);
}
