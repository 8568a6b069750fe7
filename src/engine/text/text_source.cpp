/*
 * Keeps one process-wide set of callbacks for texts and version, checks each for null on its own
 * before calling it, and counts every installation.
 */
#include "engine/text/text_source.h"

namespace engine {
namespace {

TextSource installed;
unsigned revision = 1;

} // namespace

void setTextSource(TextSource source)
{
    installed = source;
    ++revision;
}

QString getText(const char *key)
{
    return installed.getText ? installed.getText(key) : QString();
}

QString getVersion()
{
    return installed.getVersion ? installed.getVersion() : QString();
}

unsigned textSourceRevision()
{
    return revision;
}

} // namespace engine
