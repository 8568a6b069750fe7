#pragma once

#include "foundation/trees/smp_node.h"

/// A node with an untyped payload, which it does not own.
class Smp_Node_Ex : public Smp_Node {
public:
    using CopyDataEx = std::function<void(const Smp_Node_Ex *source, Smp_Node_Ex *copy, void *context)>;

    explicit Smp_Node_Ex(void *data = nullptr)
        : m_data(data)
    {
    }

    void *data() const { return m_data; }
    void set_data(void *data) { m_data = data; }

    /// As create_copy_node() and create_copy_branch(), with a context. Plain nodes in the branch are left out.
    virtual Smp_Node_Ex *create_copy_node_ex(const CopyDataEx &copyData, void *context) const;
    virtual Smp_Node_Ex *create_copy_branch_ex(const CopyDataEx &copyData, void *context) const;

private:
    void *m_data;
};
