#pragma once

#include "platform/gui/ribbon/tab_bar.h"

namespace gui {

/// Skinned tabs above one area that they all share. Widgets added to layout() go below the tabs.
class TabControl : public QWidget {
    Q_OBJECT

public:
    explicit TabControl(QWidget *parent = nullptr);

    TabBar &tabs() const { return *m_tabs; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TabBar *m_tabs;
};

} // namespace gui
