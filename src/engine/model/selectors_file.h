#pragma once

#include "engine/model/group_manager.h"
#include "engine/model/held_file.h"

/// The groups document, and the file it came from or was last saved to. A stream is a document in memory.
///
/// Failures throw platform::Error with a text for the user (model::CantWriteFileError when a file could not be written)
/// and leave the groups, the held file and the files on disk as they were.
class SelectorsFile {
public:
    /// Holds and loads the file; an empty path gives an empty document without one.
    explicit SelectorsFile(const QString &path = {});

    /// Holds another file without reading it, read-only if need be. False for an empty path.
    bool tryOpenFile(const QString &path, bool create);

    bool isOpen() const { return m_file.has_value(); }
    bool canWrite() const { return m_file && m_file->isWritable(); }
    bool isReadOnly() const { return m_file && !m_file->isWritable(); }
    QString getFilePath() const { return m_file ? m_file->path() : QString(); }

    // Each group is computed as it is loaded. With `append` a name that is taken gets a suffix; without, the first
    // selector of a name wins. Where there is no file or document to read, nothing happens.
    void load() { load(*this, false); }
    /// Reads the other document's file, not its groups; it may be this document.
    void load(const SelectorsFile &other, bool append);
    void load(const QByteArray &stream, bool append);
    void load(const xml::Element *document, bool append);
    /// Adds the selectors of one `Selectors` element to the groups.
    void readSelectors(const xml::Element &node, bool append);

    /// False when no file is held or it is read-only.
    bool save();
    /// Moves the document to that file. False for an empty path, and for a file that is write-protected or held by
    /// someone else.
    bool saveAs(const QString &path);
    /// Into the other document's file, which must be writable.
    void save(SelectorsFile &other) const;
    void save(QByteArray &stream) const;
    void save(xml::Element &document) const;

    /// The root element with its version.
    static xml::Element createDocumentToSave();
    static void writeInfo(xml::Element &root);
    static void writeCreatedIn(xml::Element &info);
    void writeSelectors(xml::Element &root) const;

    model::GroupManager groups;
    bool changed = false; ///< kept by the owner

private:
    using Selectors = std::vector<std::unique_ptr<predicate::Selector>>;

    static void collectSelectors(const xml::Element &node, Selectors &selectors);
    static Selectors selectorsOf(const xml::Element &root);
    void addGroups(Selectors selectors, bool append);
    void loadSelectors(Selectors selectors, bool append);
    QByteArray toStream() const;

    std::optional<model::HeldFile> m_file;
};
