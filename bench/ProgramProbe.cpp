/*
 * Launches a private Xvfb server and runs programs on it as child processes, with xdotool calls
 * giving the input. The constructor settles the display number, and environment() passes it to
 * each child started later. startGame() must succeed before points can be mapped or clicked,
 * because it fills origin_ and playerSize_ from the window's geometry. The CPU and memory figures
 * come from /proc by process id, so they need the game still running.
 */
#include "ProgramProbe.h"

#include "Stage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QThread>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr int kPlayerMargin = 3;  // the game window keeps this much round its player
constexpr QSizeF kStage(650, 500);

}  // namespace

ProgramProbe::ProgramProbe(QSize screen)
{
    // Apart from the displays the smoke tests start their search from (240 and up).
    for (int n = 140; n < 200; ++n) {
        // Either file marks the number as taken: a server that is still starting can have its lock
        // but no socket yet.
        if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            continue;
        display_ = QStringLiteral(":%1").arg(n);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.setStandardOutputFile(QProcess::nullDevice());
        server_.start(QStringLiteral("Xvfb"), {display_, QStringLiteral("-screen"), QStringLiteral("0"),
                                               QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server_.waitForStarted(5000))
            throw std::runtime_error("Xvfb cannot be started (package xvfb)");
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
        // Waits up to 100 × 50 ms = 5 s for the socket, since a started process is not yet a
        // server that clients can reach; an early exit ends the wait.
        for (int i = 0; i < 100 && server_.state() == QProcess::Running && !QFile::exists(socket); ++i)
            pause(50);
        if (server_.state() == QProcess::Running && QFile::exists(socket))
            return;
        server_.kill();
        server_.waitForFinished(2000);  // another server took the display first: try the next
    }
    throw std::runtime_error("no free X display for Xvfb");
}

ProgramProbe::~ProgramProbe()
{
    stop();
    // Asked to terminate, the server can remove its socket and lock; a killed one leaves them
    // behind, and the constructor would later skip that number.
    server_.terminate();
    if (!server_.waitForFinished(3000)) {
        server_.kill();
        server_.waitForFinished(2000);
    }
}

QProcessEnvironment ProgramProbe::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

// Blocks until the tool ends. A timeout or a tool that cannot start gives an empty string, the
// same as no output, so callers test only for emptiness.
QString ProgramProbe::run(const QStringList& arguments, int timeoutMs) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished(2000);
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

std::optional<ProgramProbe::StartUp> ProgramProbe::startUp(const QString& program)
{
    QProcess p;
    p.setProcessEnvironment(environment());
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    p.start(program, {});
    QByteArray out;
    std::optional<StartUp> shown;
    while (clock.elapsed() < 20000 && p.state() != QProcess::NotRunning) {
        if (p.waitForReadyRead(100)) {
            // Output is gathered because a line can arrive in pieces: "shown cpu 18" with no
            // newline yet waits for the rest instead of being read as 18.
            out += p.readAllStandardOutput();
            // "shown cpu N ms"
            if (const qsizetype at = out.indexOf("shown cpu "); at >= 0 && out.indexOf('\n', at) > at) {
                const double wall = double(clock.nsecsElapsed()) / 1e6;
                shown = StartUp{wall, out.mid(at + 10).split(' ').value(0).toDouble()};
                break;
            }
        }
    }
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(2000);
    }
    return shown;
}

bool ProgramProbe::startGame(const QString& program, const QString& gameTitle)
{
    stop();
    game_.setProcessEnvironment(environment());
    game_.setStandardOutputFile(QProcess::nullDevice());
    game_.setStandardErrorFile(QProcess::nullDevice());
    game_.start(program, {});
    if (!game_.waitForStarted(5000))
        return false;
    const QString intro = run({"search", "--sync", "--onlyvisible", "--name", QStringLiteral("Интро$")}).section('\n', 0, 0);
    if (intro.isEmpty())
        return false;
    // The focus must have arrived before the key is sent, or Return could miss the intro; one
    // chained call keeps that order.
    run({"windowfocus", "--sync", intro, "key", "Return"});
    // The title is matched as a regular expression, hence the escaping and the anchors; the first
    // id is kept if several windows match.
    window_ = run({"search", "--sync", "--onlyvisible", "--name", "^" + QRegularExpression::escape(gameTitle) + "$"})
                  .section('\n', 0, 0);
    if (window_.isEmpty())
        return false;
    // "WINDOW=…", "X=…", "Y=…", "WIDTH=…", "HEIGHT=…", one a line.
    const QStringList lines = run({"getwindowgeometry", "--shell", window_}).split('\n');
    QMap<QString, int> g;
    for (const QString& line : lines)
        g[line.section('=', 0, 0)] = line.section('=', 1).toInt();
    // A window at X=100 that is 1316 wide gives a player starting at 103 and 1310 wide.
    origin_ = QPointF(g["X"] + kPlayerMargin, g["Y"] + kPlayerMargin);
    playerSize_ = QSize(g["WIDTH"] - 2 * kPlayerMargin, g["HEIGHT"] - 2 * kPlayerMargin);
    // A missing line reads as 0, so a failed query gives sides of 0 - 6 = -6, which is not a valid
    // size.
    return playerSize_.isValid();
}

QPointF ProgramProbe::toScreen(QPointF stagePoint) const
{
    return origin_ + rt::Stage::viewTransform(rt::ScaleMode::ShowAll, kStage, QSizeF(playerSize_)).map(stagePoint);
}

void ProgramProbe::moveTo(QPointF stagePoint)
{
    const QPoint p = toScreen(stagePoint).toPoint();
    run({"mousemove", QString::number(p.x()), QString::number(p.y())});
}

void ProgramProbe::clickAt(QPointF stagePoint)
{
    const QPoint p = toScreen(stagePoint).toPoint();
    run({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"});
}

double ProgramProbe::cpuMs() const
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(game_.processId()));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // Fields after the command's closing parenthesis: state is field 3, utime 14, stime 15.
    const QByteArray line = stat.readAll();
    // The command name may itself hold spaces or parentheses, so counting starts after the last
    // one. Index 0 is then field 3, which puts utime at 11 and stime at 12.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    const double ticks = fields[11].toDouble() + fields[12].toDouble();
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

double ProgramProbe::peakRssMb() const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(game_.processId()));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The kernel gives this high-water mark in kB, so 153600 becomes 150.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

void ProgramProbe::stop()
{
    // Lets startGame() and the destructor call this whether or not a game was ever started.
    if (game_.state() == QProcess::NotRunning)
        return;
    game_.terminate();
    if (!game_.waitForFinished(3000)) {
        game_.kill();
        game_.waitForFinished(2000);
    }
}

void ProgramProbe::pause(int ms)
{
    QThread::msleep(ulong(ms));
}
