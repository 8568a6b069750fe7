#pragma once

#include <QtGlobal>

#include <link.h>

namespace test {

/// While it lives, a module that looks up this host function finds the replacement, or with null none at all.
/// It edits the program's own symbol table, so neither the host nor the module has a switch for it.
class ReplacedExport {
public:
    /// Throws unless the program exports the name. The replacement must be a function of the program.
    ReplacedExport(const char *name, void *replacement);
    ~ReplacedExport();
    Q_DISABLE_COPY_MOVE(ReplacedExport)

private:
    ElfW(Sym) *m_symbol = nullptr;
    ElfW(Addr) m_original = 0;
};

} // namespace test
