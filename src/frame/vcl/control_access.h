#pragma once

#include <QString>

class QWidget;

namespace vcl {

/// The caption and the hint of any widget, whatever Qt calls them there.
class TControlAccess {
public:
    explicit TControlAccess(QWidget &widget)
        : m_widget(widget)
    {
    }

    QWidget &widget() const { return m_widget; }

    /// A page's caption is the text of its tab, an edit's its text. Empty for a widget that shows none.
    QString Caption() const;
    void setCaption(const QString &caption);
    QString Hint() const;
    void setHint(const QString &hint);

private:
    QWidget &m_widget;
};

} // namespace vcl
