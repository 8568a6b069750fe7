#pragma once

#include "platform/gui/ribbon/extra_pane.h"
#include "platform/gui/ribbon/popup_menu.h"

namespace gui {

/// The menu of the ribbon's application button: large entries and, beside them, the extra pane while that has items.
class ApplicationMenu : public PopupMenu {
    Q_OBJECT

public:
    explicit ApplicationMenu(BarManager &manager, const QString &name = {}, const LinkTable &table = {});

    ExtraPane &extraPane() const { return *m_extraPane; }
    int iconSize() const override;

protected:
    void build() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placePane();

    ExtraPane *m_extraPane;
};

} // namespace gui
