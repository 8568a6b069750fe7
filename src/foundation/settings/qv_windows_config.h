// Where each window was, by an id, so that it can come back there.
#pragma once

#include "platform/core/collection.h"

#include <QPointer>
#include <QRect>

#include <limits>
#include <optional>

class FormGeometry;

class QV_window_config : public platform::CollectionItem {
    Q_OBJECT
    Q_PROPERTY(QByteArray Id MEMBER Id)
    Q_PROPERTY(int Left MEMBER Left)
    Q_PROPERTY(int Top MEMBER Top)
    Q_PROPERTY(int Width MEMBER Width)
    Q_PROPERTY(int Height MEMBER Height)
    Q_PROPERTY(TWindowState WindowState MEMBER WindowState)
    Q_PROPERTY(QByteArray Data MEMBER Data)
    Q_CLASSINFO("default:WindowState", "wsNormal")

public:
    enum TWindowState { wsNormal, wsMinimized, wsMaximized };
    Q_ENUM(TWindowState)

    static constexpr int Unset = std::numeric_limits<int>::min();

    /// Applies what is set, keeping at least 100 pixels of the form on the desktop each way. Returns Data.
    QByteArray get(FormGeometry &form) const;
    /// A minimised form is stored as a normal one.
    void set(const FormGeometry &form, const QByteArray &data = {});

    /// Copies every property.
    void assign(const QV_window_config &other);

    /// Id and Data are Windows-1250 texts.
    QByteArray Id;
    int Left = Unset;
    int Top = Unset;
    int Width = Unset;
    int Height = Unset;
    TWindowState WindowState = wsNormal;
    QByteArray Data;
};

/// A form as the settings see it; the widget side implements it. Positions and sizes include the window's frame.
class FormGeometry {
public:
    struct Placement {
        /// For a minimised or maximised form, the bounds that it is restored to.
        QRect normalBounds;
        QV_window_config::TWindowState state = QV_window_config::wsNormal;
    };

    virtual ~FormGeometry() = default;

    virtual QRect bounds() const = 0;
    /// The form may take another size than the one asked for.
    virtual void resize(QSize size) = 0;
    virtual void move(QPoint topLeft) = 0;
    virtual void setWindowState(QV_window_config::TWindowState state) = 0;
    /// Nothing when it cannot be told.
    virtual std::optional<Placement> placement() const = 0;
    /// The bounding rectangle of all monitors.
    virtual QRect desktop() const = 0;
};

class QV_windows_config : public platform::CollectionOf<QV_window_config> {
    Q_OBJECT

public:
    /// Restores the form from its item, if there is one, and returns the item's Data.
    QByteArray construct_form(const QByteArray &id, FormGeometry &form) const;
    /// Stores the form, adding an item when needed. An empty id does nothing.
    void destruct_form(const QByteArray &id, const FormGeometry &form, const QByteArray &data = {});

    QV_window_config *find_item(const QByteArray &id) const;
    void remove_item(const QByteArray &id);

    /// The same for the main window, whose item is always the first.
    QByteArray construct_main(FormGeometry &form);
    void destruct_main(const FormGeometry &form, const QByteArray &data = {});

private:
    QPointer<QV_window_config> m_main;
};
