/*
 * Keeps recent values with the newest at index 0; an equal entry is deleted before the insertion,
 * so a repeated value moves up instead of appearing twice.
 */
#include "foundation/settings/qv_config_list.h"

#include "platform/core/text.h"

#include <QFileInfo>

void QV_config_list::AddValue(const QString &value)
{
    const QString trimmed = platform::trim(value).toString();
    if (trimmed.isEmpty())
        return;

    DeleteValue(trimmed);
    insert(0, trimmed);
    while (m_maxCount > 0 && count() > m_maxCount)
        remove(count() - 1);
}

void QV_config_list::AddValues(const QV_config_list *other)
{
    if (!other)
        return;
    // Unless the list is sorted, the last value ends on top.
    for (const QString &value : other->strings())
        AddValue(value);
}

void QV_config_list::DeleteInvalidFiles()
{
    while (!isEmpty() && !QFileInfo(at(0)).isFile())
        remove(0);
}
