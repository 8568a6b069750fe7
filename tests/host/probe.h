// What the tests that load programs/probe_plugin.cpp share.
#pragma once

#include "host/workspace.h"
#include "support/files.h"
#include "support/paths.h"

namespace test {

inline QString probePath()
{
    return binaryPath("tests/probe_plugin.so");
}

/// The events that the probe has seen since it was loaded.
inline QByteArray probeLog(host::Workspace &workspace)
{
    return workspace.host.project.entries["log"].trimmed();
}

/// A model file of one wall, which has the file's name as its GUID.
inline QString wallFile(const QString &name)
{
    writeFile(scratchPath(name), "ISO-10303-21;DATA;#1=IFCWALL('" + name.toUtf8() + "');ENDSEC;END-ISO-10303-21;");
    return scratchPath(name);
}

} // namespace test
