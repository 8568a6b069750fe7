// Small things that any widget may need.
#pragma once

#include <QBoxLayout>
#include <QFont>
#include <QString>

class QObject;
class QWidget;

namespace gui {

/// Gives the widget a box layout without margins or spacing.
QBoxLayout *setTightLayout(QWidget &widget, QBoxLayout::Direction direction);

/// A font of the family, or of a similar one where that is not installed.
QFont makeFont(const QString &family, int pointSize, bool bold = false);

/// The widget has the focus, and the user has moved the focus by keyboard in its window.
bool showsFocus(const QWidget *widget);

/// A number that an object carries for its owner; 0 until set.
int tag(const QObject *object);
void setTag(QObject *object, int tag);

/// A widget's tool tip as plain text.
QString hint(const QWidget *widget);
void setHint(QWidget *widget, const QString &text);

/// The text in the form that Qt's tool tips show literally, even when it looks like markup.
QString toolTipText(const QString &text);
/// The text in the form that buttons, menus and tabs show literally: "&" doubled.
QString captionText(QString text);

} // namespace gui
