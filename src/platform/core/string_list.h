// A list of texts that can keep itself sorted and hold "name=value" pairs. Settings files store it.
#pragma once

#include <QObject>
#include <QStringList>

#include <vector>

namespace platform {

/// What a sorted list does with a text that it already holds.
enum class Duplicates { Ignore, Accept, Error };

/// Texts compare without case unless the list is made case-sensitive. An index out of range reads as empty and
/// changes nothing. A Q_PROPERTY offers the list as platform::StringList *.
class StringList : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    int count() const { return static_cast<int>(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    QString at(int index) const;
    /// The number given with the text; 0 by default.
    qintptr tag(int index) const;
    /// The first equal text, or -1.
    int indexOf(QStringView text) const;

    /// Appends, or finds the place in a sorted list. Returns the index of the text.
    int add(const QString &text, qintptr tag = 0);
    /// The index may be count(). A sorted list chooses the place itself.
    void insert(int index, const QString &text, qintptr tag = 0);
    void remove(int index);
    void clear() { m_entries.clear(); }

    QStringList strings() const;
    /// Both replace the entries and keep this list's own order, case and duplicates rules.
    void setStrings(const QStringList &texts);
    void assign(const StringList &other);

    /// Every entry followed by CR LF.
    QString text() const;
    /// One entry for each line; CR, LF and CR LF end a line.
    void setText(QStringView text);

    /// What stands before and after the entry's first '='; both are empty when it has none.
    QString nameAt(int index) const;
    QString valueAt(int index) const;
    int indexOfName(QStringView name) const;
    QString value(QStringView name) const { return valueAt(indexOfName(name)); }
    /// Changes or adds the pair; an empty value removes it.
    void setValue(const QString &name, const QString &value);

    /// Sorts once, in the order of the user's language.
    void sort();
    bool sorted() const { return m_sorted; }
    void setSorted(bool sorted);
    bool caseSensitive() const { return m_case == Qt::CaseSensitive; }
    void setCaseSensitive(bool sensitive);
    Duplicates duplicates() const { return m_duplicates; }
    void setDuplicates(Duplicates rule) { m_duplicates = rule; }

private:
    struct Entry {
        QString text;
        qintptr tag;
    };

    bool holds(int index) const { return index >= 0 && index < count(); }

    std::vector<Entry> m_entries;
    bool m_sorted = false;
    Qt::CaseSensitivity m_case = Qt::CaseInsensitive;
    Duplicates m_duplicates = Duplicates::Ignore;
};

} // namespace platform
