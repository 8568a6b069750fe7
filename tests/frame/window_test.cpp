/*
 * Follows a dialog through its life: whom it floats over, where it is placed, how it closes, how
 * its texts are translated and what becomes of it when the plugin unloads. The geometry tests put
 * an entry into the fixture's config with store(), let a form named "form" pick it up when it is
 * shown, destroy the form and read the entry back with stored(). The object name is the link
 * between form and entry. The translation tests fill the host's texts first, build a form with
 * many kinds of control and then call localize() once.
 */
#include "foundation/settings/qv_windows_config.h"
#include "foundation/text/localization.h"
#include "frame/vcl_qv/dialog.h"
#include "platform/gui/actions.h"
#include "platform/gui/ribbon/bar_manager.h"
#include "platform/gui/ribbon/page_control.h"
#include "platform/gui/ribbon/popup_menu.h"
#include "platform/gui/ribbon/ribbon.h"
#include "platform/gui/ribbon/tab_control.h"
#include "platform/gui/widgets.h"
#include "support/files.h"
#include "support/gui/dialogs.h"
#include "support/gui/input.h"
#include "support/plugin.h"
#include "support/test.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {

using testing::ElementsAre;

class Window : public testing::Test {
protected:
    // The pointer is shared by the dialogs, so each test points it at a config of its own and sees
    // no entries from another test.
    Window() { vcl_qv::Dialog::windowsConfig = &config; }

    // The object name must equal the Id that store() writes and stored() looks for. The size of
    // 300 by 200 differs from the stored 420 by 310, so a form that ignored its entry would be
    // noticed.
    std::unique_ptr<vcl_qv::Dialog> makeForm()
    {
        auto form = std::make_unique<vcl_qv::Dialog>(&plugin, nullptr);
        form->setObjectName("form");
        form->resize(300, 200);
        return form;
    }

    // Replaces whatever was stored with a single entry for "form" and returns it, so that a test
    // can set further fields such as the window state.
    QV_window_config &store(const QRect &bounds)
    {
        config.clear();
        QV_window_config &item = *config.add();
        item.Id = "form";
        bounds.getRect(&item.Left, &item.Top, &item.Width, &item.Height);
        return item;
    }

    // Needs an entry for "form", since the result of the lookup is dereferenced; call store()
    // before it.
    QRect stored() const
    {
        const QV_window_config &item = *config.find_item("form");
        return {item.Left, item.Top, item.Width, item.Height};
    }

    QV_windows_config config;
    test::LoadedPlugin plugin;
};

TEST_F(Window, FloatsOverItsOwner)
{
    const auto form = makeForm();
    const vcl_qv::Dialog owned(&plugin, form.get());
    // Without an owner the form still gets a parent, the plugin's main window. The 0 passed
    // further down gives no parent at all, so the two arguments are not interchangeable.
    EXPECT_EQ(form->parentWidget(), &plugin.mainWindow);
    EXPECT_EQ(owned.parentWidget(), form.get());
    EXPECT_TRUE(owned.isWindow());
    EXPECT_EQ(vcl_qv::Dialog(&plugin, 0).parentWidget(), nullptr);
}

TEST_F(Window, GeometryDoesNotCreepFromRunToRun)
{
    const QRect bounds(50, 60, 420, 310);
    store(bounds);
    // The entry is written once before the loop, so each run starts from what the last one saved.
    // An error of a few pixels, such as saving the inner area but restoring the frame, would show
    // in the next run. Run 1 closes the form before destroying it, the others destroy it while it
    // is visible.
    for (int run = 0; run < 3; ++run) {
        auto form = makeForm();
        test::showActive(*form);
        test::settle();
        EXPECT_EQ(form->frameGeometry(), bounds);
        if (run == 1)
            form->close();
        form.reset();
        EXPECT_EQ(stored(), bounds);
    }
    // Saving here would overwrite the entry with the form's initial 300 by 200.
    makeForm().reset();
    EXPECT_EQ(stored(), bounds) << "a form that was never shown";
}

TEST_F(Window, MaximisedFormKeepsItsRestoredBounds)
{
    const QRect bounds(50, 60, 420, 310);
    store(bounds).WindowState = QV_window_config::wsMaximized;
    auto form = makeForm();
    test::showActive(*form);
    EXPECT_TRUE(form->isMaximized());
    // Destroyed while still maximised: the entry must keep the bounds of the normal state, with
    // the maximised state recorded beside them.
    form.reset();
    EXPECT_EQ(stored(), bounds);
    EXPECT_EQ(config.find_item("form")->WindowState, QV_window_config::wsMaximized);
}

TEST_F(Window, ComesBackOnTheScreen)
{
    store({90000, -90000, 420, 310});
    const auto form = makeForm();
    test::showActive(*form);
    // What is left of the frame inside its screen; taking the smaller side demands 100 pixels in
    // both directions.
    const QRect seen = form->frameGeometry() & form->screen()->geometry();
    EXPECT_GE(std::min(seen.width(), seen.height()), 100);
}

TEST_F(Window, IsPlacedWithinTheHostsView)
{
    // The rectangle is left, top, right, bottom. Its centre is (200, 250) after rounding down, so
    // a form of 300 by 200 goes to (50, 150). The top positions lie 20 below the edge, at 70, and
    // TopLeft also 20 in from the left, at 120.
    plugin.host.view.screenRect = [] { return viewer::ViewRect{100, 50, 301, 451}; };
    const auto form = makeForm();
    using enum vcl::Dialog::Position;
    for (const auto &[position, place] :
         {std::pair{Center, QPoint(50, 150)}, {TopCenter, QPoint(50, 70)}, {TopLeft, QPoint(120, 70)}}) {
        form->setPosition(position);
        EXPECT_EQ(form->pos(), place);
    }
}

TEST_F(Window, EveryWayOfClosingAsksTheOwnerOnce)
{
    using Action = vcl::Frame::CloseAction;
    const auto form = makeForm();
    std::vector<int> results;
    Action answer = Action::None;
    // The handler captures answer by reference, so changing the variable later changes what the
    // form is told without setting a new handler.
    form->OnClose = [&](vcl::Frame *sender, Action &action) {
        results.push_back(sender->ModalResult());
        action = answer;
    };
    test::showActive(*form);
    test::pressKey(Qt::Key_Escape); // no cancel button yet
    // Asked with mrOk, and then by close() with mrCancel. The answer None keeps the form open both
    // times.
    form->accept();
    form->close();
    EXPECT_TRUE(form->isVisible());

    answer = Action::Hide;
    // Gives Escape a cancel button to act on; the same key did nothing above and left no result.
    form->setModalResultOf(*new QPushButton(form.get()), mrCancel);
    test::pressKey(Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    // Must be set up before ShowModal(), which does not return until the dialog is closed.
    test::onNextDialog([&](QWidget &) { form->accept(); });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_THAT(results, ElementsAre(mrOk, mrCancel, mrCancel, mrOk));
}

TEST_F(Window, HiddenControlCannotBecomeActive)
{
    const auto form = makeForm();
    auto *shown = new QLineEdit(form.get());
    auto *panel = new QWidget(form.get());
    auto *hidden = new QLineEdit(panel);
    // The edit field is not hidden itself, only its parent is, and that already bars it from
    // becoming active.
    panel->hide();
    test::showActive(*form);
    form->setActiveControl(shown);
    form->setActiveControl(hidden);
    EXPECT_EQ(form->getActiveControl(), shown);
    form->setActiveControl(nullptr);
    EXPECT_EQ(form->getActiveControl(), nullptr);
}

TEST_F(Window, LocalisesEachTextOnce)
{
    // Translating twice would give "twice"; an unknown key is its own text.
    for (const char *key : {"key", "key.hint", "hint"})
        plugin.host.texts.set(key, QString("once ") + key);
    // A lookup that lost letters outside a narrow character set would turn the label "Ω" into "?"
    // and find "twice".
    for (const char *text : {"once key", "once key.hint", "once hint", "?"})
        plugin.host.texts.set(text, "twice");
    // A class derived from the tab control is left alone, as its tab's unchanged "key" shows
    // below.
    struct OwnTabs : gui::TabControl {
        using TabControl::TabControl;
    };

    const auto form = makeForm();
    form->setWindowTitle("key");
    auto *manager = new gui::BarManager(form.get());
    // The leading dot appends the hint to the caption's key, which gives "key.hint". The command
    // appears on the bar as "buttonA".
    QAction &command = gui::addAction(*form, {"actionA", "key", ".hint"});
    QAction &sameHint = gui::addAction(*form, {"actionB", "key", "key"});
    gui::BarItem &still = manager->addItem("static", gui::BarItem::Kind::Static, "key");
    still.setHint("hint");
    auto *ribbon = new gui::Ribbon(*manager);
    ribbon->setApplicationText("key");
    gui::RibbonTab &tab = ribbon->addTab("tab", "key");
    gui::RibbonGroup &group = tab.addGroup("bar", "key", {"buttonA", "static"});
    gui::PopupMenu &popup = manager->addMenu("popup", {"-key", "buttonA"});
    gui::ScreenTip *tip = (new gui::ScreenTipRepository(form.get()))->add("key", "hint");

    auto *pages = new gui::PageControl(form.get());
    auto *page = new QWidget;
    pages->addTab(page, "key");
    auto *label = new QLabel("key", page);
    gui::setHint(label, "hint");
    auto *greek = new QLabel("Ω", page);
    auto *combo = new QComboBox(page);
    combo->setEditable(true);
    combo->addItem("key");
    auto *mirror = new QToolButton(form.get());
    // The button has no text of its own but shows the action's, so it must read "once key" and not
    // be translated again.
    mirror->setDefaultAction(&gui::addAction(*page, {"actionC", "key", "hint"}));
    QAction *menuItem = (new QMenu(page))->addAction("key");
    auto *tabs = new gui::TabControl(page);
    auto *ownTabs = new OwnTabs(page);
    tabs->tabs().addTab("key");
    ownTabs->tabs().addTab("key");
    // Belongs to the form but lies in another window, where localize() does not go.
    auto *otherWindow = new QLabel("key", new QDialog(form.get()));

    form->localize();
    EXPECT_THAT(
        (QStringList{form->windowTitle(), sameHint.toolTip(), still.caption(), tab.caption(), ribbon->applicationText(),
                     group.caption(), popup.links().at(0).item()->caption(),
                     group.findChild<QToolButton *>("static")->text(), tip->header.text, pages->tabText(0),
                     label->text(), combo->currentText(), mirror->text(), menuItem->text(), tabs->tabs().tabText(0)}),
        testing::Each("once key"));
    EXPECT_THAT((QStringList{still.hint(), tip->description.text, label->toolTip(), mirror->toolTip()}),
                testing::Each("once hint"));
    // The bar item that shows the command looks its caption up once more, and its hint, which is the command's own.
    EXPECT_EQ(command.text(), "twice");
    EXPECT_EQ(group.findChild<QToolButton *>("buttonA")->text(), "twice");
    EXPECT_EQ(command.toolTip(), "twice");
    EXPECT_THAT((QStringList{greek->text(), ownTabs->tabs().tabText(0), otherWindow->text()}),
                ElementsAre("Ω", "key", "key"));
}

TEST_F(Window, ListsAndTipsLookUpEmptyTextsAndBarItemsTheirCommands)
{
    plugin.host.texts.set("", "empty key");
    plugin.host.texts.set("key", "once key");
    // Declared before the form, so the command that it owns outlives the bar item showing it.
    QObject elsewhere;
    auto *command = new QAction("key", &elsewhere);

    const auto form = makeForm();
    auto *manager = new gui::BarManager(form.get());
    // The bar item is the only way from the form to this command, and localize() translates the
    // command through it.
    manager->addItem("buttonShown").setAction(command);
    gui::BarItem &blank = manager->addItem("buttonBlank");
    auto *ribbon = new gui::Ribbon(*manager);
    gui::RibbonTab &tab = ribbon->addTab("tab", "key");
    gui::RibbonGroup &group = tab.addGroup("bar", "", {"buttonShown", "buttonBlank"});
    auto *tips = new gui::ScreenTipRepository(form.get());
    // Only the header is given, so description and footer are looked up as empty texts.
    gui::ScreenTip *tip = tips->add("key");
    auto *label = new QLabel(form.get());

    form->localize();
    EXPECT_EQ(command->text(), "once key") << "a command that the form does not own";
    EXPECT_THAT((QStringList{form->windowTitle(), tab.context(), group.caption(), tip->description.text,
                             tip->footer.text, tips->standardFooter.text}),
                testing::Each("empty key"));
    EXPECT_THAT((QStringList{blank.caption(), blank.hint(), label->text(), label->toolTip()}), testing::Each(""));
}

TEST_F(Window, UnloadDestroysRegisteredWindowsOnceAndEndsTheTexts)
{
    plugin.host.texts.set("common.close", "Shut");
    EXPECT_EQ(GetLocalizationText(TXT_COMMON_CLOSE), "Shut");

    // A QPointer turns null when its object is destroyed, so the check after the unload can see
    // whether the plugin deleted the forms.
    const QPointer first = makeForm().release();
    // Both registered and a child of another registered window, so destroying the parent already
    // destroys it; the unload must not delete it again.
    const QPointer owned = new vcl_qv::Dialog(&plugin, first);
    const auto dropped = makeForm();
    plugin.registerWindow(makeForm().get()); // destroyed while registered
    // Registers one window twice and ends with a null pointer, and neither may upset the unload.
    for (vcl::Window *window : {first.data(), first.data(), owned.data(), dropped.get(), {}})
        plugin.registerWindow(window);
    // Still owned by its unique_ptr, so it has to be taken off the list before the unload destroys
    // what is registered.
    plugin.unregisterWindow(dropped.get());

    plugin.on_plugin_unload();
    EXPECT_FALSE(first || owned);
    EXPECT_EQ(GetLocalizationText(TXT_COMMON_CLOSE), "");
    // A form that outlives the unload must still bear a call that goes through the plugin's look.
    dropped->updateLook();
}

TEST_F(Window, PluginPrefersTheUsersFileAndConfirmsOnlyYes)
{
    EXPECT_EQ(plugin.getUserOrDefaultFile(u"a.txt"), plugin.get_file(u"a.txt"));
    test::writeFile(plugin.get_user_data_file(u"a.txt"), "");
    EXPECT_EQ(plugin.getUserOrDefaultFile(u"a.txt"), plugin.get_user_data_file(u"a.txt"));
    EXPECT_EQ(plugin.getUserOrDefaultFile(nullptr), "");

    // The answer is arranged before the question, because the message box blocks until it is
    // closed. The same holds for cancelDialog() below, where cancelling counts as no.
    const auto box = test::answerBox(QMessageBox::Yes);
    EXPECT_TRUE(plugin.confirm_message("text.Question"));
    EXPECT_EQ(box->caption + ": " + box->text, "Pentrova: Question");
    test::cancelDialog();
    EXPECT_FALSE(plugin.confirm_message("text.Question"));
}

} // namespace
