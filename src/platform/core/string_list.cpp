/*
 * Keeps texts and their tags in one vector, which a sorted list holds in the user's collation
 * order. The calls that replace the whole content clear it and pass each text through add(), so
 * the order and duplicates rules apply there too. add() searches by halves and therefore relies on
 * the order that setSorted() and setCaseSensitive() restore.
 */
#include "platform/core/string_list.h"

#include "platform/core/collation.h"
#include "platform/core/error.h"

#include <algorithm>
#include <functional>

namespace platform {

QString StringList::at(int index) const
{
    return holds(index) ? m_entries[index].text : QString();
}

qintptr StringList::tag(int index) const
{
    return holds(index) ? m_entries[index].tag : 0;
}

int StringList::indexOf(QStringView text) const
{
    for (int i = 0; i < count(); ++i) {
        if (text.compare(m_entries[i].text, m_case) == 0)
            return i;
    }
    return -1;
}

int StringList::add(const QString &text, qintptr tag)
{
    auto place = m_entries.end();
    if (m_sorted) {
        const QCollator order = userCollator(m_case);
        const auto first = std::ranges::lower_bound(m_entries, text, std::cref(order), &Entry::text);
        place = std::ranges::upper_bound(m_entries, text, std::cref(order), &Entry::text);
        // Collation can rank different texts as equal, so first to place holds mere candidates and
        // the exact comparison decides. A new text goes behind its equals.
        const auto same =
            std::find_if(first, place, [&](const Entry &entry) { return text.compare(entry.text, m_case) == 0; });
        if (same != place && m_duplicates == Duplicates::Ignore)
            return static_cast<int>(same - m_entries.begin());
        if (same != place && m_duplicates == Duplicates::Error)
            throw Error("The list does not allow duplicates");
    }
    place = m_entries.insert(place, {text, tag});
    return static_cast<int>(place - m_entries.begin());
}

void StringList::insert(int index, const QString &text, qintptr tag)
{
    if (m_sorted)
        add(text, tag);
    else if (index >= 0 && index <= count())
        m_entries.insert(m_entries.begin() + index, {text, tag});
}

void StringList::remove(int index)
{
    if (holds(index))
        m_entries.erase(m_entries.begin() + index);
}

QStringList StringList::strings() const
{
    QStringList texts;
    texts.reserve(count());
    for (const Entry &entry : m_entries)
        texts.append(entry.text);
    return texts;
}

void StringList::setStrings(const QStringList &texts)
{
    clear();
    for (const QString &text : texts)
        add(text);
}

void StringList::assign(const StringList &other)
{
    // Clearing first would empty the source as well.
    if (&other == this)
        return;
    clear();
    for (const Entry &entry : other.m_entries)
        add(entry.text, entry.tag);
}

QString StringList::text() const
{
    QString joined;
    for (const Entry &entry : m_entries)
        joined.append(entry.text).append(u"\r\n");
    return joined;
}

void StringList::setText(QStringView text)
{
    // CR LF has to go first; otherwise its CR would become a line break of its own and each such
    // line would be followed by an empty one.
    QStringList lines = text.toString().replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n');
    // A final line break leaves an empty last part: "a\nb\n" splits into "a", "b" and "". An empty
    // text splits into one empty part and so gives no entries.
    if (lines.last().isEmpty())
        lines.removeLast();
    setStrings(lines);
}

QString StringList::nameAt(int index) const
{
    const QString entry = at(index);
    return entry.contains(u'=') ? entry.section(u'=', 0, 0) : QString();
}

QString StringList::valueAt(int index) const
{
    // Later equals signs belong to the value: "a=b=c" gives "b=c".
    return at(index).section(u'=', 1);
}

int StringList::indexOfName(QStringView name) const
{
    for (int i = 0; i < count(); ++i) {
        const QString &entry = m_entries[i].text;
        // The first '=' must stand right behind the name, so "a" does not find "ab=1".
        if (entry.indexOf(u'=') == name.size() && entry.startsWith(name, m_case))
            return i;
    }
    return -1;
}

void StringList::setValue(const QString &name, const QString &value)
{
    const int index = indexOfName(name);
    // Read before the entry goes. For a new name the index is -1: the tag is then 0 and remove()
    // does nothing.
    const qintptr oldTag = tag(index);
    remove(index);
    if (!value.isEmpty())
        insert(index < 0 ? count() : index, name + u'=' + value, oldTag);
}

void StringList::sort()
{
    std::ranges::stable_sort(m_entries, userCollator(m_case), &Entry::text);
}

void StringList::setSorted(bool sorted)
{
    m_sorted = sorted;
    if (m_sorted)
        sort();
}

void StringList::setCaseSensitive(bool sensitive)
{
    m_case = sensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (m_sorted)
        sort();
}

} // namespace platform
