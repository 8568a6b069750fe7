#pragma once

#include "engine/objects/object_id.h"

/// Orders object ids by one text of their records. Only A to Z fold; a missing record or text counts as empty.
class Sorter {
public:
    enum class SortBy { None, Entity, Name, Description, Guid };

    struct Struct {
        viewer::ObjectId id;
        const viewer::ObjectInfo *info;
        const viewer::ObjectInfo2 *info2;
    };

    /// The records run parallel to the ids, which must outlive the sorter.
    Sorter(objects::ObjectIds &ids, const std::vector<const viewer::ObjectInfo *> &infos,
           const std::vector<const viewer::ObjectInfo2 *> &infos2);

    /// Reorders the ids; SortBy::None leaves them alone.
    void sort(SortBy sortBy, bool ascending);

private:
    /// Negative, zero or positive.
    using Compare = int (*)(const Struct &a, const Struct &b);

    static Compare selectCompareFunction(SortBy sortBy);

    objects::ObjectIds &m_ids;
    std::vector<Struct> m_records;
};
