#pragma once

#include <QIcon>
#include <QObject>

#include <vector>

namespace gui {

class Canvas;

/// Images of one size, by index. A control that is given a list holds a QPointer to it.
class ImageList : public QObject {
public:
    explicit ImageList(QSize size = {16, 16}, QObject *parent = nullptr);

    QSize size() const { return m_size; }
    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }
    int count() const { return static_cast<int>(m_icons.size()); }

    /// Answers the new image's index.
    int add(const QIcon &icon);
    /// Nothing for an index out of range.
    void replace(int index, const QIcon &icon);
    /// A null icon for an index out of range, which draws nothing.
    QIcon icon(int index) const;

    /// Greyed when not enabled, and sharp at the canvas's pixel ratio.
    void draw(Canvas &canvas, int x, int y, int index, bool enabled = true) const;

private:
    QSize m_size;
    std::vector<QIcon> m_icons;
};

} // namespace gui
