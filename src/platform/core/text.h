// Wide text is QString throughout; these helpers cover what Qt does differently or not at all.
#pragma once

#include <QString>

namespace platform {

/// A zero-terminated UTF-16 text, in place or as a copy. Null counts as empty.
inline QStringView viewOf(const char16_t *text)
{
    return text ? QStringView(text) : QStringView(u"");
}

inline QString fromWide(const char16_t *text)
{
    return viewOf(text).toString();
}

/// The text zero-terminated, never null. Valid while the string lives and is not changed.
inline const char16_t *wide(const QString &text)
{
    return reinterpret_cast<const char16_t *>(text.utf16());
}

/// Without leading and trailing code units up to U+0020. QString::trimmed() would keep control characters and remove
/// no-break spaces.
inline QStringView trim(QStringView text)
{
    while (!text.isEmpty() && text.front() <= u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() <= u' ')
        text.chop(1);
    return text;
}

} // namespace platform
