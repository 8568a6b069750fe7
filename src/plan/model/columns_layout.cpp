// The stored layout of a plan's columns: one binary value with a record for each column, in the order of their ids.
#include "plan/model/columns.h"

#include <QSettings>
#include <QtEndian>

#include <cstring>

namespace QV {
namespace {

struct Record {
    qint32_le index;
    qint32_le width;
    qint32_le visible;
};
static_assert(sizeof(Record) == 12);

/// Far beyond any screen, and low enough for the widths to be added up.
constexpr int maxWidth = 1'000'000;

QSettings commonSettings()
{
    return QSettings("Tavrosk", "Common");
}

} // namespace

void TColumns::Save(const QString &name) const
{
    QByteArray bytes;
    for (int id = 0; id < count(); ++id) {
        const TColumn *column = getId(id);
        if (!column)
            return;
        const Record record{qint32_le(column->index()), qint32_le(column->Width()), qint32_le(column->Visible())};
        bytes.append(reinterpret_cast<const char *>(&record), sizeof record);
    }
    if (!name.isEmpty())
        commonSettings().setValue(name, bytes);
}

bool TColumns::Load(const QString &name)
{
    const QVariant stored = name.isEmpty() ? QVariant() : commonSettings().value(name);
    const QByteArray bytes = stored.toByteArray();
    std::vector<Record> records(count());
    if (stored.typeId() != QMetaType::QByteArray || bytes.size() != count() * qsizetype{sizeof(Record)})
        return false;

    for (int id = 0; id < count(); ++id) {
        Record &record = records[id];
        std::memcpy(&record, bytes.constData() + id * sizeof record, sizeof record);
        if (!getId(id) || record.index < 0 || record.index >= count() || record.width < 0 || record.width > maxWidth)
            return false;
    }

    beginUpdate();
    for (int id = 0; id < count(); ++id) {
        getId(id)->setWidth(records[id].width);
        getId(id)->setVisible(records[id].visible != 0);
    }
    Sort([&](const TColumn *a, const TColumn *b) { return records[a->id()].index - records[b->id()].index; });
    endUpdate();
    return true;
}

} // namespace QV
