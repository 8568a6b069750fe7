#pragma once

#include "engine/predicate/enums.h"
#include "platform/core/event.h"

#include <QPointer>

#include <algorithm>
#include <list>
#include <memory>
#include <vector>

/// Keeps the open editor windows, at most one for each stored group, and the working copies that they edit.
/// The owner commits or drops a copy in onCloseWindow.
template <class Group, class Window>
class MultiEditManager {
public:
    using CloseAction = typename Window::CloseAction;

    struct WindowInfo {
        const Group *storedGroup = nullptr; ///< null for a new group
        std::unique_ptr<Group> workingCopy; ///< the owner moves it out to commit it
        int index = -1;                     ///< where a new group is to be inserted; -1 appends
    };

    MultiEditManager() = default;
    Q_DISABLE_COPY_MOVE(MultiEditManager)

    /// Closes and destroys the windows. The owner is on its way out too, so it hears nothing of that.
    ~MultiEditManager()
    {
        onCloseWindow = nullptr;
        closeAll();
        for (const QPointer<Window> &window : m_closed)
            delete window.data();
    }

    platform::Event<Window *, WindowInfo *> onShowWindow;
    /// Setting the action to None keeps the window open.
    platform::Event<Window *, WindowInfo *, CloseAction &> onCloseWindow;
    /// Raised for each open window by modelLoaded() and selectionChanged().
    platform::Event<Window *> onModelLoad;
    platform::Event<Window *> onSelectionChange;

    void beginNew(int index) { open({nullptr, std::make_unique<Group>(predicate::Mode::Custom, QString()), index}); }

    /// The group must outlive its window: see closeAll().
    void beginEdit(const Group *group)
    {
        if (windowOf(group))
            activateWindow(group);
        else if (group)
            open({group, std::make_unique<Group>(*group), -1});
    }

    void activateWindow(const Group *group) const
    {
        if (Window *window = windowOf(group)) {
            window->showNormal();
            window->raise();
            window->activateWindow();
        }
    }

    /// Null when the group is not being edited.
    Window *windowOf(const Group *group) const
    {
        const auto found =
            std::ranges::find(m_editors, group, [](const Editor &editor) { return editor.info.storedGroup; });
        return group && found != m_editors.end() ? found->window : nullptr;
    }

    /// In the order in which they were opened.
    std::vector<Window *> windows() const
    {
        std::vector<Window *> open;
        for (const Editor &editor : m_editors)
            open.push_back(editor.window);
        return open;
    }

    void modelLoaded() const { notifyAll(onModelLoad); }
    void selectionChanged() const { notifyAll(onSelectionChange); }

    /// As by Cancel, but whether or not the owner agrees.
    void closeAll()
    {
        while (!m_editors.empty()) {
            Window *window = m_editors.front().window;
            window->reject();
            unregisterWindow(window);
        }
    }

private:
    /// The window's own handlers, whose places the manager has taken.
    struct WindowEvents {
        decltype(Window::OnShow) onShow;
        decltype(Window::OnClose) onClose;
    };

    struct Editor {
        Window *window;
        WindowInfo info;
        WindowEvents events;
    };

    auto find(const Window *window) { return std::ranges::find(m_editors, window, &Editor::window); }

    void open(WindowInfo info)
    {
        auto *window = new Window(info.workingCopy.get());
        m_editors.push_back({window, std::move(info), {window->OnShow, window->OnClose}});
        window->OnShow = [this, window](auto *) { windowShow(window); };
        window->OnClose = [this, window](auto *, CloseAction &action) { windowClose(window, action); };
        // The host's window owns ours in Qt, and takes it along if it goes first.
        QObject::connect(window, &QObject::destroyed, &m_receiver, [this, window] {
            std::erase_if(m_editors, [window](const Editor &editor) { return editor.window == window; });
        });
        window->show();
    }

    void windowShow(Window *window)
    {
        Editor &editor = *find(window);
        platform::fire(editor.events.onShow, window);
        platform::fire(onShowWindow, window, &editor.info);
    }

    void windowClose(Window *window, CloseAction &action)
    {
        Editor &editor = *find(window);
        platform::fire(editor.events.onClose, window, action);
        platform::fire(onCloseWindow, window, &editor.info, action);
        if (action != CloseAction::None)
            unregisterWindow(window);
    }

    void unregisterWindow(Window *window)
    {
        const auto editor = find(window);
        if (editor == m_editors.end())
            return;
        window->OnShow = nullptr;
        window->OnClose = nullptr;
        window->releaseGroup();
        m_editors.erase(editor);

        // This runs inside the window's own close.
        window->deleteLater();
        std::erase(m_closed, nullptr);
        m_closed.emplace_back(window);
    }

    void notifyAll(const platform::Event<Window *> &event) const
    {
        for (Window *window : windows())
            platform::fire(event, window);
    }

    std::list<Editor> m_editors;
    /// Their deletion is queued, and must not be left to an event loop that runs after the module is gone.
    std::vector<QPointer<Window>> m_closed;
    QObject m_receiver;
};
