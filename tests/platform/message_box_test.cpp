/*
 * Opens the message box with and without MB_TOPMOST and checks the window flag and the returned
 * button.
 */
#include "platform/gui/message_box.h"
#include "support/gui/input.h"
#include "support/test.h"

#include <QAbstractButton>
#include <QMessageBox>

TEST(MessageBox, StaysOnTopOnlyWhenAsked)
{
    for (const unsigned flags : {MB_OKCANCEL, MB_OKCANCEL | MB_ICONQUESTION | MB_TOPMOST}) {
        bool onTop = false;
        // Set up first, because messageBox blocks until this handler clicks Cancel.
        test::onNextDialog([&](QWidget &box) {
            onTop = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            auto *messageBox = qobject_cast<QMessageBox *>(&box);
            // Ends the handler only, not the test, if the dialog is of another type.
            ASSERT_TRUE(messageBox);
            messageBox->button(QMessageBox::Cancel)->click();
        });
        EXPECT_EQ(gui::messageBox(nullptr, "text", "caption", flags), IDCANCEL);
        EXPECT_EQ(onTop, (flags & MB_TOPMOST) != 0) << flags;
    }
}
