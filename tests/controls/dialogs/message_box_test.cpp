/*
 * Opens the message boxes for real and answers them from handlers. A box blocks its caller until
 * it is closed, so each test sets up the handler first and then makes the call whose result it
 * checks. The first tests cover buttons, keys and layout of MessageBoxQV(), the others the error
 * functions, their texts and the language file. Expected captions and messages are Polish, so a
 * test that changes the localization has to put it back.
 */
#include "controls/dialogs/dlg_message.h"
#include "controls/dialogs/error_display.h"
#include "foundation/text/localization.h"
#include "support/files.h"
#include "support/gui/dialogs.h"
#include "support/gui/input.h"
#include "support/paths.h"
#include "support/test.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

QStringList captionsOf(const QWidget &box)
{
    QStringList captions;
    for (const QPushButton *button : box.findChildren<QPushButton *>())
        captions << button->text();
    return captions;
}

TEST(MessageBoxQV, ButtonsAnswerByKeyAndClick)
{
    // The low digit of the type selects the standard buttons and the answers are the Windows ids:
    // 0x24 shows Yes and No, answered by 6 and 7. Own buttons answer -1, -2 and so on by position.
    // In "|Stop" the empty first caption keeps "OK", and the second button still answers 2. The
    // signs "#", "$" and "~" are not shown; in that row Enter answers -2 and Escape -1. Type 0x09
    // has a lone OK that gives way to own buttons.
    const struct {
        unsigned type;
        QString buttons;
        QString captions;
        QString shown;
        int onEnter, onEscape, onLastButton;
    } cases[] = {
        {0x24, "", "", "Tak|Nie", 6, 7, 7},
        {0x21, "", "|Stop", "OK|Stop", 1, 2, 2},
        {0x00, "#First|$~Second", "", "OK|First|Second", -2, -1, -2},
        {0x12, "", "", "Porzuć|Ponów|Ignoruj", 3, 5, 5},
        {0x05, "Later", "", "Ponów|Anuluj|Later", 4, 2, -1},
        {0x09, "", "", "OK", 1, 1, 1},
        {0x09, "A|B", "", "A|B", -1, -2, -2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.shown));
        // Opens a fresh box for each way of answering, since every answer closes it.
        const auto answerWith = [&](const std::function<void(QWidget &)> &act) {
            test::onNextDialog(act);
            return MessageBoxQV("text", "caption", c.type, c.buttons, c.captions);
        };
        EXPECT_EQ(answerWith([](QWidget &) { test::pressKey(Qt::Key_Return); }), c.onEnter);
        EXPECT_EQ(answerWith([](QWidget &) { test::pressKey(Qt::Key_Escape); }), c.onEscape);
        EXPECT_EQ(answerWith([&](QWidget &box) {
                      EXPECT_EQ(captionsOf(box).join('|'), c.shown);
                      QTest::mouseClick(box.findChildren<QPushButton *>().back(), Qt::LeftButton);
                  }),
                  c.onLastButton);
    }
}

TEST(MessageBoxQV, NothingOverlapsOrLeavesTheBoxAndReadersGetTheText)
{
    const QString text = QString("word ").repeated(100) + "\n\nlast\n\n";
    // Ranges from no own buttons to a caption of 70 wide letters, which strains the layout.
    for (const QString &buttons : {QString(), QString("A"), QString("A|B"), QString("A|B|") + QString(70, 'w')}) {
        test::onNextDialog([&](QWidget &box) {
            QList<QWidget *> parts = box.findChildren<QWidget *>(QRegularExpression("^(Btn|Txt|checkbox)"));
            QRegion used;
            for (const QWidget *part : parts) {
                // Parts may have different parents, so places are compared in the coordinates of
                // the box.
                const QRect place(part->mapTo(&box, QPoint()), part->size());
                EXPECT_TRUE(part->parentWidget()->rect().contains(part->geometry())) << qPrintable(part->objectName());
                EXPECT_FALSE(used.intersects(place)) << qPrintable(part->objectName());
                // Collects the places seen so far, so each part is tested against all earlier
                // ones.
                used += place;
            }
            // The line breaks at the end of the text do not produce a fourth label.
            EXPECT_FALSE(box.findChild<QLabel *>("Txt4"));
            EXPECT_EQ(QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Name), text);
            box.findChild<QCheckBox *>()->click();
            // Closing without a button counts as Cancel, yet the tick made just before is still
            // reported.
            box.close();
        });
        bool checked = false;
        EXPECT_EQ(MessageBoxQV(text, "caption", 0x23, buttons, {}, &checked), IDCANCEL);
        EXPECT_TRUE(checked);
    }
}

TEST(ErrorDisplay, ShowsTheFormattedMessageAndAnswersKeyCodes)
{
    test::onNextDialog([](QWidget &box) {
        EXPECT_EQ(box.windowTitle(), "Komunikat");
        EXPECT_EQ(box.findChild<QLabel *>("Txt1")->text(), "Brak zbioru \"a.ifc\".");
        box.close();
    });
    // 13 is the key code of Enter, answered here although the box was merely closed.
    EXPECT_EQ(display_error(FILE_NOT_FOUND, {u"a.ifc"}), 13);

    test::onNextDialog([](QWidget &box) { box.findChild<QPushButton *>("Btn3")->click(); });
    // Btn3 is "Two", the second given caption, and the answer is its positive position, unlike the
    // -2 of MessageBoxQV().
    EXPECT_EQ(display_error_ext(FILE_NOT_FOUND, {}, "One|Two"), 2);

    test::cancelDialog();
    EXPECT_TRUE(display_error_check(ERR_GUID_CREATE, true));

    SetLocalizationEvent([](const char *) { return QString("%s %n %s"); });
    const auto seen = test::answerBox(QMessageBox::Ok);
    EXPECT_EQ(vdisplay_error(UNABLE_OPEN_FILE, {u"x"}), 13);
    // One argument fills the first "%s"; "%n" and the second "%s" stay as plain text.
    EXPECT_EQ(seen->text, "x %n %s");
    // The next test expects the built-in Polish messages again.
    SetLocalizationEvent({});
}

TEST(ErrorDisplay, WritesTheLanguageFile)
{
    ASSERT_TRUE(warning_save_language_file(test::scratchPath()));
    const QByteArray bytes = test::readFile(test::scratchPath("warning.txt"));
    // FF FE marks UTF-16 little endian, and the first character is a full stop. The explicit
    // length 4 is needed because the text contains a zero byte.
    ASSERT_TRUE(bytes.startsWith(QByteArrayView("\xFF\xFE.\0", 4)));
    const QStringList lines = QString(QStringDecoder(QStringDecoder::Utf16)(bytes)).split("\r\n");
    // Stops the test here if lines are missing, since lines[2] is read next.
    ASSERT_EQ(lines.size(), 6);
    // The line break inside the message is written as a backslash and "n", so each entry stays on
    // one line.
    EXPECT_EQ(lines[2], "message.UNABLE_OPEN_FILE = Otwarcie pliku \"%s\"\\nnie jest możliwe.");
    // The folder does not exist, so the file cannot be written and the function says so.
    EXPECT_FALSE(warning_save_language_file(test::scratchPath("missing")));
}

} // namespace
