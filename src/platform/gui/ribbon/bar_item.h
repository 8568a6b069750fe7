#pragma once

#include "platform/core/event.h"
#include "platform/gui/ribbon/screen_tip.h"

#include <QPointer>

class QAction;

namespace gui {

class BarManager;
class PopupMenu;

/// Something that bars and menus show, in any number of places at once. The manager owns it; deleting it removes it
/// everywhere.
class BarItem : public QObject {
    Q_OBJECT

public:
    enum class Kind {
        Button,    ///< a split button while it has a drop-down
        SubMenu,   ///< the whole button opens the drop-down
        Separator, ///< shows its caption in menus
        Static,    ///< an icon and a text
    };

    explicit BarItem(BarManager &manager, Kind kind = Kind::Button, const QString &caption = {});

    BarManager &manager() const { return m_manager; }
    Kind kind() const { return m_kind; }

    /// The command that the item shows and triggers, or null. While there is one, the caption, hint, icon, enabled and
    /// down states below are the action's.
    QAction *action() const;
    void setAction(QAction *action);

    /// "&" marks the access key.
    QString caption() const;
    void setCaption(const QString &caption);
    QString hint() const;
    void setHint(const QString &hint);
    QIcon icon() const;
    void setIcon(const QIcon &icon);
    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool isDown() const;
    void setDown(bool down);
    QString shortcutText() const;

    /// Not owned.
    PopupMenu *dropDown() const;
    void setDropDown(PopupMenu *menu);
    /// Opens the drop-down at one of the item's visible buttons, or at the mouse when it has none.
    void showDropDown();
    bool isSplit() const { return m_kind == Kind::Button && dropDown(); }
    /// A split button's drop-down stays in reach while its own command is disabled, if it offers one that is not.
    bool canDropDown() const;

    /// Not owned. An item without one shows its caption and its hint, so the tip follows the action.
    ScreenTip *screenTip() const { return m_screenTip; }
    void setScreenTip(ScreenTip *tip) { m_screenTip = tip; }
    TipBands tipBands() const;

    /// Triggers the action, then raises OnClick; either may delete the item. Nothing while it is disabled.
    void click();

    platform::Event<BarItem *> OnClick;

Q_SIGNALS:
    void changed();

private:
    QAction &source() const;

    BarManager &m_manager;
    Kind m_kind;
    QAction *m_ownState;
    QPointer<QAction> m_action;
    QPointer<QObject> m_dropDown;
    QPointer<ScreenTip> m_screenTip;
};

} // namespace gui
