#pragma once

#include "host/model/text_pool.h"

#include <QString>

#include <map>

namespace host {

/// The plug-in's language file: UTF-8 lines of `key=text`. A line that starts with '#' or ';' is a comment; in a text,
/// \n is a line break, \t a tab and \\ a backslash.
class Texts {
public:
    /// Replaces all texts; false, and nothing changes, when the file cannot be read.
    bool load(const QString &path);
    void set(std::string_view key, const QString &text);
    /// An unknown key is its own text. The answer stays valid for this object's life.
    const char16_t *get(std::string_view key);

    QString language = "en";

private:
    TextPool<char16_t> m_pool;
    std::map<std::string, const char16_t *, std::less<>> m_texts;
};

} // namespace host
