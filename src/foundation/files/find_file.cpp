/*
 * Collects the entries that match a mask when a search is built, then walks that list. Names are
 * filtered by the wildcard pattern, then by attribute bits worked out from the file's type,
 * permissions and name. is_file() and the size functions run such a search and use its first
 * suitable entry. Later changes on disk do not alter a list already built.
 */
#include "foundation/files/find_file.h"

#include "foundation/files/paths.h"
#include "platform/core/os.h"
#include "platform/core/text.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

namespace {

/// Qt's own wildcards would give square brackets a meaning.
QRegularExpression wildcardExpression(const QString &pattern)
{
    QString expression;
    // Goes by code points, so that ? stands for one whole character even where UTF-16 needs two
    // units. For example, a?[1].* becomes a.\[1\]\..*
    for (const char32_t c : (pattern == u"*.*" ? "*" : pattern).toUcs4())
        expression += c == u'*' ? ".*" : c == u'?' ? "." : QRegularExpression::escape(QString::fromUcs4(&c, 1));
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

unsigned attributesOf(const QFileInfo &info)
{
    // These tests follow links, so a link to a folder counts as a folder.
    unsigned attributes = info.isDir() ? FA_DIRECTORY : info.isFile() ? FA_ARCHIVE : FA_SYSTEM;
    if (!info.permission(QFile::WriteOwner))
        attributes |= FA_READ_ONLY;
    if (const QString name = info.fileName(); name.startsWith(u'.') && name != u"." && name != u"..")
        attributes |= FA_HIDDEN;
    return attributes;
}

/// Moves on to the first entry that is_file() asks for.
bool seekMatch(Find_File &search, unsigned attributes)
{
    // The constructor keeps plain files whatever bits are wanted, so a search for FA_DIRECTORY
    // must step over them here.
    while (search.get_name() && attributes != 0 && !(search.get_attributes() & attributes))
        search.Next();
    return search.get_name() != nullptr;
}

} // namespace

Find_File::Find_File(const QString &mask, unsigned attributes)
{
    const QString folder = Path_Parts::of(mask).folder;
    const QString pattern = mask.sliced(folder.size());
    // Without wildcards the name is looked up directly, so case counts as the file system has it.
    if (!pattern.contains(u'*') && !pattern.contains(u'?')) {
        consider(folder, pattern, attributes);
        return;
    }
    const QRegularExpression expression = wildcardExpression(pattern);
    for (const QString &name :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (expression.match(name).hasMatch())
            consider(folder, name, attributes);
    }
}

void Find_File::consider(const QString &folder, const QString &name, unsigned wanted)
{
    const QFileInfo info(folder + name);
    // Drops links whose target is gone.
    if (!info.exists())
        return;
    const unsigned attributes = attributesOf(info);
    // Only these three bits exclude. A hidden folder has 0x12 among its bits; with 0x10 wanted,
    // 0x02 is left over and it is skipped.
    if (attributes & ~wanted & (FA_HIDDEN | FA_SYSTEM | FA_DIRECTORY))
        return;
    m_entries.push_back({name, info.isFile() ? info.size() : 0, info.lastModified().toMSecsSinceEpoch(), attributes});
}

bool Find_File::Next()
{
    // Stays at the end once there, so further calls do no harm.
    if (current())
        ++m_index;
    return current() != nullptr;
}

const char16_t *Find_File::get_name() const
{
    return current() ? platform::wide(current()->name) : nullptr;
}

std::uint32_t Find_File::get_size() const
{
    // A file of 4294967301 bytes reports 5.
    return static_cast<std::uint32_t>(current() ? current()->size : -1);
}

unsigned Find_File::get_attributes() const
{
    return current() ? current()->attributes : 0;
}

void Find_File::GetDate(Date_Record *date) const
{
    if (!date || !current())
        return;
    const QDate day = QDateTime::fromMSecsSinceEpoch(current()->modified).date();
    date->year = day.year();
    date->month = day.month();
    date->day = day.day();
}

void Find_File::GetTime(Time_Record *time) const
{
    if (!time || !current())
        return;
    const QTime moment = QDateTime::fromMSecsSinceEpoch(current()->modified).time();
    time->hours = moment.hour();
    time->minutes = moment.minute();
    time->seconds = moment.second();
    time->hundredths = moment.msec() / 10;
}

bool is_file(const QString &mask, unsigned attributes)
{
    Find_File search(mask, attributes);
    return seekMatch(search, attributes);
}

std::int32_t file_size(const QString &mask, unsigned attributes)
{
    return file_size_date_time(mask, attributes, nullptr, nullptr);
}

std::int32_t file_size_kb(const QString &mask, unsigned attributes)
{
    const std::int32_t size = file_size(mask, attributes);
    // Sizes between 2 and 4 GiB are negative as signed numbers, and the unsigned step recovers
    // them: 3 GiB arrives as -1073741824, turns into 3221225472 and gives 3145728.
    return size == -1 ? -1 : static_cast<std::int32_t>(static_cast<std::uint32_t>(size) / 1024);
}

std::int32_t file_size_date_time(const QString &mask, unsigned attributes, Date_Record *date, Time_Record *time)
{
    Find_File search(mask, attributes);
    // On failure the records keep what they held.
    if (!seekMatch(search, attributes))
        return -1;
    search.GetDate(date);
    search.GetTime(time);
    return static_cast<std::int32_t>(search.get_size());
}

bool file_enable_exclusive_open(const QString &path)
{
    // Files of the file layer hold shares, others locks.
    QFile file(path);
    // The type is checked first, since opening a pipe could block. The file closes on return, so
    // the answer holds only for that moment.
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) &&
           platform::tryShareFile(file.handle(), {.reads = true, .deniesReading = true, .deniesWriting = true}) &&
           platform::tryLockFile(file.handle(), platform::LockMode::Exclusive);
}
