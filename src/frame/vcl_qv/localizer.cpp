/*
 * Translates texts that are not a control's plain caption or hint: tab and combo items, ribbon
 * tabs, bars, bar items and screen tips. The form's walk calls it for each object, and it picks a
 * branch by exact class; null and other classes match none and stay as they are. The walk does not
 * enter combo boxes, tab bars or ribbons, so their inner texts have to be handled from the
 * outside.
 */
#include "frame/vcl_qv/localizer.h"

#include "frame/vcl_qv/exact_cast.h"
#include "platform/gui/control.h"
#include "platform/gui/ribbon/bar_manager.h"
#include "platform/gui/ribbon/ribbon.h"
#include "platform/gui/ribbon/tab_control.h"

#include <QComboBox>

namespace vcl_qv {

void Localizer::setControlCaptionAndHint(vcl::TControlAccess *control) const
{
    QWidget *widget = control ? &control->widget() : nullptr;
    if (const auto *tabControl = exactCast<gui::TabControl>(widget)) {
        gui::TabBar &tabs = tabControl->tabs();
        for (int index = 0; index < tabs.count(); ++index)
            tabs.setTabText(index, getText(tabs.tabText(index)));
    } else if (auto *ribbon = exactCast<gui::Ribbon>(widget)) {
        localizeRibbon(*ribbon);
    } else if (exactCast<QComboBox>(widget) || exactCast<gui::Control<QComboBox>>(widget)) {
        auto *combo = static_cast<QComboBox *>(widget);
        // Items are renamed in place, so the count and the current index do not change during the
        // loop.
        for (int index = 0; index < combo->count(); ++index)
            combo->setItemText(index, getText(combo->itemText(index)));
    }
}

void Localizer::localizeRibbon(gui::Ribbon &ribbon) const
{
    for (gui::RibbonTab *tab : ribbon.tabs()) {
        tab->setCaption(getText(tab->caption()));
        tab->setContext(getText(tab->context()));
    }
    ribbon.setApplicationText(getText(ribbon.applicationText()));
}

void Localizer::setComponentCaptionAndHint(QObject *component) const
{
    if (auto *item = exactCast<gui::BarItem>(component)) {
        // An item without a name was made at run time, from finished texts. One with an action translates the action:
        // the form may not own it.
        if (item->objectName().isEmpty())
            return;
        // The hint is read before the caption is set, so a change of caption cannot feed a
        // translated text into the second lookup.
        const QString hint = item->hint();
        item->setCaption(textUnlessEmpty(item->caption()));
        item->setHint(textUnlessEmpty(hint));
    } else if (const auto *manager = exactCast<gui::BarManager>(component)) {
        for (gui::Bar *bar : manager->bars())
            bar->setCaption(getText(bar->caption()));
    } else if (auto *tip = exactCast<gui::ScreenTip>(component)) {
        // These bands belong to one tip; the standard footer is held by the repository and has its
        // own branch.
        for (gui::TipBand *band : {&tip->header, &tip->description, &tip->footer})
            band->text = getText(band->text);
    } else if (auto *tips = exactCast<gui::ScreenTipRepository>(component)) {
        tips->standardFooter.text = getText(tips->standardFooter.text);
    }
}

} // namespace vcl_qv
