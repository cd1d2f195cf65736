#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs a piece of work once a window has been drawn for the first time: a zero-time timer is
// posted from the window's first paint, so the work runs from the event loop once that paint
// is done, and the window is on screen before the work begins.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> work);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<void()> work_;
    bool posted_ = false;
};
