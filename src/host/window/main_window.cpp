// The window's parts and its look. Its file commands are in main_window_files.cpp.
#include "host/window/main_window.h"

#include "host/window/button_actions.h"
#include "host/window/object_tree.h"
#include "host/window/property_list.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace host {
namespace {

// The menu owns the action, so the commands of a context menu go when that menu does.
QAction *addCommand(QMenu *menu, const char *name, const QString &text, std::function<void()> run)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(name);
    platform::connectGuarded(action, &QAction::triggered, action, std::move(run));
    return action;
}

QPalette paletteOf(Theme theme)
{
    // guiColor() has red in the lowest byte: the blue theme's Window, 0xD3E4FA in the table,
    // arrives as 0xFAE4D3, and its low byte D3 is the red.
    const auto color = [theme](GuiColor index) {
        const std::uint32_t bgr = guiColor(theme, index);
        return QColor::fromRgb(bgr & 0xFF, bgr >> 8 & 0xFF, bgr >> 16 & 0xFF);
    };
    // Qt derives the remaining colours, the text's among them, from these two. The highlight below
    // is the same in each theme.
    QPalette palette(color(GuiColor::Window), color(GuiColor::Window));
    palette.setColor(QPalette::Base, color(GuiColor::GridBackground));
    palette.setColor(QPalette::Highlight, QColor(0x1F, 0x66, 0xB8));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

} // namespace

// The order matters: m_workspace is declared before m_tree and so exists when the tree takes it,
// the commands go on the toolbar before the plug-in's buttons, and setTheme() needs the theme
// actions that createCommands() makes.
MainWindow::MainWindow()
    : m_tree(new ObjectTree(m_workspace, this))
{
    setObjectName("hostWindow");
    auto *properties = new PropertyList(this);
    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_tree);
    splitter->addWidget(properties);
    splitter->setSizes({620, 340});
    setCentralWidget(splitter);
    resize(980, 680);

    QToolBar *toolBar = addToolBar("Commands");
    toolBar->setMovable(false);
    // Otherwise the main window's own popup menu would offer to hide the toolbar.
    toolBar->toggleViewAction()->setVisible(false);
    toolBar->setIconSize({32, 32});
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    createCommands(toolBar);
    m_buttonActions = std::make_unique<ButtonActions>(m_workspace, toolBar);

    m_tree->OnCurrentChange = [this, properties](ObjectId id) { properties->showObject(m_workspace.host.model, id); };
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the position in its viewport's coordinates, hence the mapping through
    // the viewport. The temporary pointer keeps the menu alive until exec() returns.
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](QPoint position) {
        platform::guarded([&] { createContextMenu()->exec(m_tree->viewport()->mapToGlobal(position)); });
    });
    // Both events touch the title: one its modified mark, the other possibly the project's name.
    m_workspace.host.project.OnModifiedChange = m_workspace.OnSave = [this] { updateTitle(); };
    // Not a message, which the status tips of the menus would wipe.
    auto *objectCount = new QLabel(this);
    statusBar()->addWidget(objectCount);
    // The tree is reloaded first, since its indexes are tied to the old model. The title follows
    // because it may show the loaded file's name.
    m_workspace.OnModelChange = [this, objectCount] {
        m_tree->reload();
        objectCount->setText(QString("%1 objects").arg(m_workspace.host.model.objects().size()));
        updateTitle();
    };
    setTheme(m_workspace.host.theme);
    updateTitle();
}

// Child widgets are normally deleted by the base class, after this class's members are gone. The
// button actions are still there while the plug-in unloads, and are destroyed before the
// workspace, whose handler they clear.
MainWindow::~MainWindow()
{
    // The children would outlive the workspace that they show.
    m_workspace.unloadPlugin();
    delete centralWidget();
}

void MainWindow::createCommands(QToolBar *toolBar)
{
    QMenu *file = menuBar()->addMenu("&File");
    // The menu and the toolbar share one action, so its icon, shortcut and state are the same in
    // both.
    const auto onToolBar = [&](QAction *action, QStyle::StandardPixmap icon, const QKeySequence &shortcut) {
        action->setIcon(style()->standardIcon(icon));
        action->setShortcut(shortcut);
        toolBar->addAction(action);
    };
    // A cancelled dialog gives an empty path and nothing happens. open() reports its own failures,
    // while adding needs attempt() around it.
    const auto openModel = [this] {
        if (const QString path = askForModel("Open"); !path.isEmpty())
            open(path);
    };
    const auto addModel = [this] {
        if (const QString path = askForModel("Add model"); !path.isEmpty())
            attempt([&] { m_workspace.add(path); });
    };
    onToolBar(addCommand(file, "actionOpen", "&Open...", openModel), QStyle::SP_DialogOpenButton, QKeySequence::Open);
    onToolBar(addCommand(file, "actionAddModel", "&Add model...", addModel), QStyle::SP_FileDialogNewFolder, {});
    onToolBar(addCommand(file, "actionSaveProject", "&Save project", [this] { save(false); }),
              QStyle::SP_DialogSaveButton, QKeySequence::Save);
    addCommand(file, "actionSaveProjectAs", "Save project as...", [this] { save(true); });
    file->addSeparator();
    // close() passes through closeEvent(), so quitting also asks about unsaved changes.
    addCommand(file, "actionQuit", "&Quit", [this] { close(); })->setShortcut(Qt::CTRL | Qt::Key_Q);
    toolBar->addSeparator();

    QMenu *themes = menuBar()->addMenu("&Theme");
    auto *group = new QActionGroup(this);
    for (const auto &[theme, name, text] : {std::tuple{Theme::White, "actionThemeWhite", "&White"},
                                            {Theme::Blue, "actionThemeBlue", "&Blue"},
                                            {Theme::Dark, "actionThemeDark", "&Dark grey"}}) {
        // The lambda keeps its own copy of the theme, as the loop's variable is gone by the time
        // the action runs.
        QAction *action = addCommand(themes, name, text, [this, chosen = theme] { setTheme(chosen); });
        action->setCheckable(true);
        // The group is exclusive, so checking one theme unchecks the previous one.
        m_themeActions[theme] = group->addAction(action);
    }
}

void MainWindow::setTheme(Theme theme)
{
    // setChecked() does not emit triggered, so this does not call setTheme() again. A theme
    // without an action makes at() throw before anything has changed.
    m_themeActions.at(theme)->setChecked(true);
    setPalette(paletteOf(theme));
    m_workspace.setTheme(theme);
}

// The menu is built anew for each request, so the enabled states and the plug-in's entries fit the
// moment. The caller owns it and decides whether to show it.
std::unique_ptr<QMenu> MainWindow::createContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName("contextMenu");
    View &view = m_workspace.host.view;
    const auto addVisibility = [&](const char *name, const QString &text, ObjectId id, bool visible) {
        // The command runs after this function has returned, so the id and the flag are copied;
        // the view belongs to the workspace and outlives the menu.
        addCommand(menu.get(), name, text, [&view, id, visible] {
            view.setVisible(id, visible);
            view.redraw();
        })->setEnabled(id == allObjectsId || view.selectedCount() > 0);
    };
    addVisibility("actionShow", "Show", selectedObjectsId, true);
    addVisibility("actionHide", "Hide", selectedObjectsId, false);
    addVisibility("actionShowAll", "Show all", allObjectsId, true);
    m_buttonActions->fillContextMenu(menu.get());
    return menu;
}

void MainWindow::updateTitle()
{
    // The project's path wins over the loaded file's. With only "house.ifc" loaded the title
    // starts with that name, and Qt shows the placeholder as an asterisk while the window is
    // marked modified.
    const QString &project = m_workspace.projectPath();
    const QString name = QFileInfo(project.isEmpty() ? m_workspace.host.project.loadedPath : project).fileName();
    setWindowTitle((name.isEmpty() ? "Untitled" : name) + "[*] - Pentrova host");
    setWindowModified(m_workspace.isModified());
}

} // namespace host
