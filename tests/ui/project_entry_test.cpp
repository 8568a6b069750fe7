// The project entry with a host that misbehaves.
#include "engine/model/selectors_file.h"
#include "support/files.h"
#include "support/gui/dialogs.h"
#include "support/plugin.h"
#include "support/test.h"
#include "ui/kxf.h"
#include "ui/plugin.h"

#include <cstring>

namespace {

/// Holds a sound entry, but claims `extra` more bytes than it gives.
struct Reader : KXFReader {
    explicit Reader(int extra)
        : extra(extra)
    {
    }

    bool begin_read_kxf(const char16_t *) override { return true; }
    int get_kxf_size() override { return static_cast<int>(content.size()) + extra; }
    int read_kxf(void *buffer, std::uint32_t count) override
    {
        // Blanks after the document would parse, were the count ignored.
        std::memset(buffer, ' ', count);
        std::memcpy(buffer, content.constData(), std::min<std::size_t>(count, content.size()));
        return static_cast<int>(content.size());
    }

    QByteArray content = test::readFile(test::sourcePath("samples/office.selectors"));
    int extra;
};

struct Writer : KXFWriter {
    bool begin_write_kxf(const char16_t *) override
    {
        written.clear();
        return true;
    }
    bool write_kxf(const void *data, std::uint32_t count) override
    {
        written.append(static_cast<const char *>(data), count);
        return true;
    }

    QByteArray written;
};

TEST(ProjectEntry, AShortReadOrANegativeSizeIsDamageAndIsSavedBackAsRead)
{
    Plugin subject(&plugin);
    for (const int extra : {1, -1'000'000}) {
        Reader reader(extra);
        EXPECT_THROW(subject.loadGroupsFromKXF(reader), platform::Error);
        EXPECT_EQ(subject.document().groups.getGroupsCount(), 0);
        Writer writer;
        EXPECT_TRUE(subject.saveGroupsToKXF(writer));
        EXPECT_EQ(writer.written, extra > 0 ? reader.content : QByteArray());
    }
    Reader sound(0);
    subject.loadGroupsFromKXF(sound);
    EXPECT_EQ(subject.document().groups.getGroupsCount(), 6);
}

TEST(ProjectEntry, ARefusedSaveIsReportedAndKeepsTheMark)
{
    test::LoadedPlugin texts;
    // Never loaded, so it has no id that the host would accept.
    Plugin subject(&plugin);
    subject.pluginDataWasChanged(true);
    const auto box = test::answerBox(QMessageBox::Ok);
    subject.on_model_save_v2();
    EXPECT_EQ(box->text, Plugin::getText("message.UnknownError"));
    EXPECT_TRUE(subject.document().changed);
}

} // namespace
