/*
 * Lets a signal end Qt's event loop normally: the handler only writes to an eventfd, and a socket
 * notifier on it calls `exit` from the loop.
 */
#include "platform/desktop/QuitSignals.h"

#include <QCoreApplication>

#include <sys/eventfd.h>
#include <unistd.h>

#include <csignal>

namespace Platform::Desktop {
namespace {

constinit std::atomic<int> wakeUp = -1;

void HandleWith(void (*handler)(int))
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, handler);
}

} // namespace

QuitSignals::QuitSignals() : notifier_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), QSocketNotifier::Read)
{
    wakeUp = static_cast<int>(notifier_.socket());
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] {
        notifier_.setEnabled(false);
        QCoreApplication::exit();
    });
    HandleWith([](int) { eventfd_write(wakeUp, 1); });
}

QuitSignals::~QuitSignals()
{
    // The default handling returns before the descriptor closes, so that no later signal writes to
    // a closed one.
    HandleWith(SIG_DFL);
    notifier_.setEnabled(false);
    close(wakeUp.exchange(-1));
}

} // namespace Platform::Desktop
