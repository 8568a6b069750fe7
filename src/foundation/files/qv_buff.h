// A growable block of bytes with typed, little-endian appends and reads.
#pragma once

#include "foundation/files/qv_short_date.h"
#include "foundation/text/guid.h"
#include "foundation/text/text_copy.h"

#include <cstring>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QvStr;

/// Thrown, with the buffer unchanged, for reading past the end, writing to a view, and a text too long for its prefix.
class QvReadException : public std::exception {
public:
    const char *what() const noexcept override { return "QvBuff: out of bounds"; }
};

/// Owns its block, or is a read-only view of memory that must outlive it. Writes go to the end and reads start at the
/// read position. Pointers into the block last until it grows, and are aligned only if the data happens to be.
class QvBuff {
public:
    QvBuff() = default;
    explicit QvBuff(std::uint32_t capacity);
    QvBuff(const QvBuff &) = delete;
    QvBuff &operator=(const QvBuff &) = delete;
    virtual ~QvBuff() = default;

    bool owns() const { return m_owns; }
    std::uint32_t length() const { return m_length; }
    std::size_t capacity() const { return m_owns ? m_block.size() : m_length; }
    /// Null until there is a block.
    const char *data() const { return m_owns ? m_block.data() : m_foreign; }
    std::string_view view() const { return {data(), m_length}; }
    std::uint32_t position() const { return m_position; }
    void rewind() { m_position = 0; }

    // Storage

    /// Drops the content and keeps the block.
    void clear();
    /// Frees the block; a view stays as it is.
    void remove();
    /// Replaces the content.
    void cpy(const void *bytes, std::uint32_t n);
    /// Makes room for n more bytes and returns the block.
    char *set_buff_len(std::uint32_t n);
    /// Becomes a view.
    void set_ext_buffer(const void *bytes, std::uint32_t n);
    /// Becomes an empty owner.
    void set_int_buffer();

    // Appending

    /// Null only reserves the bytes.
    void add(const void *bytes, std::int64_t n);
    /// Also returns where the bytes now lie.
    char *add_mem(std::int64_t n, const void *bytes);

    void add_bool(bool value) { add_uchar(value ? 1 : 0); }
    void add_char(char value);
    void add_uchar(std::uint8_t value) { add_char(static_cast<char>(value)); }
    void add_short(std::int16_t value) { add(&value, sizeof value); }
    void add_ushort(std::uint16_t value) { add(&value, sizeof value); }
    void add_int(std::int32_t value) { add(&value, sizeof value); }
    void add_uint32(std::uint32_t value) { add(&value, sizeof value); }
    void add_uint64(std::uint64_t value) { add(&value, sizeof value); }
    void add_float(float value) { add(&value, sizeof value); }
    void add_double(double value) { add(&value, sizeof value); }
    void add_qv_date(Qv_Short_Date date) { add_ushort(date.packed); }
    void add_guid(const qv::Guid &guid) { add(&guid, sizeof guid); }
    /// A 32-bit length and the other's data.
    void add_qv_buff(const QvBuff &other);

    /// The text and its terminator; null counts as empty.
    void add_cstr(const char *text);
    void add_ansi_str(const std::string &text) { add_cstr(text.c_str()); }
    void add_wstr(const char16_t *text);
    void add_wide_str(const QString &text);
    /// A 16-bit count of bytes, then the text and its terminator. Null, or no storage, is a count of 0 alone.
    void add_len_cstr(const char *text);
    void add_len_wstr(const char16_t *text);
    void add_qv_str(const QvStr &text);

    // Reading values. What does not fit throws or, given a fallback, returns that and leaves the position alone.

    bool get_bool() { return get_uchar() != 0; }
    signed char get_char() { return get<signed char>(); }
    std::uint8_t get_uchar() { return get<std::uint8_t>(); }
    std::int16_t get_short() { return get<std::int16_t>(); }
    std::uint16_t get_ushort() { return get<std::uint16_t>(); }
    std::int32_t get_int() { return get<std::int32_t>(); }
    std::uint32_t get_uint32() { return get<std::uint32_t>(); }
    std::uint64_t get_uint64() { return get<std::uint64_t>(); }
    float get_float() { return get<float>(); }
    double get_double() { return get<double>(); }

    bool get_bool(bool fallback) { return get_uchar(fallback ? 1 : 0) != 0; }
    signed char get_char(signed char fallback) { return get_or(fallback); }
    std::uint8_t get_uchar(std::uint8_t fallback) { return get_or(fallback); }
    std::uint16_t get_ushort(std::uint16_t fallback) { return get_or(fallback); }
    std::int32_t get_int(std::int32_t fallback) { return get_or(fallback); }
    std::uint32_t get_uint32(std::uint32_t fallback) { return get_or(fallback); }
    std::uint64_t get_uint64(std::uint64_t fallback) { return get_or(fallback); }
    float get_float(float fallback) { return get_or(fallback); }
    double get_double(double fallback) { return get_or(fallback); }
    qv::Guid get_guid(const qv::Guid &fallback) { return get_or(fallback); }
    /// Past the end: no date.
    Qv_Short_Date &set_qv_date(Qv_Short_Date &date);

    const char *get_mem(std::size_t n);
    /// Null only skips the bytes.
    void set_mem(void *target, std::size_t n);
    /// Makes the other a view of the next block with a 32-bit length; false when that is empty or absent.
    bool set_sub_buff(QvBuff &other);

    // Reading texts. One that is cut short or has no terminator throws, unless there is a fallback.

    const char *get_cstr();
    HeapText dup_cstr() { return str_dup(get_cstr()); }
    void set_ansi_str(std::string &text) { text = get_cstr(); }
    /// Null for an empty text and at the end of the data.
    const char16_t *get_wstr();
    /// At the end of the data the text stays.
    void set_wide_str(QString &text);
    QString get_wide_str(const QString &fallback);

    /// Null for a count of 0.
    const char *get_len_cstr();
    const char *get_len_cstr(const char *fallback);
    HeapText dup_len_cstr() { return str_dup(get_len_cstr()); }
    /// Null also when the count is missing.
    const char16_t *get_len_wstr();
    HeapWideText dup_len_wstr();
    /// Empty when the count is missing. The text is cut to the target, and always terminated.
    void set_len_cstr(std::span<char> target);
    void set_len_wstr(std::span<char16_t> target);
    void set_qv_str(QvStr &text);
    /// The fallback also stands for a count of 0.
    void set_qv_str(QvStr &text, const char *fallback);

    // Files. A block is stored as a 32-bit length and the data; the std_ forms take handles of mmsm.h.

    /// The number of data bytes written, or -1.
    std::int64_t qvfl_write_len_buff(int handle) const;
    bool std_write_len_buff(int handle) const;
    /// When the data is cut short the buffer ends up empty.
    bool qvfl_read_len_buff(int handle);
    bool std_read_len_buff(int handle);
    /// Becomes a view into the file's image; false when the block is empty or cut short.
    bool std_read_mem_len_buff(int handle);
    /// Appends the file's content, if it can be read.
    void add_file_name(const QString &path);
    /// Makes the data the file's whole content.
    bool get_file_name(const QString &path) const;

private:
    std::string_view unread() const { return view().substr(m_position); }
    void require_owner() const;
    void add_prefixed(const void *bytes, std::size_t n);
    std::optional<std::string_view> try_terminated(std::size_t unitSize);
    std::optional<std::string_view> try_prefixed(std::size_t unitSize);
    std::string_view get_prefixed(std::size_t unitSize);

    template <class T>
    T get()
    {
        T value;
        std::memcpy(&value, get_mem(sizeof value), sizeof value);
        return value;
    }

    template <class T>
    T get_or(T fallback)
    {
        return sizeof(T) <= unread().size() ? get<T>() : fallback;
    }

    /// Its size is the capacity.
    std::vector<char> m_block;
    const char *m_foreign = nullptr;
    std::uint32_t m_length = 0;
    std::uint32_t m_position = 0;
    bool m_owns = true;
};
