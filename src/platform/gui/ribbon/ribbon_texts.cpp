/*
 * Builds the ribbon's texts by putting a caller's lookup in front of the English defaults. A fixed
 * table pairs every key with the member it fills, so a new text needs both a member and a row here
 * to become translatable.
 */
#include "platform/gui/ribbon/ribbon_texts.h"

namespace gui {

RibbonTexts RibbonTexts::translated(const std::function<QString(const char *key)> &lookUp)
{
    static constexpr std::pair<const char *, QString RibbonTexts::*> keys[] = {
        {"ribbon.minimize", &RibbonTexts::minimize},
        {"ribbon.pin", &RibbonTexts::pin},
        {"ribbon.restore", &RibbonTexts::restore},
        {"ribbon.qat.add", &RibbonTexts::add},
        {"ribbon.qat.addItemName", &RibbonTexts::addItemName},
        {"ribbon.qat.customize", &RibbonTexts::customize},
        {"ribbon.qat.minimize", &RibbonTexts::minimizeEntry},
        {"ribbon.qat.more", &RibbonTexts::more},
        {"ribbon.qat.remove", &RibbonTexts::remove},
        {"ribbon.qat.showBelow", &RibbonTexts::showBelow},
        {"ribbon.qat.showAbove", &RibbonTexts::showAbove},
    };
    RibbonTexts texts;
    for (const auto &[key, member] : keys) {
        // An empty answer counts as no translation and leaves the default in place.
        if (const QString text = lookUp(key); !text.isEmpty())
            texts.*member = text;
    }
    return texts;
}

} // namespace gui
