/*
 * Presents the host's objects to Qt as a tree of four columns. Each index carries its object's id,
 * from which the other methods find the object, its parent and its state. Names, visibility and
 * colours are read from the host on request; only the row numbers are stored, so reload() has to
 * renew them when the model changes.
 */
#include "host/window/object_tree_model.h"

#include "platform/core/text.h"

#include <QColor>
#include <QFont>

namespace host {
namespace {

QColor colorOf(std::uint32_t abgr)
{
    // Red is the lowest byte and alpha is dropped: 0xFF0080FF gives red 255, green 128, blue 0.
    return QColor::fromRgb(abgr & 0xFF, abgr >> 8 & 0xFF, abgr >> 16 & 0xFF);
}

QString textOf(const Model::Object &object, const ObjectState &state, int column)
{
    switch (column) {
    case ObjectTreeModel::Name:
        return *object.name ? platform::fromWide(object.name) : "(no name)";
    case ObjectTreeModel::Entity:
        return object.entity;
    case ObjectTreeModel::Visible:
        return state.visible ? "" : "hidden";
    default:
        if (!state.fill)
            return {};
        // Alpha 0 to 255 becomes a percentage: 128 gives 50, while 254 rounds to 100 and shows no
        // percentage.
        const int opacity = qRound((*state.fill >> 24) / 2.55);
        return colorOf(*state.fill).name().toUpper() + (opacity < 100 ? QString(" %1%").arg(opacity) : QString());
    }
}

} // namespace

ObjectTreeModel::ObjectTreeModel(Host &host, QObject *parent)
    : QAbstractItemModel(parent)
    , m_host(host)
{
    reload();
}

void ObjectTreeModel::reload()
{
    beginResetModel();
    const Model &model = m_host.model;
    m_rows.assign(model.objects().size(), 0);
    const auto number = [&](ObjectId parent) {
        int row = 0;
        for (const ObjectId child : model.children(parent)) {
            if (const auto index = model.indexOf(child))
                m_rows[*index] = row;
            // Counted even for a child that the model cannot find, so that the numbers stay equal
            // to the positions in children(), which index() uses.
            ++row;
        }
    };
    // The top level hangs under allObjectsId, which is not in the loop over the objects.
    number(allObjectsId);
    for (const Model::Object &object : model.objects())
        number(object.id);
    endResetModel();
}

ObjectId ObjectTreeModel::idOf(const QModelIndex &index)
{
    return index.isValid() ? index.internalId() : allObjectsId;
}

QModelIndex ObjectTreeModel::indexOf(ObjectId id) const
{
    const auto index = m_host.model.indexOf(id);
    // The size check covers an object added since the last reload(), which has no row number yet.
    return index && *index < m_rows.size() ? createIndex(m_rows[*index], 0, id) : QModelIndex();
}

QModelIndex ObjectTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex() checks the row against rowCount(), which keeps the subscript within children().
    return hasIndex(row, column, parent) ? createIndex(row, column, m_host.model.children(idOf(parent))[row])
                                         : QModelIndex();
}

QModelIndex ObjectTreeModel::parent(const QModelIndex &index) const
{
    const Model::Object *object = m_host.model.find(idOf(index));
    // A parent id that the model does not know gives the invalid index, which Qt reads as the top
    // level.
    return object ? indexOf(object->parent) : QModelIndex();
}

int ObjectTreeModel::rowCount(const QModelIndex &parent) const
{
    // By Qt's convention only column 0 has children. The invalid root index has column -1 and
    // passes the test.
    return parent.column() > 0 ? 0 : static_cast<int>(m_host.model.children(idOf(parent)).size());
}

Qt::ItemFlags ObjectTreeModel::flags(const QModelIndex &index) const
{
    return QAbstractItemModel::flags(index).setFlag(Qt::ItemIsUserCheckable, index.column() == Visible);
}

QVariant ObjectTreeModel::data(const QModelIndex &index, int role) const
{
    const Model::Object *object = m_host.model.find(idOf(index));
    if (!object)
        return {};
    const ObjectState state = m_host.view.state(object->id);

    if (role == Qt::DisplayRole)
        return textOf(*object, state, index.column());
    if (role == Qt::CheckStateRole && index.column() == Visible)
        return state.visible ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DecorationRole && index.column() == Color && state.fill)
        return colorOf(*state.fill);
    if (role == Qt::BackgroundRole && state.fill) {
        QColor tint = colorOf(*state.fill);
        // The row's tint is about 31% opaque, or 10% for a hidden object.
        tint.setAlpha(state.visible ? 80 : 25);
        return tint;
    }
    if (role == Qt::ForegroundRole && !state.visible)
        return QColor(0x80, 0x80, 0x80);
    if (role == Qt::FontRole && !state.visible) {
        QFont font;
        font.setItalic(true);
        return font;
    }
    return {};
}

bool ObjectTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole)
        return false;
    m_host.view.setVisible(idOf(index), value.toInt() == Qt::Checked);
    // The whole row is announced, since hiding also changes the font, text colour and tint of the
    // other columns. The view's redraw() is not called here.
    Q_EMIT dataChanged(index.siblingAtColumn(Name), index.siblingAtColumn(Color));
    return true;
}

QVariant ObjectTreeModel::headerData(int section, Qt::Orientation, int role) const
{
    // value() gives an empty string for a section beyond the four names.
    return role == Qt::DisplayRole ? QStringList{"Object", "Class", "Visible", "Colour"}.value(section) : QVariant();
}

} // namespace host
