#pragma once

#include "platform/gui/ribbon/tool_bar.h"

namespace gui {

/// A row of tool bars at the foot of a window. Hiding a tool bar hides its panel.
class StatusBar : public QWidget {
    Q_OBJECT

public:
    enum class Width { Content, Rest };

    StatusBar(BarManager &manager, const QString &name = "statusBar");

    ToolBar &addToolBar(const QString &name, const LinkTable &table = {}, Width width = Width::Content);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    BarManager &m_manager;
};

} // namespace gui
