#pragma once

#include <QTabWidget>

namespace gui {

/// Skinned tabs, at the top or the bottom, with a page for each.
class PageControl : public QTabWidget {
    Q_OBJECT

public:
    explicit PageControl(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace gui
