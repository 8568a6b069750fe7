#pragma once

#include "platform/gui/ribbon/bar.h"

namespace gui {

/// A captioned group of a ribbon tab. Large buttons stand side by side, small ones in columns of three.
class RibbonGroup : public Bar {
    Q_OBJECT

public:
    RibbonGroup(BarManager &manager, const QString &name, QWidget *parent);

    static int heightFor(const QFontMetrics &metrics);

    /// No button is shown larger than the limit.
    ButtonSize sizeLimit() const { return m_sizeLimit; }
    void setSizeLimit(ButtonSize limit);
    int widthFor(ButtonSize limit) const;

protected:
    void layOut() override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Arrangement {
        std::vector<QRect> buttons; ///< one for each entry
        std::vector<int> separators;
        int width = 0;
    };

    Arrangement arrange(ButtonSize limit) const;

    ButtonSize m_sizeLimit = ButtonSize::Large;
    std::vector<int> m_separators;
};

} // namespace gui
