// The seam through which the engine gets the user's language and the plug-in's version.
#pragma once

#include <QString>

namespace engine {

struct TextSource {
    QString (*getText)(const char *key) = nullptr;
    QString (*getVersion)() = nullptr;
};

/// Installed once the language is loaded, and replaced by an empty source before the provider goes away.
void setTextSource(TextSource source);

/// Both answer the empty text while no source is installed.
QString getText(const char *key);
QString getVersion();

/// Changes with every setTextSource() and is never 0: whoever keeps a looked-up text keeps this number with it.
unsigned textSourceRevision();

} // namespace engine
