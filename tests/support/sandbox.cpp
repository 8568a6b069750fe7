/*
 * Redirects the user's folders by environment variables, to be done before anything reads them.
 */
#include "support/sandbox.h"

#include <QDir>
#include <QFile>

namespace test {

Sandbox::Sandbox()
{
    if (!m_folder.isValid())
        qFatal("cannot create the tests' folder: %s", qPrintable(m_folder.errorString()));
    for (const char *variable :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        const QString path = m_folder.filePath(QString::fromLatin1(variable).toLower());
        // Only the owner gets access, as the XDG rules demand of the runtime folder.
        QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(path));
    }
}

} // namespace test
