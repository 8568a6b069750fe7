// The library's growable Windows-1250 text.
#pragma once

#include "platform/core/format.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

class QObject;

/// One pointer to zero-terminated characters, with capacity and length stored in front of them. A string without
/// storage reads as empty, yet some stored forms tell the two apart. A null text argument counts as empty, and an
/// argument may point into the string itself.
class QvStr {
public:
    constexpr QvStr() = default;
    explicit QvStr(const char *text) { set(text); }
    QvStr(const QvStr &other) { *this = other; }
    QvStr(QvStr &&other) noexcept { move_into(other); }
    QvStr &operator=(const QvStr &other);
    QvStr &operator=(QvStr &&other) noexcept;
    QvStr &operator=(const char16_t *text);
    ~QvStr() { destroy(); }

    bool has_storage() const { return m_text != nullptr; }
    int length() const { return m_text ? header()->length : 0; }
    /// With the terminator.
    int capacity() const { return m_text ? header()->capacity : 0; }
    /// Never null.
    const char *c_str() const { return m_text ? m_text : ""; }
    std::string_view view() const { return {c_str(), static_cast<std::size_t>(length())}; }
    /// Null without storage.
    char *data() { return m_text; }

    // Storage. To fill the text directly: reset(n) or alloc_buff_size(n), write, set_buff_len().

    void destroy();
    /// Empties the text and keeps the storage.
    void reset();
    /// Empties the text and makes room for n characters. Like the next two, returns data().
    char *reset(int n);
    /// Makes room for n characters in all, and for n more; the text stays.
    char *alloc_buff_size(int n);
    char *check_space(int n);
    void set_buff_len(int n);
    /// Takes over the other's storage.
    void move_into(QvStr &other) noexcept;

    // Setting. An empty text never creates storage.

    QvStr &set(const char *text) { return set_bytes(text ? text : ""); }
    QvStr &set(const std::string &text) { return set(text.c_str()); }
    /// The text of an edit control; the lines of a memo are joined by CR LF.
    QvStr &set(const QObject &edit);
    QvStr &set(double value) { return sprintf("%lf", value); }
    QvStr &as_double(double value) { return set(value); }
    QvStr &as_int(int value) { return sprintf("%d", value); }
    /// The size counts a terminator, which is not read.
    QvStr &set_size(const char *text, int size);
    /// At most n characters; none leaves the string as it is.
    QvStr &set_substr(const char *text, int n);
    /// With html_breaks every LF becomes "<br>". Null leaves the string as it is.
    QvStr &set_utf8(const char *text, bool html_breaks);
    template <class... Arguments>
    QvStr &sprintf(const char *pattern, const Arguments &...arguments)
    {
        return set_bytes(platform::format8(pattern, arguments...));
    }
    /// The texts joined, up to the first null after the first. Nothing at all leaves the string as it is.
    template <class... Texts>
    QvStr &cpyncat(const char *first, Texts... more)
    {
        const std::string text = joined(first, {more...});
        return text.empty() ? *this : set_bytes(text);
    }

    // Appending

    QvStr &add(const char *text) { return add_bytes(text ? text : ""); }
    QvStr &add(const char16_t *text);
    QvStr &add(const QvStr &other) { return add_bytes(other.view()); }
    /// A zero adds nothing.
    QvStr &add(char c);
    /// The bytes may include zeros.
    QvStr &add(const char *bytes, int n);
    template <class... Arguments>
    QvStr &add_sprintf(const char *pattern, const Arguments &...arguments)
    {
        return add_bytes(platform::format8(pattern, arguments...));
    }
    template <class... Texts>
    QvStr &ncat(const char *first, Texts... more)
    {
        return add_bytes(joined(first, {more...}));
    }

    // Editing

    /// Both remove spaces only.
    void trim();
    void trim_right();
    void delete_last_n_char(int n);
    /// Gives the destination this text without CR and LF.
    void delete_all_r_n_char(QvStr &destination) const;

    // Comparing in the order of the user's language; the _i forms ignore case

    int compare(const char *text) const;
    int compare(const QvStr &other) const { return compare(other.c_str()); }
    int compare(const std::string &text) const { return compare(text.c_str()); }
    int compare_i(const char *text) const;
    int compare_i(const QvStr &other) const { return compare_i(other.c_str()); }
    int compare_i(const std::string &text) const { return compare_i(text.c_str()); }
    int compare_i(const QString &text) const;
    bool equals(const char *text) const { return compare(text) == 0; }
    bool equals_i(const char *text) const { return compare_i(text) == 0; }

    // Comparing bytes

    bool operator==(const QvStr &other) const { return *this == other.c_str(); }
    /// Null equals only a string without storage.
    bool operator==(const char *text) const;
    /// Ignores the case of ASCII letters.
    bool ends_with(const char *suffix) const;
    /// The first occurrence; null when there is none or either text is empty.
    const char *contains(const char *text) const;
    const char *contains(const QvStr &other) const { return contains(other.c_str()); }

private:
    struct Header {
        int capacity;
        int length;
    };

    static std::string joined(const char *first, std::initializer_list<const char *> more);

    Header *header() const { return reinterpret_cast<Header *>(m_text) - 1; }
    void reallocate(std::size_t capacity, std::size_t characterBytes);
    void fit(std::size_t length);
    void terminate_at(std::size_t length);
    std::string_view detached(std::string_view bytes, std::string &copy) const;
    QvStr &set_bytes(std::string_view bytes);
    QvStr &add_bytes(std::string_view bytes);

    char *m_text = nullptr;
};

/// realloc() that never fails: without memory it tells the user and ends the process.
void *qvstr_realloc(void *block, std::size_t size);

extern const QvStr qvstr_none;
