#pragma once

#include <QObject>

#include <typeinfo>

namespace vcl_qv {

/// Null unless the object is of that very class, and not of one derived from it.
template <class Class>
Class *exactCast(QObject *object)
{
    return object && typeid(*object) == typeid(Class) ? static_cast<Class *>(object) : nullptr;
}

} // namespace vcl_qv
