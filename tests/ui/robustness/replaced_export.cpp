#include "ui/robustness/replaced_export.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

namespace test {
namespace {

template <class Entry>
Entry *dynamicTable(const link_map &program, ElfW(Sxword) tag)
{
    const ElfW(Dyn) *entry = program.l_ld;
    while (entry->d_tag != tag)
        ++entry;
    return reinterpret_cast<Entry *>(entry->d_un.d_ptr);
}

} // namespace

ReplacedExport::ReplacedExport(const char *name, void *replacement)
{
    Dl_info info{};
    void *owner = nullptr;
    if (!dladdr1(dlsym(RTLD_DEFAULT, name), &info, &owner, RTLD_DL_LINKMAP) || static_cast<link_map *>(owner)->l_prev)
        throw std::runtime_error(std::string("The program does not export ") + name);
    const link_map &program = *static_cast<link_map *>(owner);

    const char *names = dynamicTable<char>(program, DT_STRTAB);
    m_symbol = dynamicTable<ElfW(Sym)>(program, DT_SYMTAB);
    while (m_symbol->st_shndx == SHN_UNDEF || std::strcmp(names + m_symbol->st_name, name) != 0)
        ++m_symbol;

    // Some linkers put code into the same page.
    const std::uintptr_t pageSize = sysconf(_SC_PAGESIZE);
    const std::uintptr_t page = reinterpret_cast<std::uintptr_t>(&m_symbol->st_value) / pageSize * pageSize;
    if (mprotect(reinterpret_cast<void *>(page), pageSize, PROT_READ | PROT_WRITE | PROT_EXEC) != 0)
        throw std::runtime_error("The symbol table cannot be written");

    // The dynamic linker passes over a symbol whose value is 0.
    m_original = m_symbol->st_value;
    m_symbol->st_value = replacement ? reinterpret_cast<ElfW(Addr)>(replacement) - program.l_addr : 0;
}

ReplacedExport::~ReplacedExport()
{
    m_symbol->st_value = m_original;
}

} // namespace test
