#pragma once

#include "platform/gui/ribbon/item_links.h"

#include <QWidget>

namespace gui {

class BarButton;

/// A widget that shows item links as buttons: the base of tool bars and ribbon groups.
class Bar : public QWidget {
    Q_OBJECT

public:
    ItemLinks &links() { return m_links; }
    const ItemLinks &links() const { return m_links; }

    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption);

Q_SIGNALS:
    /// The bar wants another size.
    void extentChanged();

protected:
    /// A visible link that is no separator.
    struct Entry {
        BarButton *button;
        ButtonSize size;
        bool beginsGroup;
    };

    Bar(BarManager &manager, const QString &name, QWidget *parent);

    const std::vector<Entry> &entries() const { return m_entries; }
    /// Gives the buttons their places within the present size.
    virtual void layOut() = 0;

    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void mirrorLinks();
    void relayOut();

    ItemLinks m_links;
    QString m_caption;
    std::vector<Entry> m_entries;
};

} // namespace gui
