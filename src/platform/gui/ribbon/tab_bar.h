#pragma once

#include <QTabBar>

namespace gui {

/// Skinned tabs along the top or the bottom; the current one is underlined in the accent colour.
class TabBar : public QTabBar {
    Q_OBJECT

public:
    explicit TabBar(QWidget *parent = nullptr);

    /// Without the mark no tab looks current: a minimised ribbon shows none.
    void setMarksCurrent(bool marks);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_marksCurrent = true;
    int m_hot = -1;
};

} // namespace gui
