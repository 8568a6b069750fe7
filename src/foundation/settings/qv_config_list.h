#pragma once

#include "platform/core/string_list.h"

/// Recent values, the newest on top. A list of paths wants setCaseSensitive(true).
class QV_config_list : public platform::StringList {
    Q_OBJECT

public:
    /// 0 means no limit.
    explicit QV_config_list(int maxCount = 0)
        : m_maxCount(maxCount)
    {
    }

    /// Moves or adds the trimmed value to the top (to its place when sorted), then drops what exceeds the limit.
    /// A blank value is ignored.
    void AddValue(const QString &value);
    /// AddValue() for each entry from first to last.
    void AddValues(const QV_config_list *other);
    void DeleteValue(const QString &value) { remove(indexOf(value)); }
    /// Removes entries from the top until one names an existing file.
    void DeleteInvalidFiles();

private:
    int m_maxCount;
};
