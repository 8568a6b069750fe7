#pragma once

#include <QIcon>
#include <QObject>

namespace gui {

struct TipBand {
    bool isEmpty() const { return text.isEmpty() && glyph.isNull(); }

    QString text;
    QIcon glyph;
};

struct TipBands {
    TipBand header;
    TipBand description;
    TipBand footer;
};

/// What a bar item tells about itself when the mouse rests on it.
class ScreenTip : public QObject, public TipBands {
    Q_OBJECT

public:
    using QObject::QObject;

    /// The repository's footer stands in for the tip's own.
    bool useStandardFooter = false;

    TipBands bands() const;
};

/// Owns the screen tips of a window. A tip may be deleted at any time.
class ScreenTipRepository : public QObject {
    Q_OBJECT

public:
    explicit ScreenTipRepository(QObject *owner, const QString &name = "tips");

    ScreenTip *add(const QString &header = {}, const QString &description = {}, const QString &name = {});

    TipBand standardFooter;
};

} // namespace gui
