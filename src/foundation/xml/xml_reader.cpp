/*
 * Turns XML text from memory, a plain file or a packed file into tree nodes. Both file routes load
 * the text and end in read_xml_tree_from_buffer(), where a parse error becomes a logged message
 * and a false result. The node building itself is left to read_xml().
 */
#include "foundation/xml/xml_reader.h"

#include "foundation/errors/log.h"
#include "foundation/files/mmsm.h"
#include "foundation/files/qv_header.h"

#include <QScopeGuard>

bool read_xml_tree_from_buffer(Xml_Tree *tree, std::string_view text, Xml_Stop_Ids stop_ids)
{
    // The encoding outlives a document, so without this reset a text with no prolog would be
    // decoded by the rules of the one read before it.
    set_encoding_type(ENCD_UTF_8);
    tree->begin_update();
    const auto end = qScopeGuard([tree] { tree->end_update(); });
    try {
        Character_Reader reader(text);
        read_xml(tree, nullptr, &reader, stop_ids);
        return true;
    } catch (const Xml_Exception &error) {
        log_print("%hs", error.what());
        return false;
    }
}

int read_xml_tree_keep_file(Xml_Tree *tree, const QString &path, Xml_Stop_Ids stop_ids)
{
    const int handle = qvfl_sopen(path, QVFL_TEXT | QVFL_RDONLY, QVFL_DENYRW);
    if (handle < 0)
        return -1;

    // Closes the file on each failing return; once the tree is read, dismiss() hands the open
    // handle to the caller.
    auto close = qScopeGuard([handle] { qvfl_close(handle); });
    std::string text(qvfl_filelength(handle), 0);
    if (qvfl_read(handle, text.data(), text.size()) != std::ssize(text) ||
        !read_xml_tree_from_buffer(tree, text, stop_ids))
        return -1;
    close.dismiss();
    return handle;
}

bool read_xml_tree(Xml_Tree *tree, const QString &path, Xml_Stop_Ids stop_ids)
{
    return qvfl_close(read_xml_tree_keep_file(tree, path, stop_ids));
}

bool xml_read_tree_from_qvzip(Xml_Tree *tree, const QString &path, Xml_Stop_Ids stop_ids)
{
    const int handle = mmsm_open(path, MMSM_ZIP, QVFL_BINARY | QVFL_RDONLY);
    const auto close = qScopeGuard([handle] { mmsm_close(handle); });

    QV_HEADER header;
    // Taking the extension's bytes moves past them, so that what remains is the XML text.
    if (mmsm_read(handle, &header, sizeof header) != sizeof header ||
        !mmsm_get_mem_buff(handle, header.extension_length))
        return false;
    // Measured before the text is taken, because taking it changes what remains. The guard closes
    // the handle only after parsing, so the view stays valid throughout.
    const std::size_t length = mmsm_remaining(handle);
    return read_xml_tree_from_buffer(tree, {mmsm_get_mem_buff(handle, length), length}, stop_ids);
}
