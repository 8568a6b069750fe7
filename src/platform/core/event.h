// How a control tells its owner that something happened, and how exceptions are kept out of Qt and the host.
#pragma once

#include <QObject>

#include <exception>
#include <functional>
#include <utility>

namespace platform {

using ExceptionReporter = void (*)(const std::exception_ptr &error);

/// Installs what tells the user of an exception stopped by guarded(). With none, it is logged as a warning.
void setExceptionReporter(ExceptionReporter reporter);
void reportCurrentException() noexcept;

/// Runs the function and reports an exception instead of passing it on; the result is then 0, false or empty.
/// For everything that Qt or the host calls.
template <class Function>
auto guarded(Function &&function) noexcept -> decltype(function())
{
    try {
        return std::forward<Function>(function)();
    } catch (...) {
        reportCurrentException();
        return decltype(function())();
    }
}

/// Runs the function and answers what it threw, or null: for a caller that must put things in order before it reports.
template <class Function>
[[nodiscard]] std::exception_ptr failureOf(Function &&function) noexcept
{
    try {
        std::forward<Function>(function)();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

/// An event is a public member named On...; by convention the sender is its first argument.
template <class... Arguments>
using Event = std::function<void(Arguments...)>;

/// Calls the event's handler, if there is one, guarded. The handler may replace the event or delete the sender:
/// a caller that goes on afterwards holds a QPointer.
template <class... Parameters, class... Arguments>
void fire(const Event<Parameters...> &event, Arguments &&...arguments) noexcept
{
    if (event)
        guarded([&] { Event<Parameters...>{event}(std::forward<Arguments>(arguments)...); });
}

/// Runs the function, guarded, when control is back in the event loop; never if the receiver is destroyed first.
void post(QObject *receiver, std::function<void()> function);

/// QObject::connect() for a handler that takes no arguments and may throw.
template <class Sender, class Signal>
QMetaObject::Connection connectGuarded(const Sender *sender, Signal signal, const QObject *receiver,
                                       std::function<void()> handler)
{
    return QObject::connect(sender, signal, receiver, [handler = std::move(handler)] { guarded(handler); });
}

} // namespace platform
