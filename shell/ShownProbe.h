#pragma once

#include <QObject>

class QWidget;

// For timing the start-up from outside: when the watched window has painted for the first
// time, writes "shown cpu N ms" (the CPU time spent so far) on standard output and closes it. The program is run with
// --exit-when-shown and ends there.
class ShownProbe : public QObject {
public:
    explicit ShownProbe(QWidget& window);

    static bool requested(const QStringList& arguments);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool shown_ = false;
};
