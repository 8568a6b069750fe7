// A library archive: it is refused, or each item that it brings has a file, and all of them load again.
#include "engine/library/library.h"
#include "engine/objects/info.h"
#include "engine/predicate/selector.h"
#include "fuzz/fuzz.h"

#include <QDir>

using Library = library::Library<predicate::Selector>;

void fuzz::run(std::string_view input)
{
    static const QTemporaryDir noBuiltIns;
    const QTemporaryDir folder;
    Library shelf(objectsInfo);
    shelf.load(noBuiltIns.path(), folder.path(), "selector");
    try {
        shelf.importItems(fileWith(input));
    } catch (const library::CantLoadFromPathException &) {
        return;
    }
    require(QDir(folder.path()).entryList(QDir::Files).size() == std::ssize(shelf.userItems()), "one file an item");

    Library next(objectsInfo);
    next.load(noBuiltIns.path(), folder.path(), "selector");
    require(next.userItems().size() == shelf.userItems().size(), "imported items load again");
}
