/*
 * Fills a two-column tree with what the model knows of one object. showObject() empties the tree,
 * looks the object up and adds a group of general rows, then the object's property rows, then
 * those of its type under a heading. addSets() turns the model's flat, levelled rows into nested
 * items. Items belong to their parent item, so clear() deletes the former object's rows.
 */
#include "host/window/property_list.h"

#include "platform/core/text.h"
#include "platform/core/windows1250.h"

#include <QHeaderView>

namespace host {
namespace {

using platform::fromWide;

QTreeWidgetItem *addRow(QTreeWidgetItem *parent, const QString &name, const QString &value = {})
{
    auto *item = new QTreeWidgetItem(parent, {name, value});
    // The "<qt>" prefix makes the tooltip rich text, which Qt wraps; the text must be escaped for
    // that, or a "<" in a name would be read as markup.
    for (int column = 0; column < 2; ++column)
        item->setToolTip(column, "<qt>" + item->text(column).toHtmlEscaped());
    return item;
}

QTreeWidgetItem *addHeading(QTreeWidgetItem *parent, const QString &name)
{
    QTreeWidgetItem *item = addRow(parent, name);
    QFont font;
    font.setBold(true);
    item->setFont(0, font);
    // Works because addRow() has already put the item into the tree through its parent.
    item->setFirstColumnSpanned(true);
    return item;
}

/// `query` is one of the model's row queries.
void addSets(QTreeWidgetItem *parent, const auto &query)
{
    // The first call, without a buffer, returns the number of rows; the second fills a buffer of
    // that size.
    std::vector<viewer::PropertySetData2> rows(query(nullptr, 0));
    query(rows.data(), static_cast<std::int32_t>(rows.size()));

    // path[n] is the parent for rows of level n + 1. Levels 1, 2, 2, 1 cut the path to 1, 2, 2 and
    // 1 entries, so both rows of level 2 hang from the first item. Levels start at 1 and may rise
    // by one at a time.
    std::vector<QTreeWidgetItem *> path{parent};
    for (const auto &[data, level, unused] : rows) {
        path.resize(level);
        const QString value =
            displayText({.valueType = data.valueType, .text = fromWide(data.text), .number = data.number});
        // A set hangs from `parent` whatever its level; other rows hang from the end of the path.
        path.push_back(data.kind == viewer::RowKind::Set ? addHeading(parent, fromWide(data.name))
                                                         : addRow(path.back(), fromWide(data.name),
                                                                  value + u' ' + platform::fromWindows1250(data.unit)));
    }
}

} // namespace

PropertyList::PropertyList(QWidget *parent)
    : QTreeWidget(parent)
{
    setObjectName("propertyList");
    setHeaderLabels({"Property", "Value"});
    setIndentation(12);
    setUniformRowHeights(true);
    header()->setSectionResizeMode(QHeaderView::Stretch);
}

void PropertyList::showObject(const Model &model, ObjectId id)
{
    clear();
    const Model::Object *object = model.find(id);
    if (!object)
        return;
    QTreeWidgetItem *root = invisibleRootItem();

    QTreeWidgetItem *general = addHeading(root, object->entity);
    addRow(general, "Name", fromWide(object->name));
    addRow(general, "Description", fromWide(object->description));
    addRow(general, "GUID", fromWide(object->guid));
    addRow(general, "Id", QString::number(id));
    for (const Model::Material &material : object->materials)
        addRow(general, "Material", fromWide(material.name));
    for (const ClassId classId : object->references) {
        // A reference that the model cannot resolve gets no row.
        if (const auto reference = model.reference(Model::handleOf(classId)))
            addRow(general, "Classification", fromWide(reference->identification) + u' ' + fromWide(reference->name));
    }

    using Row = viewer::PropertySetData2;
    addSets(root, [&](Row *rows, std::int32_t capacity) { return model.propertyRows(id, rows, capacity); });
    if (const auto type = model.typeOf(id)) {
        addSets(addHeading(root, QString(type->kindKey) + ": " + fromWide(type->name)),
                [&](Row *rows, std::int32_t capacity) { return model.typeRows(type->handle, rows, capacity); });
    }
    // Comes last, since it opens only items that are already there.
    expandAll();
}

} // namespace host
