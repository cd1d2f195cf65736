#include "AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

AfterFirstPaint::AfterFirstPaint(QWidget& window, std::function<void()> work)
    : window_(window), work_(std::move(work))
{
    window_.installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Paint && !posted_) {
        posted_ = true;
        // The timer belongs to this object: should it go first, the work is dropped.
        QTimer::singleShot(0, this, [this] { work_(); });
    }
    return QObject::eventFilter(watched, event);
}
