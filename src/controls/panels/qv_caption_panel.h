#pragma once

#include "controls/drawing/qv_colors.h"
#include "controls/panels/bevelled_panel.h"
#include "platform/gui/image_list.h"

/// (sender, allow). The flag arrives true; false vetoes the change.
using TExpandEvent = platform::Event<QWidget *, bool &>;

/// A panel that a click on its caption bar, or Space, collapses to that bar and expands again.
class QV_CaptionPanel : public BevelledPanel {
    Q_OBJECT

public:
    explicit QV_CaptionPanel(QWidget *parent = nullptr);

    TExpandEvent OnCollapse;
    TExpandEvent OnExpand;

    bool Expanded() const { return m_expanded; }
    void set_expanded(bool expanded);
    /// Between these, set_expanded() only stores its value. Loaded() then brings that state about, with its event.
    void beginLoading() { m_loading = true; }
    void Loaded();

    /// The height is what the panel's layout asks for.
    bool AutoSize() const { return sizePolicy().verticalPolicy() == QSizePolicy::Fixed; }
    void setAutoSize(bool on);
    /// Off, the panel also fills the body behind its children.
    bool QuickRepaint() const { return m_quickRepaint; }
    void setQuickRepaint(bool on);

    int CaptionHeight() const { return m_captionHeight; }
    void set_caption_height(int height);
    /// Only kept; the bar is painted with the selection gradient of Colors().
    TColor CaptionColor() const { return m_captionColor; }
    void set_caption_color(TColor color);
    const QFont &CaptionFont() const { return m_captionFont; }
    void set_caption_font(const QFont &font);
    QV_Colors *Colors() { return &m_colors; }
    void set_colors(const QV_Colors *colors) { m_colors.Assign(colors); }

    gui::ImageList *Images() const { return m_images; }
    void setImages(gui::ImageList *images);
    int CollapsedImage() const { return m_collapsedImage; }
    int ExpandedImage() const { return m_expandedImage; }
    /// Index 0 is the collapsed image and 1 the expanded one.
    void set_images(int index, int image);

    void KeyDown(int &key, gui::ShiftState shift) override;

protected:
    void Click(QPoint point) override;
    void AdjustClientRect(gui::Rect &rect) const override;
    void Paint(gui::Canvas &canvas) override;

private:
    void saveSize();
    void showChildren(bool visible);
    void drawBar(gui::Canvas canvas);

    QV_Colors m_colors;
    QFont m_captionFont;
    QPointer<gui::ImageList> m_images;
    TColor m_captionColor = clActiveCaption;
    int m_captionHeight = 22;
    int m_collapsedImage = -1;
    int m_expandedImage = -1;
    int m_savedHeight = 0;
    int m_savedMaximumHeight = QWIDGETSIZE_MAX;
    bool m_savedAutoSize = false;
    bool m_expanded = true;
    bool m_quickRepaint = true;
    bool m_loading = false;
};
