// Named entries in the host's project file.
#pragma once

#include "frame/viewer/records.h"

#include <QString>

class KXFWriter {
public:
    virtual ~KXFWriter() = default;

    virtual bool begin_write_kxf(const char16_t *name) = 0;
    virtual bool write_kxf(const void *data, std::uint32_t count) = 0;
};

class KXFReader {
public:
    virtual ~KXFReader() = default;

    /// False when there is no such entry.
    virtual bool begin_read_kxf(const char16_t *name) = 0;
    /// Answers the number of bytes read.
    virtual int read_kxf(void *buffer, std::uint32_t count) = 0;
    virtual int get_kxf_size() = 0;
};

/// Only while the host saves its project. The prefix goes before each entry's name.
class PluginKXFWriter final : public KXFWriter {
public:
    explicit PluginKXFWriter(viewer::PluginId pluginId, QString prefix = {});

    bool begin_write_kxf(const char16_t *name) override;
    bool write_kxf(const void *data, std::uint32_t count) override;

private:
    viewer::PluginId m_pluginId;
    QString m_prefix;
};

/// Only while the host reports a model load.
class PluginKXFReader final : public KXFReader {
public:
    explicit PluginKXFReader(viewer::PluginId pluginId, QString prefix = {});

    bool begin_read_kxf(const char16_t *name) override;
    int read_kxf(void *buffer, std::uint32_t count) override;
    int get_kxf_size() override;

private:
    viewer::PluginId m_pluginId;
    QString m_prefix;
};
