#pragma once

#include <QObject>

class QWidget;

// For timing the start-up from outside: when the watched window has painted for the first
// time, writes "shown cpu N ms" (the CPU time spent so far) on standard output and closes it.
// Only the start-up probe programs use it; the shipped programs never do.
class ShownProbe : public QObject {
public:
    explicit ShownProbe(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool shown_ = false;
};
