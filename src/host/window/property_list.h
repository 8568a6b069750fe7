#pragma once

#include "host/model/model.h"

#include <QTreeWidget>

namespace host {

/// All that the model knows of one object.
class PropertyList : public QTreeWidget {
public:
    explicit PropertyList(QWidget *parent);

    /// Shows nothing for an id that names no object.
    void showObject(const Model &model, ObjectId id);
};

} // namespace host
