/*
 * Covers the platform's basic helpers: text and code pages, printf-like formatting, numbers,
 * dates, collections and replacing files. The tests are independent apart from the global format
 * settings, which the number test sets for itself before use. The file tests work on real files
 * and force write errors through a size limit or a tiny disk of their own. They compare both the
 * reported error and what is left in the folder.
 */
#include "platform/core/collection.h"
#include "platform/core/date_time.h"
#include "platform/core/format.h"
#include "platform/core/format_settings.h"
#include "platform/core/os.h"
#include "platform/core/text.h"
#include "platform/core/windows1250.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/test.h"

#include <QDir>
#include <QLocale>

using namespace platform;

namespace {

TEST(Text, TrimRemovesControlCharactersButNoOtherSpaces)
{
    // The no-break space is neither a control character nor a plain space, so it stays.
    EXPECT_EQ(trim(u"\x01 \t\u00A0a b\r\n"), u"\u00A0a b");
}

TEST(Windows1250, EveryByteSurvivesAndForeignLettersBecomeQuestionMarks)
{
    std::string bytes;
    for (int code = 0; code < 256; ++code)
        bytes += static_cast<char>(code);
    // Covers all 256 codes, including those without a letter in the code page; none may be lost on
    // the way through Unicode.
    EXPECT_EQ(toWindows1250(fromWindows1250(bytes)), bytes);
    EXPECT_EQ(toWindows1250(u"Śą€Ω"), "\x8C\xB9\x80?");
}

TEST(Format, FollowsPrintf)
{
    // Inserted text is not scanned again, so the "%d" inside the argument stays. The narrow string
    // is read as Windows-1250, where 9C is "ś".
    EXPECT_EQ(format(u"%s|%-4s|%.2ls|%c", QString("Ś%d"), "\x9C", u"abc", 'x'), "Ś%d|ś   |ab|x");
    EXPECT_EQ(format(u"%05d|%+i|%lu|%X|%.3d|%I64d%%", -42, 7, 5'000'000'000ULL, -1, 5, INT64_MIN),
              "-0042|+7|5000000000|FFFFFFFF|005|-9223372036854775808%");
    EXPECT_EQ(format(u"%lf|%7.2f|%.1e|%g", 0.5, -1.256, 12345.0, 1e-7), "0.500000|  -1.26|1.2e+04|1e-07");
}

TEST(Format, LeavesUnmatchedPlaceholdersAsText)
{
    // The single text argument fits neither %n nor %d, so both stay as written and the first %s
    // takes it; the second finds nothing left.
    EXPECT_EQ(format(u"%n %d 100% %s %s %", u"a"), "%n %d 100% a %s %");
    EXPECT_EQ(format(u"none", 1, u"b"), "none");
    // A huge width or precision is capped instead of filling memory.
    EXPECT_LT(format(u"%99999999999d %.99999999999f", 1, 1e308).size(), 10'000);
}

TEST(FormatSettings, NumbersUseTheSetSeparator)
{
    formatSettings().DecimalSeparator = u',';
    // The noise in 0.1 + 0.2 is rounded away, and negative zero loses its sign.
    for (const auto &[value, text] : {std::pair{0.1 + 0.2, "0,3"}, {-0.0, "0"}, {1e20, "1E20"}, {-1.5e-7, "-1,5E-7"}})
        EXPECT_EQ(FloatToStr(value), text);
    EXPECT_EQ(StrToFloat(u" +1,5e2 "), 150.0);
    // Refused are empty text, the wrong separator, trailing characters, infinity, overflow and a
    // double sign.
    for (const char16_t *text : {u"", u"1.5", u"1,5x", u"inf", u"1e999", u"+-1"})
        EXPECT_FALSE(StrToFloat(text)) << qPrintable(fromWide(text));
}

TEST(DateTime, CountsFromTheEndOf1899)
{
    EXPECT_EQ(toDayNumber({2000, 1, 1}), 36526);
    const QDateTime before({1899, 12, 29}, {6, 0});
    // The whole part counts days from 30 December 1899 and the fraction is the time of day even
    // for negative numbers: day -1 at 6:00 is -1.25, not -0.75.
    EXPECT_EQ(toDateTime(before), -1.25);
    EXPECT_EQ(toQDateTime(-1.25), before);
    EXPECT_FALSE(toQDateTime(1e300).isValid());
}

TEST(DateTime, ReadsWhatAUserWritesInTheFormat)
{
    const int year = QDate::currentDate().year();
    // Two-digit years are built from today's date, so the case holds whenever the test runs.
    const QString thisYear = QString::number(year % 100).rightJustified(2, u'0');
    // Blanks around the parts and missing leading zeros are accepted, and a missing time means
    // midnight. Unknown words, a month 13 and a sign before a part give an invalid moment.
    const std::tuple<QString, const char *, QDateTime> cases[] = {
        {"15.07.2023 18:00", "dd.MM.yyyy", {{2023, 7, 15}, {18, 0}}},
        {" 7/15/23 6:00:01 PM ", "M/d/yy", {{2023, 7, 15}, {18, 0, 1}}},
        {"15 Jul " + thisYear + " 8:30", "d MMM yy", {{year, 7, 15}, {8, 30}}},
        {"15.07.2023 soon", "dd.MM.yyyy", {}},
        {"15.13.2023", "dd.MM.yyyy", {}},
        {"5.7.-23", "d.M.yy", {}},
        {"5.7.+23", "d.M.yy", {}},
        {"05.07.-2023", "dd.MM.yyyy", {}},
        {"05.07.+2023", "dd.MM.yyyy", {}},
        {"-2023-07-05", "yyyy-MM-dd", {}},
        {"+2023-07-05", "yyyy-MM-dd", {}},
        {"2023 - 7 - 5", "yyyy-MM-dd", {{2023, 7, 5}, {}}},
    };
    for (const auto &[text, format, moment] : cases)
        EXPECT_EQ(readDateTime(text, format, QLocale::c()), moment) << text.toStdString();
    EXPECT_EQ(shortDateFormat(QLocale(QLocale::German)), "dd.MM.yyyy");
}

TEST(Collection, ItemsKeepTheirIdsWhenMoved)
{
    CollectionOf<CollectionItem> items;
    for (int i = 0; i < 4; ++i)
        items.add();
    items.item(0)->setIndex(2);
    items.item(3)->setIndex(0);
    items.remove(1);
    EXPECT_THAT((std::array{items.item(0)->id(), items.item(1)->id(), items.item(2)->id()}),
                testing::ElementsAre(3, 2, 0));
    EXPECT_EQ(items.findItemId(0)->index(), 2);
}

TEST(ReplaceFile, FollowsALinkAndKeepsPermissions)
{
    const QString target = test::scratchPath("target");
    const QString link = test::scratchPath("link");
    test::writeFile(target, "old");
    // Readable by others but not by the group, an unusual set that a newly created file would
    // hardly get by chance.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    const auto permissions = QFile::permissions(target);
    QFile::link(target, link);

    // Writing through the link must change its target and leave the link a link.
    EXPECT_TRUE(replaceFile(link, "new"));
    EXPECT_EQ(test::readFile(target), "new");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFile::permissions(target), permissions);
}

TEST(ReplaceFile, AWriteCutShortIsNamedAndLeavesTheOldFileAndNothingElse)
{
    const QString path = test::scratchPath("file");
    test::writeFile(path, "old");
    // Both sizes exceed the limit of 10 bytes, but the smaller may wait in a buffer until it is
    // flushed, so the error can surface at a different step.
    for (const int size : {100, 100'000}) {
        // Lives for one round of the loop, so the limit is lifted before the checks that follow.
        const test::FileSizeLimit limit(10);
        QString error;
        EXPECT_FALSE(replaceFile(path, QByteArray(size, 'x'), &error));
        EXPECT_EQ(error, qt_error_string(EFBIG));
    }
    EXPECT_EQ(test::readFile(path), "old");
    // Hidden files are listed too, so that a leftover temporary file shows up.
    EXPECT_EQ(QDir(test::scratchPath()).entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
}

TEST(ReplaceFile, AFullDiskIsNamed)
{
    const test::FullDisk disk(64 * 1024);
    // Mounting can be impossible where the test runs; then it is skipped and not failed.
    if (disk.folder().isEmpty())
        GTEST_SKIP() << "no file system of the test's own can be mounted here";
    const QString path = disk.folder() + "/file";
    test::writeFile(path, "old");
    // Both sizes are more than the 65,536 bytes of the disk.
    for (const int size : {100'000, 10'000'000}) {
        QString error;
        EXPECT_FALSE(replaceFile(path, QByteArray(size, 'x'), &error));
        EXPECT_EQ(error, qt_error_string(ENOSPC)) << size;
    }
    EXPECT_EQ(test::readFile(path), "old");
    EXPECT_EQ(QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
}

} // namespace
