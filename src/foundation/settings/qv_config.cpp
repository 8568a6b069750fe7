#include "foundation/settings/qv_config.h"

#include "foundation/files/qv_buff.h"
#include "foundation/files/qvfl.h"
#include "foundation/settings/settings_reader.h"
#include "foundation/settings/settings_writer.h"
#include "foundation/xml/xml_reader.h"
#include "foundation/xml/xml_writer.h"
#include "platform/core/os.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

QV_config::QV_config(QString fileName)
    : FileName(std::move(fileName))
{
}

void QV_config::load_config(const QString &path)
{
    if (!path.isEmpty())
        FileName = path;
    if (!QFileInfo(FileName).isFile())
        return;

    // Without a lock: a save replaces the file whole, and a refusal would leave the defaults to be saved over it.
    QFile file(FileName);
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    QvBuff document;
    document.set_ext_buffer(text.constData(), text.size());
    load_config(&document);
}

void QV_config::load_config(const QvBuff *buffer)
{
    if (!buffer)
        return;

    Xml_Tree tree(settings_names, true);
    if (read_xml_tree_from_buffer(&tree, buffer->view()))
        read_config(tree.top());
    AfterLoadConfig();
}

void QV_config::save_config(const QString &path)
{
    if (!path.isEmpty())
        FileName = path;
    if (FileName.isEmpty())
        return;

    saved_ok = false;
    QvBuff document;
    save_config(&document);
    QDir().mkpath(QFileInfo(FileName).path());

    // A file that is read-only or in use stays as it is, although a rename could replace it.
    const int old = qvfl_open(FileName, QVFL_WRONLY);
    if (old >= 0 || !QFileInfo::exists(FileName))
        saved_ok = platform::replaceFile(FileName, QByteArrayView(document.data(), document.length()));
    qvfl_close(old);
}

void QV_config::save_config(QvBuff *buffer)
{
    if (!buffer)
        return;

    set_encoding_type(ENCD_NONE);
    const auto close = qScopeGuard(xml_free_buffer_for_save);
    xml_set_buffer_for_save(buffer);
    write_config(0);
}

void QV_config::read_config(const Xml_Tree_Node *top)
{
    SettingsReader reader([this](std::string_view message, bool &handled) { reader_error(message, handled); });
    if (top)
        reader.read(*top, *this);
}

void QV_config::write_config(int level)
{
    const ObjectBinaryToXml conversion(*this, level);
}

void QV_config::reader_error(std::string_view /*message*/, bool &handled)
{
    handled = true;
}
