#include "ShownProbe.h"

#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <sys/resource.h>

ShownProbe::ShownProbe(QWidget& window) : window_(window)
{
    window_.installEventFilter(this);
}

bool ShownProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Paint && !shown_) {
        shown_ = true;
        // After this paint has reached the screen.
        QTimer::singleShot(0, &window_, [this] {
            // With the CPU time spent so far (all threads), which the machine's load does not skew.
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            const double cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                                 double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
            std::printf("shown cpu %.1f ms\n", cpuMs);
            std::fflush(stdout);
            if (auto* dialog = qobject_cast<QDialog*>(&window_))
                dialog->reject();
            else
                window_.close();
        });
    }
    return QObject::eventFilter(watched, event);
}
