// A settings document, applied to every kind of property: what is saved afterwards can be read again.
#include "foundation/files/qv_buff.h"
#include "foundation/settings/qv_config_list.h"
#include "foundation/settings/qv_print_config.h"
#include "foundation/settings/qv_windows_config.h"
#include "foundation/xml/xml_reader.h"
#include "fuzz/fuzz.h"

namespace {

// Offers one property for each kind of value. The list and the collection have no setter, so
// loading can only fill the existing objects.
class Options : public QV_print_config {
    Q_OBJECT
    Q_PROPERTY(bool Flag MEMBER m_flag)
    Q_PROPERTY(float Single MEMBER m_single)
    Q_PROPERTY(double Real MEMBER m_real)
    Q_PROPERTY(QV_config *Current MEMBER m_current)
    Q_PROPERTY(QV_config_list *Recent READ recent)
    Q_PROPERTY(platform::Collection *Windows READ windows)

public:
    // As a member, the part is destroyed before the QObject base deletes its children, and it
    // leaves its parent then, so it is not deleted twice.
    Options()
    {
        m_part.setParent(this);
        m_part.setName("part");
    }

    QV_config_list *recent() { return &m_recent; }
    platform::Collection *windows() { return &m_windows; }

private:
    bool m_flag = false;
    float m_single = 0;
    double m_real = 0;
    QV_config m_part;
    QV_config *m_current = nullptr;
    QV_config_list m_recent;
    QV_windows_config m_windows;
};

} // namespace

void fuzz::run(std::string_view input)
{
    QvBuff document;
    document.set_ext_buffer(input.data(), input.size());
    Options options;
    // The outcome is not checked: whatever the document changed, the options must still save.
    options.load_config(&document);

    QvBuff saved;
    options.save_config(&saved);
    Xml_Tree tree;
    // Requires only that the saved text parses, not that it holds the input's values.
    require(read_xml_tree_from_buffer(&tree, saved.view()), "saved settings can be read");
}

#include "settings_fuzzer.moc"
