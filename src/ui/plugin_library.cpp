// The two uses of the library window.
#include "engine/predicate/selector.h"
#include "ui/library/form_library.h"
#include "ui/plugin.h"

#include <QApplication>

namespace {

using LibraryWindow = gui::Modal<library::TformLibrary<predicate::Selector>>;

} // namespace

// Null unless the window was closed with mrOk. The item is read while the window still exists.
const predicate::Selector *Plugin::loadSelectorFromLibrary()
{
    const LibraryWindow window(QApplication::activeWindow(), *m_library, *m_settings);
    return window.run() == mrOk ? window->currentItem() : nullptr;
}

void Plugin::saveSelectorToLibrary(predicate::Selector &selector)
{
    const LibraryWindow window(QApplication::activeWindow(), *m_library, *m_settings);
    // The selector has to be set before run() shows the window; the answer of run() is not needed
    // here.
    window->setItemToSave(selector);
    window.run();
}
