/*
 * Splits paths into folder, name and extension and puts them back together, working on text with
 * "/" as the separator. Most edits follow one path: Path_Parts::of cuts the text, one part is
 * changed, and merged adds a missing slash or point. Making a path absolute prepends the process's
 * current folder and hands the result to repaire_path. No function checks whether a file exists.
 */
#include "foundation/files/paths.h"

#include "platform/core/error.h"
#include "platform/core/windows1250.h"

#include <QDir>

namespace {

QString joined(const QString &a, const QString &b)
{
    if (a.contains(QChar::Null) || b.contains(QChar::Null))
        throw platform::Error("Invalid characters in path");
    // An empty first part adds no slash, so joining it with "x" stays the relative "x".
    return is_full_file_name(b) ? b : to_path(a) + b;
}

} // namespace

Path_Parts Path_Parts::of(const QString &path)
{
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    const qsizetype point = path.lastIndexOf(u'.');
    // A point before the name belongs to a folder: "/a.b/c" has the name "c" and no extension.
    // "a.tar.gz" splits into "a.tar" and ".gz", and ".profile" is all extension with an empty
    // name.
    const qsizetype nameEnd = point < nameStart ? path.size() : point;
    return {path.first(nameStart), path.sliced(nameStart, nameEnd - nameStart), path.sliced(nameEnd)};
}

QString Path_Parts::merged() const
{
    // "txt" and ".txt" both give ".txt", and an empty extension adds no point.
    const bool needsPoint = !extension.isEmpty() && !extension.startsWith(u'.');
    return to_path(folder) + name + (needsPoint ? "." : "") + extension;
}

QString extract_from_path(const QString &path, unsigned parts)
{
    const Path_Parts all = Path_Parts::of(path);
    const auto keep = [&](Path_Part part, const QString &text) { return parts & part ? text : QString(); };
    // The pieces carry their own slash and point, so they join without separators: name and
    // extension of "/a/c.txt" give "c.txt".
    return keep(PATH_FOLDER, all.folder) + keep(PATH_NAME, all.name) + keep(PATH_EXTENSION, all.extension);
}

QStringView get_file_name_ptr(QStringView path)
{
    // The view shares the path's characters, so the caller must keep that text alive while using
    // it.
    return path.isEmpty() ? QStringView() : path.sliced(path.lastIndexOf(u'/') + 1);
}

QString extract_file_dir(const QString &path)
{
    return extend_path_to_current(Path_Parts::of(path).folder);
}

bool is_full_file_name(const QString &name)
{
    return name.startsWith(u'/');
}

QString to_path(const QString &path)
{
    return path.isEmpty() || path.endsWith(u'/') ? path : path + u'/';
}

QString normalize_path(const QString &path)
{
    return to_path(path);
}

QString combine_paths(const QString &a, const QString &b)
{
    return to_path(joined(a, b));
}

QString combine_filename(const QString &folder, const QString &name, const QString &extension)
{
    Path_Parts parts = Path_Parts::of(joined(folder, name));
    // An empty extension removes the one in the name: "/a" and "b.txt" give "/a/b".
    parts.extension = extension;
    return parts.merged();
}

QString change_file_and_ext(const QString &path, const char16_t *name, const char16_t *extension)
{
    Path_Parts parts = Path_Parts::of(path);
    // Null and empty differ: an empty text removes the part.
    if (name)
        parts.name = QString::fromUtf16(name);
    if (extension)
        parts.extension = QString::fromUtf16(extension);
    return parts.merged();
}

QString add_dir(const QString &path, const QString &folder)
{
    Path_Parts parts = Path_Parts::of(path);
    // The folder may lack its last slash here, as merged() supplies it: "b" added to "/a/c.txt"
    // gives "/a/b/c.txt".
    parts.folder += folder;
    return parts.merged();
}

QString del_dir(const QString &path, QString *removed)
{
    Path_Parts parts = Path_Parts::of(path);
    // Without its closing slash the folder's last slash stands before the innermost name:
    // "/a/b/c.txt" gives "/a/b", then "b" is removed and "/a/c.txt" remains.
    parts.folder.chop(1);
    const qsizetype innermost = parts.folder.lastIndexOf(u'/') + 1;
    if (removed)
        *removed = parts.folder.sliced(innermost);
    parts.folder.truncate(innermost);
    return parts.merged();
}

QString repaire_path(const QString &path)
{
    const QStringList components = path.split(u'/', Qt::SkipEmptyParts);
    QStringList kept;
    if (is_full_file_name(path))
        kept.emplace_back();
    for (const QString &component : components) {
        // A ".." that could not be resolved is kept, and the next one must not cancel it.
        // "/a/./b/../c" becomes "/a/c".
        if (component == u".." && kept.size() > 1 && kept.back() != u"..")
            kept.removeLast();
        else if (component != u".")
            kept.append(component);
    }
    // These endings name a folder, so the result closes with a slash: "/a/b/.." gives "/a/".
    if (path.endsWith(u'/') || path.endsWith(u"/.") || path.endsWith(u"/.."))
        kept.emplace_back();
    return kept.join(u'/');
}

QString get_current_dir()
{
    return to_path(QDir::currentPath());
}

QString extend_path_to_current(const QString &path)
{
    // From the current folder "/a/b", "../x" becomes "/a/b/../x/" and then "/a/x/". An empty path
    // gives the current folder.
    return is_full_file_name(path) ? to_path(path) : repaire_path(get_current_dir() + to_path(path));
}

QString extend_filename_to_current_path(const QString &path)
{
    return extract_file_dir(path) + get_file_name_ptr(path).toString();
}

// Meant for a bare name, since slashes are replaced too: "a/b" becomes "a_b".
QString strip_invalid_chars(QString text)
{
    for (const QChar invalid : QStringView(u"\n\r\"/:<>?\\|"))
        text.replace(invalid, u'_');
    return text;
}

QString path_ansi_to_wide(const char *text, qsizetype max_count)
{
    return platform::fromWindows1250(text).left(max_count);
}

QString GetFilePath(const std::exception &error)
{
    const QStringList pieces = platform::messageOf(error).split(u'"');
    // A quoted part needs two quotes and so at least three pieces; a lone quote gives two pieces
    // and an empty result.
    return pieces.size() > 2 ? pieces[1] : QString();
}
