/*
 * Small helpers for layouts, fonts, focus and texts; tags and hints are kept as dynamic
 * properties, so they work on any object without a subclass.
 */
#include "platform/gui/widgets.h"

#include <QTextDocument>
#include <QVariant>
#include <QWidget>

namespace gui {

QBoxLayout *setTightLayout(QWidget &widget, QBoxLayout::Direction direction)
{
    auto *layout = new QBoxLayout(direction, &widget);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    return layout;
}

QFont makeFont(const QString &family, int pointSize, bool bold)
{
    // Matched by the start of the name, so "Courier New" gets the monospaced substitute; an
    // unknown family gets the sans-serif one.
    const QString substitute = family.startsWith("Courier") ? "Liberation Mono"
                               : family.startsWith("Times") ? "Liberation Serif"
                                                            : "Liberation Sans";
    return QFont({family, substitute}, pointSize, bold ? QFont::Bold : QFont::Normal);
}

bool showsFocus(const QWidget *widget)
{
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

int tag(const QObject *object)
{
    return object->property("Tag").toInt();
}

void setTag(QObject *object, int tag)
{
    object->setProperty("Tag", tag);
}

QString hint(const QWidget *widget)
{
    return widget->property("Hint").toString();
}

void setHint(QWidget *widget, const QString &text)
{
    // Kept apart from the tool tip, which may hold an escaped form, so that hint() returns the
    // text as it was set.
    widget->setProperty("Hint", text);
    widget->setToolTip(toolTipText(text));
}

QString toolTipText(const QString &text)
{
    // Text such as "<b>" would be taken for markup, so it is escaped; normal white space lets long
    // lines wrap.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

QString captionText(QString text)
{
    // "R&D" becomes "R&&D". Apply it once: a second pass would double the signs again.
    return text.replace(u'&', "&&");
}

} // namespace gui
