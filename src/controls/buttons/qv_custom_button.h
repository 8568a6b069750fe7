#pragma once

#include "platform/gui/canvas.h"
#include "platform/gui/control.h"
#include "platform/gui/image_list.h"

#include <QToolButton>

/// The place of a button in a strip of adjacent ones.
enum QV_BUTTON_POS { BP_NONE, BP_LEFT, BP_CENTER, BP_RIGHT };

/// The flat tool button: an image, a caption and a part that drops a menu down. Its background is painted by three
/// hooks that all buttons share. Text, icon (the glyph) and default action are QToolButton's.
class QV_custom_button : public gui::Control<QToolButton> {
    Q_OBJECT

public:
    using DrawHook = platform::Event<QV_custom_button *, gui::Canvas &>;

    static inline DrawHook m_draw_normal;
    static inline DrawHook m_draw_hover;
    static inline DrawHook m_draw_down;

    explicit QV_custom_button(QWidget *parent = nullptr);

    platform::Event<QWidget *> OnClick;

    QString Caption() const { return text(); }
    void setCaption(const QString &caption);
    bool ShowCaption() const { return m_showCaption; }
    void setShowCaption(bool show);
    gui::ImageList *ImageList() const { return m_images; }
    void setImageList(gui::ImageList *images);
    int ImageIndex() const { return m_imageIndex; }
    void setImageIndex(int index);
    /// Eight pixels wide, without image and caption.
    bool Separator() const { return m_separator; }
    void setSeparator(bool separator);
    /// The width is kept at what image, caption and drop-down part need.
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool Flat() const { return autoRaise(); }
    void setFlat(bool flat) { setAutoRaise(flat); }
    /// Only kept.
    QV_BUTTON_POS Position() const { return m_position; }
    void setPosition(QV_BUTTON_POS position) { m_position = position; }
    /// Looks as if the mouse were over it.
    bool Selected() const { return m_selected; }
    void set_selected(bool selected);

    /// Down is the lasting state, which Qt calls checked. Only a button with a group index or a checkable action
    /// has it, and of siblings with the same group index only one at a time.
    bool Down() const { return isChecked(); }
    void setDown(bool down);
    int GroupIndex() const { return m_groupIndex; }
    void setGroupIndex(int index);
    bool AllowAllUp() const { return m_allowAllUp; }
    void setAllowAllUp(bool allow) { m_allowAllUp = allow; }
    bool DownWhenDisabled() const { return m_downWhenDisabled; }
    void setDownWhenDisabled(bool on) { m_downWhenDisabled = on; }

    /// Opened by the drop-down part, the Down key and a right click.
    QMenu *PopupMenu() const;
    void setPopupMenu(QMenu *menu);
    /// When set, its items replace those of PopupMenu each time that drops down.
    QMenu *MenuItem() const;
    void setMenuItem(QMenu *menu);
    int DropDownWidth() const { return m_dropDownWidth; }
    void setDropDownWidth(int width);
    bool WholeBtnDropDown() const { return m_wholeDropDown; }
    void setWholeBtnDropDown(bool on);
    /// The drop-down part is at the bottom, not at the right.
    bool Vertical() const { return m_vertical; }
    void setVertical(bool vertical);
    bool mouseInDropDown() const { return m_mouse_in_drop_down; }

    bool canDrawCaption() const { return m_showCaption && !text().isEmpty(); }
    /// An empty glyph counts, so every button keeps room for an image.
    bool hasAnyImage() const { return true; }
    gui::Rect getImageRect() const;
    gui::Rect getCaptionRect() const;
    void AdjustSize();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    void KeyDown(int &key, gui::ShiftState shift) override;
    void MouseMove(const QMouseEvent &event) override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void nextCheckState() override;

private:
    bool usesImageList() const { return m_images && m_imageIndex >= 0; }
    QSize imageSize() const;
    int neededWidth() const;
    gui::Rect withoutDropDown() const;
    bool isInDropDown(QPoint point) const;
    void dropDown();
    void releaseGroup();

    void drawBackground(gui::Canvas canvas);
    void drawImage(gui::Canvas &canvas) const;
    void drawCaption(gui::Canvas &canvas) const;

    QPointer<gui::ImageList> m_images;
    QPointer<QObject> m_popupMenu;
    QPointer<QObject> m_menuItem;
    QV_BUTTON_POS m_position = BP_NONE;
    int m_imageIndex = -1;
    int m_dropDownWidth = 10;
    int m_groupIndex = 0;
    bool m_mouse_in_drop_down = false;
    bool m_vertical = false;
    bool m_downWhenDisabled = true;
    bool m_wholeDropDown = false;
    bool m_selected = false;
    bool m_separator = false;
    bool m_showCaption = true;
    bool m_autoSize = false;
    bool m_allowAllUp = false;
};
