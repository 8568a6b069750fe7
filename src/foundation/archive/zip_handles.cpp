/*
 * Frees libzip's objects; an archive is discarded here, never saved.
 */
#include "foundation/archive/zip_handles.h"

#include <zip.h>

void Zip_Release::operator()(struct zip *archive) const
{
    zip_discard(archive);
}

void Zip_Release::operator()(struct zip_file *entry) const
{
    zip_fclose(entry);
}
