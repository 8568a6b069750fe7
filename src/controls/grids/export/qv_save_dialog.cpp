/*
 * Adds a check box to Qt's own save dialog; its state outlives a showing and can be read after the
 * dialog has closed.
 */
#include "controls/grids/export/qv_save_dialog.h"

#include "foundation/text/localization.h"
#include "platform/core/event.h"

#include <QCheckBox>
#include <QGridLayout>

QV_save_dialog::QV_save_dialog(QWidget *owner)
    : QFileDialog(owner)
    , m_openBox(new QCheckBox(this))
{
    setObjectName("saveDialog");
    // A desktop's own dialog has no room for the check box.
    setOption(DontUseNativeDialog);
    setAcceptMode(AcceptSave);
    setWindowModality(Qt::ApplicationModal);

    m_openBox->setObjectName("checkOpenInDefaultProgram");
    m_openBox->setChecked(true);
    // Qt lays out its own dialog in a grid, so the option above must be set before layout() is
    // asked. The box gets a new last row.
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(m_openBox, grid->rowCount(), 1);
}

bool QV_save_dialog::OpenInDefaultProgram() const
{
    return m_openBox->isChecked();
}

void QV_save_dialog::setOpenInDefaultProgram(bool open)
{
    m_openBox->setChecked(open);
}

void QV_save_dialog::showEvent(QShowEvent *event)
{
    // Fetched at each showing, so that a language changed since the last one takes effect.
    platform::guarded([this] { m_openBox->setText(GetLocalizationText(TXT_OPEN_OPEN_IN_DEFAULT_APP)); });
    QFileDialog::showEvent(event);
}
