// The library's message box: the standard one's flags and results, plus custom buttons and a check box.
#pragma once

#include "controls/dialogs/size_form.h"
#include "controls/util/accessible.h"
#include "platform/gui/color.h"
#include "platform/gui/message_box.h"

#include <QStyle>

#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

/// `type` is a button set and an icon (MB_...). `buttons` lists the captions of custom buttons, which answer -1, -2
/// and so on; `captions` replaces those of the standard buttons by position, an empty entry keeping one. Both are
/// separated by '|'. A caption may begin with '#' (the cancel button), then '$' (the default), then '~' (a shield).
/// `checked`, unless null, is the state of a check box, in and out; a null `checkCaption` takes the usual one.
int MessageBoxQV(const QString &text, const QString &caption, unsigned type, const QString &buttons = {},
                 const QString &captions = {}, bool *checked = nullptr, const QString &checkCaption = {});

/// To be executed once.
class Tdlg_message : public TSizeForm {
    Q_OBJECT

public:
    Tdlg_message();

    int Execute(const QString &caption, const QString &text, unsigned type, const QString &buttons,
                const QString &captions, bool *checked, const QString &checkCaption, TColor color = clNone);

    void SetDialogIcon(unsigned type);
    static std::optional<QStyle::StandardPixmap> GetIconId(unsigned type);
    static QString GetCheckboxCaption(unsigned buttonSet);
    void ResetFont();
    void MoveButtons(int dx);
    static void UpdateControlsParentColor(QWidget *control, TColor color);

    void update_design() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void prepareButtons(unsigned buttonSet, const QString &custom, const QString &captions);
    void prepareText(const QString &text);
    int clientWidth() const;

    QV_Panel *m_mainPanel;
    QV_Panel *m_iconPanel;
    QV_Panel *m_messagePanel;
    QV_Panel *m_spacer;
    QV_Panel *m_buttonPanel;
    QLabel *m_image;
    QCheckBox *m_checkbox;
    std::vector<QPushButton *> m_buttons;
    std::vector<QLabel *> m_lines;
    QPushButton *m_defaultButton = nullptr;
    int m_buttonsWidth = 0;
    int m_result = IDCANCEL; ///< the cancel button's until another is pressed
    QString m_text;
    QV::AccessibleProvider m_accessible;
};
