#pragma once

#include "platform/gui/ribbon/bar.h"

namespace gui {

class MarkButton;

/// One row of small buttons. Those that do not fit are offered in a menu at its end.
class ToolBar : public Bar {
    Q_OBJECT

public:
    ToolBar(BarManager &manager, const QString &name, QWidget *parent);

    /// Without captions every button that has an icon shows only that.
    void setShowsCaptions(bool shows);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void layOut() override;
    void paintEvent(QPaintEvent *event) override;

private:
    ButtonSize sizeOf(const Entry &entry) const;
    void showOverflow();

    bool m_showsCaptions = true;
    MarkButton *m_overflowButton;
    PopupMenu *m_overflowMenu = nullptr;
};

} // namespace gui
