/*
 * Runs the modal helpers shared by the user interface (message boxes, text prompt, colour picker
 * and file dialog) and compares what they show and return. A call blocks until its dialog closes,
 * so a test first queues an answer or a callback for the next dialog and only then makes the call.
 * Outcomes are read from the return value, from arguments passed by reference and, for message
 * boxes, from the record that the queued answer hands back.
 */
#include "platform/core/string_list.h"
#include "support/gui/dialogs.h"
#include "support/gui/input.h"
#include "support/plugin.h"
#include "support/test.h"
#include "ui/common/color_dialog.h"
#include "ui/common/file_dialog.h"
#include "ui/common/gui_utils.h"
#include "ui/common/input_dialog.h"

#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>

namespace {

TEST(MessageBoxes, FormatTheirKeySafelyUnderThePluginsName)
{
    test::LoadedPlugin plugin;
    // Only the first %s gets an argument, "<b>%s", whose own %s is not expanded again. The second
    // %s has no argument and stays, %% becomes %, and %n is plain text.
    plugin.host.texts.set("message", "%s and %s: 100%% %n");

    auto box = test::answerBox(QMessageBox::Ok);
    gui_utils::showError(nullptr, "message", "<b>%s");
    EXPECT_EQ(box->text, "<b>%s and %s: 100% %n");
    EXPECT_EQ(box->caption, "Pentrova - Error");
    EXPECT_EQ(box->icon, QMessageBox::Critical);

    box = test::answerBox(QMessageBox::Yes);
    EXPECT_TRUE(gui_utils::askYesNoQuestion(nullptr, "message", "a", "b"));
    EXPECT_EQ(box->text, "a and b: 100% %n");
    EXPECT_EQ(box->caption, "Pentrova - Question");

    box = test::answerBox(QMessageBox::No);
    EXPECT_FALSE(gui_utils::askYesNoWarning(nullptr, "message"));
    EXPECT_EQ(box->icon, QMessageBox::Warning);
}

TEST(MessageBoxes, BlockTheApplicationAndOutliveNoOwner)
{
    const test::LoadedPlugin nameless("");
    auto *owner = new QWidget;
    test::onNextDialog([owner](QWidget &box) {
        EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(box.windowTitle(), "Question");
        // The owner goes while the question is still waiting. The call must come back all the
        // same, and a question without an answer counts as no.
        delete owner;
    });
    EXPECT_FALSE(gui_utils::askYesNoQuestion(owner, "message"));
}

TEST(InputDialog, ShowsPromptAndTextUntranslatedAndAnswersOnlyOnOk)
{
    const test::LoadedPlugin plugin;
    const auto ask = [](Qt::Key last) {
        test::onNextDialog([last](QWidget &dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Enter text");
            EXPECT_EQ(dialog.findChild<QLabel *>("labelCaption")->text(), "text.OK");
            test::showActive(dialog);
            // End puts the caret behind the preset text, so Return gives "text.Cancel!" while
            // Escape drops the edit.
            test::pressKey(Qt::Key_End);
            test::typeText("!");
            test::pressKey(last);
        });
        return dialog::getTextFromUser(nullptr, "text.OK", "text.Cancel");
    };
    EXPECT_EQ(ask(Qt::Key_Return), "text.Cancel!");
    EXPECT_EQ(ask(Qt::Key_Escape), "");
}

TEST(ColorDialog, KeepsAlphaAndItsOwnCustomColours)
{
    const test::LoadedPlugin plugin;
    // Qt keeps one list of custom colours for the whole process, so the plugin has to swap its own
    // in and put this blue back afterwards.
    QColorDialog::setCustomColor(0, Qt::blue);
    platform::StringList custom;
    custom.add("ColorA=FF112233");
    objects::Argb color = objects::NoColor;

    test::onNextDialog([](QWidget &widget) {
        auto &dialog = dynamic_cast<QColorDialog &>(widget);
        // NoColor offers no shade to start from, so the picker opens on opaque grey.
        EXPECT_EQ(dialog.currentColor().rgba(), 0xFF808080);
        EXPECT_EQ(QColorDialog::customColor(0).rgba(), 0xFF112233);
        EXPECT_EQ(dialog.windowTitle(), "Colour");
        EXPECT_THAT(dialog.findChildren<QLabel *>(), Contains(testing::Property(&QLabel::text, "&Basic colours")));
        QColorDialog::setCustomColor(1, Qt::red);
        dialog.reject();
    });
    EXPECT_FALSE(gui_utils::chooseColor(nullptr, color, custom));
    EXPECT_EQ(color, objects::NoColor);
    // Slot 1 was changed in a dialog that was then rejected, so no ColorB is added.
    EXPECT_EQ(custom.count(), 1);

    test::answerColorDialog(0x40FF0001);
    EXPECT_TRUE(gui_utils::chooseColor(nullptr, color, custom));
    EXPECT_EQ(color, 0x40FF0001U);

    // Accepting without a pick returns the colour passed in, alpha 0x40 included, and still stores
    // the changed slot 2 as ColorC.
    test::onNextDialog([](QWidget &dialog) {
        QColorDialog::setCustomColor(2, Qt::red);
        dynamic_cast<QDialog &>(dialog).accept();
    });
    EXPECT_TRUE(gui_utils::chooseColor(nullptr, color, custom));
    EXPECT_EQ(color, 0x40FF0001U);
    EXPECT_THAT(custom.strings(), testing::ElementsAre("ColorA=FF112233", "ColorC=FFFF0000"));
    EXPECT_EQ(QColorDialog::customColor(0), QColor(Qt::blue)) << "the host's";
}

TEST(FileDialog, AddsTheDefaultExtensionAndKeepsTheNameOnCancel)
{
    gui_utils::FileDialog dialog{gui_utils::FileDialog::Kind::Save, "Selectors|*.sel", "sel", "Selectors"};
    test::answerFileDialog("");
    EXPECT_FALSE(dialog.execute(nullptr));
    EXPECT_EQ(dialog.fileName, "Selectors");
    test::answerFileDialog(test::scratchPath("walls"));
    EXPECT_TRUE(dialog.execute(nullptr));
    // The chosen name has no extension, so "sel" is appended.
    EXPECT_EQ(dialog.fileName, test::scratchPath("walls.sel"));
}

} // namespace
