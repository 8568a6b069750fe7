#pragma once

#include <QObject>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <random>

class QFileDialog;
class QMessageBox;

namespace test {

/// A user who works whatever windows are open at random, knowing none of them. While it lives it also carries on in
/// every dialog or menu that waits for an answer, so a call that opens one returns when chance has closed it.
class Walker {
public:
    /// Without steps left, it closes each dialog at once. Files are opened and saved in scratchPath().
    Walker(const QWidget &hostWindow, unsigned seed, int steps);

    /// One command, click or key in one of the windows; false when none is open.
    bool step();
    /// Counts a step that the caller takes itself. PENTROVA_WALK_TRACE=1 prints them all.
    void count(const QString &description);
    int stepsLeft() const { return m_stepsLeft; }

    /// Runs the function, answering its questions with yes and its file dialogs with the path.
    void agreeTo(const std::function<void()> &function, const QString &path = {});

    /// From 0 to below the limit.
    int below(qsizetype limit) { return static_cast<int>(m_random() % limit); }
    bool oneIn(int times) { return below(times) == 0; }
    auto pick(const auto &choices) { return choices[below(std::ssize(choices))]; }

    /// How often each text came up in an error box, and how many steps went to each window.
    std::map<QString, int> errors;
    std::map<QString, int> visits;

private:
    void carryOn();
    void answer(QMessageBox &box);
    void answer(QFileDialog &dialog);
    void workMenu(QWidget &popup);
    void work(QWidget &window);

    void triggerAction(QWidget &window);
    void useGrid(QWidget &window);
    void useWidget(const QList<QWidget *> &widgets);
    void useMouse(QWidget &widget, QRect area);
    void pressSomeKey(QWidget &window);
    void typeSomeText(QWidget &window);
    QPoint pointIn(QRect area);

    const QWidget &m_hostWindow;
    std::mt19937 m_random;
    int m_stepsLeft;
    std::optional<QString> m_agreedPath;
    QObject m_connection;
};

} // namespace test
