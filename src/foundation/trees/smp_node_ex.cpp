#include "foundation/trees/smp_node_ex.h"

#include <memory>

Smp_Node_Ex *Smp_Node_Ex::create_copy_node_ex(const CopyDataEx &, void *) const
{
    return nullptr;
}

Smp_Node_Ex *Smp_Node_Ex::create_copy_branch_ex(const CopyDataEx &copyData, void *context) const
{
    return static_cast<Smp_Node_Ex *>(copy_branch_with([&](const Smp_Node *node) {
        const auto *source = dynamic_cast<const Smp_Node_Ex *>(node);
        std::unique_ptr<Smp_Node_Ex> copy(source ? source->create_copy_node_ex(copyData, context) : nullptr);
        if (copy && copyData)
            copyData(source, copy.get(), context);
        return copy.release();
    }));
}
