#pragma once

#include "platform/gui/ribbon/ribbon_group.h"

namespace gui {

class MarkButton;

/// One page of the ribbon. When it is too narrow its groups shrink their buttons, the last group first; when that is
/// not enough it scrolls.
class RibbonTab : public QWidget {
    Q_OBJECT

public:
    RibbonTab(BarManager &manager, const QString &name, QWidget *ribbon);

    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption);
    /// The caption of the context that the tab belongs to, shown before its own; empty for an ordinary tab.
    const QString &context() const { return m_context; }
    void setContext(const QString &context);

    RibbonGroup &addGroup(const QString &name, const QString &caption, const LinkTable &table = {});

    QSize sizeHint() const override;

Q_SIGNALS:
    void captionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int shrinkGroupsToFit();
    void layOut();
    void requestLayOut();
    void scrollBy(int distance);

    BarManager &m_manager;
    QString m_caption;
    QString m_context;
    QWidget *m_viewport;
    MarkButton *m_scrollLeft;
    MarkButton *m_scrollRight;
    std::vector<RibbonGroup *> m_groups;
    int m_scrolled = 0;
};

} // namespace gui
