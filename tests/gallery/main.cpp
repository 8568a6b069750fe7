// Shows the controls, a page for each kind, or writes a picture of every page.
#include "gallery/gallery.h"

#include "platform/gui/image_list.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStyle>
#include <QTabWidget>

// The map is created on the first call. Pages register from static objects in several files, whose
// order of construction is not fixed, so a plain global map might not exist yet when the first of
// them arrives.
std::map<std::string, gallery::Builder> &gallery::pages()
{
    static std::map<std::string, Builder> registered;
    return registered;
}

gui::ImageList *gallery::sampleImages(QObject &owner, int size)
{
    auto *images = new gui::ImageList({size, size}, &owner);
    // Pages refer to these icons by position: 0 folder, 1 right arrow, 2 down arrow, 3 apply. A
    // change of order changes their pictures.
    for (const auto icon :
         {QStyle::SP_DirIcon, QStyle::SP_ArrowRight, QStyle::SP_ArrowDown, QStyle::SP_DialogApplyButton})
        images->add(QApplication::style()->standardIcon(icon));
    return images;
}

namespace {

constexpr QSize pageSize(720, 480);

bool writePicture(const gallery::Builder &build, const QString &path)
{
    QWidget page;
    // Comes before build, so that a page can choose another size, as the plan pages do.
    page.resize(pageSize);
    build(page);
    page.show();
    // Lets pending layout and paint events run, so that the grab shows the page in its final
    // state.
    QApplication::processEvents();
    if (page.grab().save(path))
        return true;
    qWarning("Cannot write %s", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    const QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"png", "Write a picture of each page into <folder> and quit.", "folder"});
    parser.addPositionalArgument("page", "The pages to show; all by default.", "[page...]");
    parser.process(application);

    const QStringList wanted = parser.positionalArguments();
    // With no names given, all pages stay. An unknown name goes unnoticed as long as another one
    // matches.
    std::erase_if(gallery::pages(), [&](const auto &page) {
        return !wanted.isEmpty() && !wanted.contains(QString::fromStdString(page.first));
    });
    if (gallery::pages().empty()) {
        qWarning("There is no such page");
        return 1;
    }

    if (parser.isSet("png")) {
        const QDir folder(parser.value("png"));
        // Creates the folder itself, with any parents it lacks.
        folder.mkpath(".");
        for (const auto &[name, build] : gallery::pages()) {
            // The first picture that cannot be written ends the run with exit code 1.
            if (!writePicture(build, folder.filePath(QString::fromStdString(name + ".png"))))
                return 1;
        }
        return 0;
    }

    QTabWidget tabs;
    // The map is sorted, so the tabs come in order of name.
    for (const auto &[name, build] : gallery::pages()) {
        auto *page = new QWidget;
        tabs.addTab(page, QString::fromStdString(name));
        build(*page);
    }
    tabs.resize(pageSize);
    tabs.show();
    return QApplication::exec();
}
