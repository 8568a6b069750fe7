/*
 * Runs Qt's colour dialog with the plug-in's own custom colours and captions. chooseColor lends
 * the stored colours to Qt, relabels the dialog, runs it, and on OK reads the choice and the
 * custom colours back. The loan's destructor then returns the host's colours on each way out, so
 * the list has to be taken back while the loan still lives.
 */
#include "ui/common/color_dialog.h"

#include "frame/vcl_qv/plugin_base.h"
#include "platform/core/string_list.h"
#include "platform/gui/modal.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace gui_utils {
namespace {

constexpr QRgb startWithoutColor = 0xFF808080;
// Stands for an empty slot: a missing or unreadable entry is shown as opaque white, and a slot
// that is opaque white on OK is not stored.
constexpr QRgb unusedCustomColor = 0xFFFFFFFF;

QString customColorName(int index)
{
    // Index 0 gives "ColorA", index 15 gives "ColorP".
    return QString("Color") + QChar('A' + index);
}

/// Qt has one set of custom colours for the whole process: ours are lent to it, and the host's put back.
class CustomColorsLoan {
public:
    explicit CustomColorsLoan(const platform::StringList &colors)
    {
        for (int index = 0; index < QColorDialog::customCount(); ++index) {
            // The host's colour has to be saved before the slot is overwritten below.
            m_hostColors.append(QColorDialog::customColor(index));
            bool valid = false;
            const QRgb color = colors.value(customColorName(index)).toUInt(&valid, 16);
            QColorDialog::setCustomColor(index, QColor::fromRgba(valid ? color : unusedCustomColor));
        }
    }

    ~CustomColorsLoan()
    {
        for (int index = 0; index < m_hostColors.size(); ++index)
            QColorDialog::setCustomColor(index, m_hostColors[index]);
    }

    Q_DISABLE_COPY_MOVE(CustomColorsLoan)

    static void takeBack(platform::StringList &colors)
    {
        colors.clear();
        for (int index = 0; index < QColorDialog::customCount(); ++index) {
            // The hexadecimal form has a fixed width of eight digits, alpha first: opaque red is
            // stored as "FFFF0000".
            if (const QRgb color = QColorDialog::customColor(index).rgba(); color != unusedCustomColor)
                colors.setValue(customColorName(index), QString::number(color, 16).toUpper().rightJustified(8, u'0'));
        }
    }

private:
    QList<QColor> m_hostColors;
};

/// Per dialog: a translator would change the host's dialogs too.
void relabel(QColorDialog &dialog)
{
    // Without a text for the key, Qt's own caption stays.
    const auto replace = [](QObject &widget, const char *property, const char *key) {
        if (const QString text = vcl_qv::PluginBase::getText(key); !text.isEmpty())
            widget.setProperty(property, text);
    };
    static constexpr std::pair<const char *, const char *> keysOfQtTexts[] = {
        {"&Basic colors", "label.ColorDialogBasicColors.caption"},
        {"&Custom colors", "label.ColorDialogCustomColors.caption"},
        {"&Add to Custom Colors", "button.ColorDialogAddToCustomColors.caption"},
    };
    for (QWidget *child : dialog.findChildren<QWidget *>()) {
        for (const auto &[qtText, key] : keysOfQtTexts) {
            // Qt has already translated its captions, so they are compared with the translation
            // and not with the English source text.
            if (child->property("text").toString() == QColorDialog::tr(qtText))
                replace(*child, "text", key);
        }
    }
    if (const auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
        replace(*buttons->button(QDialogButtonBox::Ok), "text", "text.OK");
        replace(*buttons->button(QDialogButtonBox::Cancel), "text", "button.ColorDialogCancel.caption");
    }
    replace(dialog, "windowTitle", "form.ColorDialog.caption");
}

} // namespace

bool chooseColor(QWidget *owner, objects::Argb &color, platform::StringList &customColors)
{
    // Declared before the dialog and so destroyed after it: the host's colours come back once the
    // dialog is gone.
    const CustomColorsLoan loan(customColors);
    const gui::Modal<QColorDialog> dialog(owner);
    dialog->setObjectName("colorDialog");
    // relabel() looks for Qt's own child widgets, which a native dialog would not offer.
    dialog->setOptions(QColorDialog::ShowAlphaChannel | QColorDialog::DontUseNativeDialog);
    dialog->setCurrentColor(QColor::fromRgba(color == objects::NoColor ? startWithoutColor : color));
    relabel(*dialog);
    if (dialog.run() != QDialog::Accepted)
        return false;
    color = dialog->selectedColor().rgba();
    CustomColorsLoan::takeBack(customColors);
    return true;
}

} // namespace gui_utils
