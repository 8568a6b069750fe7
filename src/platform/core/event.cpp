/*
 * Keeps the one reporter and hands it exceptions, and defers functions to the event loop.
 */
#include "platform/core/event.h"

namespace platform {
namespace {

ExceptionReporter installedReporter = nullptr;

} // namespace

void setExceptionReporter(ExceptionReporter reporter)
{
    installedReporter = reporter;
}

void reportCurrentException() noexcept
{
    try {
        // Goes to the handlers below, which log it; what the reporter itself throws ends there
        // too.
        if (!installedReporter)
            throw;
        installedReporter(std::current_exception());
    } catch (const std::exception &error) {
        qWarning("Unhandled exception: %s", error.what());
    } catch (...) {
        qWarning("Unhandled exception of unknown type");
    }
}

void post(QObject *receiver, std::function<void()> function)
{
    // Guarded inside the lambda, as it runs after post() has returned.
    QMetaObject::invokeMethod(
        receiver, [function = std::move(function)] { guarded(function); }, Qt::QueuedConnection);
}

} // namespace platform
