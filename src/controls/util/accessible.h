// What screen readers are told about a widget that draws its own contents.
#pragma once

#include <QAccessibleWidget>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <vector>

namespace QV {

/// Answers names, roles and states through a few hooks, and leaves the rest to Qt's object for the widget.
/// The hooks take a child id: 0 is the widget itself, and its parts count from 1.
class Accessible : public QAccessibleWidget {
public:
    using ChildId = qint64;

    explicit Accessible(QWidget *widget);
    ~Accessible() override;

    /// The highest child id.
    virtual ChildId get_child_count() const = 0;
    virtual QString get_name(ChildId child) const = 0;
    virtual QAccessible::Role get_role(ChildId child) const = 0;
    /// Not asked of the widget itself, whose state Qt knows.
    virtual QAccessible::State get_state(ChildId child) const = 0;
    /// The selected child, or 0.
    virtual ChildId get_selection() const = 0;

    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override { return get_role(0); }
    int childCount() const override;
    QAccessibleInterface *child(int index) const override { return element(ChildId{index} + 1); }
    int indexOfChild(const QAccessibleInterface *child) const override;

protected:
    /// A part of the widget.
    class Element : public QAccessibleInterface {
    public:
        Element(Accessible &owner, ChildId id);

        ChildId id() const { return m_id; }

        bool isValid() const override { return m_id <= m_owner.get_child_count(); }
        QString text(QAccessible::Text kind) const override;
        QAccessible::Role role() const override { return m_owner.get_role(m_id); }
        QAccessible::State state() const override { return m_owner.get_state(m_id); }
        QAccessibleInterface *parent() const override { return &m_owner; }
        QWindow *window() const override { return m_owner.window(); }
        QRect rect() const override { return {}; }

        QObject *object() const override { return nullptr; }
        void setText(QAccessible::Text, const QString &) override {}
        int childCount() const override { return 0; }
        QAccessibleInterface *child(int) const override { return nullptr; }
        QAccessibleInterface *childAt(int, int) const override { return nullptr; }
        int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    private:
        Accessible &m_owner;
        ChildId m_id;
    };

    /// Made when first asked for, and kept while it is among the last ones asked for, or as long as this object.
    /// Null for an id out of range.
    QAccessibleInterface *element(ChildId id) const;
    /// 0 for what is no part of this widget.
    ChildId idOf(const QAccessibleInterface *child) const;
    virtual std::unique_ptr<Element> createElement(ChildId id) { return std::make_unique<Element>(*this, id); }

private:
    friend class AccessibleProvider;

    /// Qt owns this object, and may delete it before the provider does.
    std::shared_ptr<Accessible *> m_self = std::make_shared<Accessible *>(this);
    struct Kept {
        QAccessible::Id registered;
        std::list<ChildId>::iterator use;
    };
    /// A client that walks a large grid, or follows its current cell, would otherwise leave one behind for each cell.
    static constexpr std::size_t keptElements = 256;

    mutable std::map<ChildId, Kept> m_elements;
    mutable std::list<ChildId> m_uses; ///< the last one asked for first
};

/// The member through which a widget offers its accessible object. The object is made when a client first asks, and
/// disconnected from its clients when this member goes, before the widget is taken apart. With the last such member
/// our factory leaves Qt, so that the module can be unloaded.
class AccessibleProvider {
public:
    /// Null leaves the widget to Qt.
    using Create = std::function<std::unique_ptr<Accessible>()>;

    AccessibleProvider(const QWidget &widget, Create create);
    ~AccessibleProvider();
    Q_DISABLE_COPY_MOVE(AccessibleProvider)

private:
    static QAccessibleInterface *factory(const QString &className, QObject *object);

    const QObject *m_widget;
    Create m_create;
    /// Qt asks anew for each class that the widget passes through while it is constructed and destroyed.
    std::vector<std::weak_ptr<Accessible *>> m_objects;
};

} // namespace QV
