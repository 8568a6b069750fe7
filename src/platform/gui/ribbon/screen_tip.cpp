/*
 * Screen tips are children of their repository, which therefore deletes them with itself and can
 * lend them its footer.
 */
#include "platform/gui/ribbon/screen_tip.h"

namespace gui {

TipBands ScreenTip::bands() const
{
    const auto *repository = qobject_cast<const ScreenTipRepository *>(parent());
    // A tip whose parent is no repository keeps its own footer, even with the flag set.
    return {header, description, useStandardFooter && repository ? repository->standardFooter : footer};
}

ScreenTipRepository::ScreenTipRepository(QObject *owner, const QString &name)
    : QObject(owner)
{
    setObjectName(name);
}

ScreenTip *ScreenTipRepository::add(const QString &header, const QString &description, const QString &name)
{
    auto *tip = new ScreenTip(this);
    tip->setObjectName(name);
    tip->header.text = header;
    tip->description.text = description;
    return tip;
}

} // namespace gui
