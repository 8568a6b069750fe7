#include "host/state/texts.h"

#include "platform/core/text.h"
#include "platform/core/windows1250.h"

#include <QFile>

namespace host {
namespace {

QString unescaped(QStringView text)
{
    constexpr QStringView letters = u"nt\\";
    constexpr QStringView meanings = u"\n\t\\";
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype escape = text[i] == u'\\' && i + 1 < text.size() ? letters.indexOf(text[i + 1]) : -1;
        result += escape < 0 ? text[i] : meanings[escape];
        if (escape >= 0)
            ++i;
    }
    return result;
}

} // namespace

bool Texts::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;

    m_texts.clear();
    const QString content = QString::fromUtf8(file.readAll()); // drops a byte order mark
    for (const QStringView line : QStringView(content).split(u'\n')) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && !line.startsWith(u'#') && !line.startsWith(u';'))
            set(platform::toWindows1250(platform::trim(line.first(equals))), unescaped(line.sliced(equals + 1)));
    }
    return true;
}

void Texts::set(std::string_view key, const QString &text)
{
    m_texts[std::string(key)] = m_pool.intern(unitsOf(text));
}

const char16_t *Texts::get(std::string_view key)
{
    const auto found = m_texts.find(key);
    return found != m_texts.end() ? found->second : m_pool.intern(unitsOf(platform::fromWindows1250(key)));
}

} // namespace host
