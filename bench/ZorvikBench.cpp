// Measures the game against its performance budget on the real episode movies and the real
// programs, one line per figure: name, median, 99th percentile or peak, budget, whether it
// holds, and the machine's load beside it (other work on the machine skews every figure).
//
//   zorvik-bench [--quick] [--frames N] [--runs N] [--episodes 2,4,5] [--no-programs]
//                [--program-episode N] [--idle-seconds N] [--screen WxH] [--png DIR]
//
// Frames are timed as the machine spends them: the wall time or the CPU time of all the
// process's threads, whichever is larger; the other figures use the CPU time of the
// measuring thread where they allow it. The program
// figures (start-up, memory, CPU use while still) run the episode programs in an X server of
// their own (Xvfb) and drive them with xdotool.

#include "BenchGame.h"
#include "CpuClock.h"
#include "Figure.h"
#include "ProgramProbe.h"

#include "GameLoader.h"
#include "HeapReserve.h"
#include "MovieClip.h"
#include "Sprite.h"
#include "Renderer.h"
#include "widget/PlayerWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

struct Options {
    int frames = 570;      // frames drawn per episode and size: a number found every 30
    int freshFrames = 570;  // of those, the last ones also drawn whole by a renderer that keeps nothing
    int runs = 7;          // repeats of the short figures
    int hitTests = 400;    // presses hit-tested per episode
    int idleSeconds = 10;  // the still game page
    int hitsPlayed = 20;   // numbers the program finds in its level
    int paceSeconds = 60;  // the game page shown in a player window, its frame ticks timed
    std::vector<int> episodes{2, 4, 5, 6, 7, 8, 9};
    int programEpisode = 5;
    QSize screen{1920, 1080};  // the X screen the programs run on; their window is sized from it
    bool programs = true;
    QString pngDir;
};

constexpr QSize kPlayerSize(1310, 1011);
constexpr QSize kLargeSize(2560, 1440);
constexpr int kHitEvery = 30;
constexpr int kHitTestRepeats = 10;  // hit-tests timed together, per press  // frames between two numbers found while the lens moves

// The lens's fixed path over the picture, well inside the band where it shows.
QPointF pathPoint(int k)
{
    return {325 + 250 * std::sin(2 * M_PI * k / 97.0), 245 + 160 * std::sin(2 * M_PI * k / 61.0 + 0.5)};
}

void print(const Figure& f)
{
    std::printf("%s\n", f.line().c_str());
    std::fflush(stdout);
}

std::string episodeName(int episode)
{
    return "ep" + std::to_string(episode);
}

// A frame's cost as the player's machine spends it: the wall time it took or the CPU time of
// all the process's threads (the toolkit's workers included), whichever is larger.
class FrameClock {
public:
    FrameClock() : wall_(std::chrono::steady_clock::now()), cpu_(processCpuMs()) {}
    double ms() const
    {
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall_).count();
        return std::max(wall, processCpuMs() - cpu_);
    }

private:
    std::chrono::steady_clock::time_point wall_;
    double cpu_;
};

double renderMs(BenchGame& game, QImage& image)
{
    const FrameClock clock;
    {
        QPainter painter(&image);
        game.player().render(painter, image.size());
    }
    return clock.ms();
}

// A whole frame by a renderer of its own: nothing kept from earlier frames.
double freshRenderMs(BenchGame& game, QImage& image)
{
    const FrameClock clock;
    {
        QPainter painter(&image);
        rt::Renderer().render(painter, game.player().stage(), image.size());
    }
    return clock.ms();
}

// What the window does each frame: nothing when nothing changed, else the changed area
// drawn over what the window shows.
double repaintMs(BenchGame& game, QImage& shown)
{
    const FrameClock clock;
    if (game.player().frameChanged()) {
        const QRegion area = game.player().damage(shown.size());
        if (qEnvironmentVariableIsSet("DEBUG_DAMAGE")) {
            std::fprintf(stderr, "damage %d rects:", int(area.rectCount()));
            for (const QRect& r : area) std::fprintf(stderr, " %d,%d %dx%d", r.x(), r.y(), r.width(), r.height());
            std::fprintf(stderr, "\n");
        }
        QPainter painter(&shown);
        game.player().render(painter, shown.size(), 1.0, area);
    }
    return clock.ms();
}

// Whether a number's found animation plays: the number found last, in either copy, or
// anything of the lens.
bool foundAnimationPlays(BenchGame& game, int lastFound)
{
    if (lastFound <= 0)
        return false;
    const std::string name = "hit" + std::to_string(lastFound);
    for (const auto& copy : {game.game().bg_mc, game.game().bgObj}) {
        if (auto* number = copy ? copy->child<rt::MovieClip>(name) : nullptr; number && number->isPlaying())
            return true;
    }
    if (auto* lens = dynamic_cast<rt::MovieClip*>(game.find("lens"))) {
        for (const auto& child : lens->children()) {
            if (auto* clip = dynamic_cast<rt::MovieClip*>(child.get()); clip && clip->isPlaying())
                return true;
        }
    }
    return false;
}

// Pixels that differ by more than a step of one channel.
int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb u = pa[x], v = pb[x];
            if (std::abs(qRed(u) - qRed(v)) > 1 || std::abs(qGreen(u) - qGreen(v)) > 1 ||
                std::abs(qBlue(u) - qBlue(v)) > 1)
                ++count;
        }
    }
    return count;
}

// Frames of the game page with the lens moving along its path and, every kHitEvery frames,
// a number found through it, so that a found animation plays much of the time. `start` is
// called once the level is live, `draw` once per frame, told whether a found animation
// plays; `check` fails when a press missed its number.
template <typename Start, typename Draw>
void playPath(BenchMovie& movie, const Options& o, Figure& check, Start start, Draw draw)
{
    BenchGame game(movie);
    // As a program does once its movie is built, while its intro window is up.
    rt::HeapReserve(zorvik::GameSession::kHeapReserveBytes).wait();
    game.toGamePage();
    game.waitForLiveLevel();
    std::vector<QPointF> numbers;
    for (int n = 1; n < 20; ++n)  // the twentieth would end the level
        numbers.push_back(game.numberAt(n));
    start(game);
    const int before = game.game().hitcount;
    size_t next = 0;
    int lastFound = 0;
    for (int k = 0; k < o.frames; ++k) {
        const bool hit = k % kHitEvery == 0 && next < numbers.size();
        const QPointF p = hit ? numbers[next++] : pathPoint(k);
        game.player().mouseMove(p);
        game.frames(1);
        if (hit) {
            game.pressAt(p);
            lastFound = int(next);
        }
        draw(game, k, foundAnimationPlays(game, lastFound));
    }
    if (game.game().hitcount - before != int(next))
        check.fail("only " + std::to_string(game.game().hitcount - before) + " of " + std::to_string(next) +
                   " presses found their number");
}

// Each frame is repainted as the window does it (the changed area) and drawn whole as after
// an exposure; then, in a second play of the same path, whole by a renderer that keeps
// nothing. The second play is apart so that its resampling of every picture, each frame,
// does not push the kept renderer's pixels out of the processor's caches between the kept
// renderer's frames, which a game never does. At the end the repainted and the whole
// pictures must agree, and the kept and the fresh renderer's.
struct FrameFigures {
    Figure repaint, animated, still, whole, fresh;
};

void frameFigures(BenchMovie& movie, QSize size, const Options& o, FrameFigures& f)
{
    QImage shown(size, QImage::Format_ARGB32_Premultiplied);
    QImage whole(size, QImage::Format_ARGB32_Premultiplied);
    QImage fresh(size, QImage::Format_ARGB32_Premultiplied);
    playPath(
        movie, o, f.repaint, [&](BenchGame& game) { renderMs(game, shown); },  // the first frame counts as set-up
        [&](BenchGame& game, int k, bool animated) {
            const double ms = repaintMs(game, shown);
            f.repaint.add(ms);
            (animated ? f.animated : f.still).add(ms);
            f.whole.add(renderMs(game, whole));
            if (!o.pngDir.isEmpty() && k == kHitEvery / 2 + kHitEvery * 2)
                shown.save(QStringLiteral("%1/frame-ep%2-%3x%4.png").arg(o.pngDir).arg(movie.episode())
                               .arg(size.width()).arg(size.height()));
        });
    playPath(
        movie, o, f.fresh, [](BenchGame&) {},
        [&](BenchGame& game, int k, bool) {
            if (k >= o.frames - o.freshFrames)  // the last frame always: it is compared below
                f.fresh.add(freshRenderMs(game, fresh));
        });
    if (const int wrong = differingPixels(shown, whole); wrong > 0)
        f.repaint.fail(std::to_string(wrong) + " pixels of the repainted frame differ from the whole frame");
    if (const int wrong = differingPixels(fresh, whole); wrong > 0)
        f.fresh.fail(std::to_string(wrong) + " pixels differ from the whole frame of the kept renderer");
}

// From the press that leaves the about page until the game page's first frame is drawn.
void setUpFigure(BenchMovie& movie, const Options& o, Figure& figure)
{
    for (int run = 0; run < o.runs; ++run) {
        BenchGame game(movie);
        game.toStartPage();
        game.toAboutPage();
        QImage image(kPlayerSize, QImage::Format_ARGB32_Premultiplied);
        const FrameClock clock;  // the first frame resamples the scene's pictures on the toolkit's threads
        game.enterGamePage();
        game.frames(1);
        {
            QPainter painter(&image);
            game.player().render(painter, image.size());
        }
        figure.add(clock.ms());
        if (!game.game().bgObj)
            figure.fail("the game page has no scene");
    }
}

// Level 1 from the press that enters it, twenty numbers found through the lens, the
// level-complete sequence, until level 2's game page is set up; nothing drawn.
void levelFigure(BenchMovie& movie, const Options& o, Figure& figure)
{
    for (int run = 0; run < o.runs; ++run) {
        BenchGame game(movie);
        game.toStartPage();
        game.toAboutPage();
        const double t0 = threadCpuMs();
        game.enterGamePage();
        game.waitForLiveLevel();
        for (int n = 1; n <= 20; ++n)
            game.pressAt(game.numberAt(n));
        const double limit = game.player().scheduler().now() + 30000;
        while (game.game().level < 2 && game.player().scheduler().now() < limit)
            game.frames(1);
        const double spent = threadCpuMs() - t0;
        if (game.game().level != 2 || game.game().currentFrameLabel() != "gamepage") {
            figure.fail("the level did not complete");
            return;
        }
        figure.add(spent);
    }
}

// The hit-test a press makes through the lens: at numbers and along the lens's path.
void hitTestFigure(BenchMovie& movie, const Options& o, Figure& figure)
{
    BenchGame game(movie);
    game.toGamePage();
    game.waitForLiveLevel();
    std::vector<QPointF> numbers;
    for (int n = 1; n <= 20; ++n)
        numbers.push_back(game.numberAt(n));
    int found = 0;
    for (int k = 0; k < o.hitTests; ++k) {
        const QPointF p = k % 2 == 0 ? numbers[size_t(k / 2) % numbers.size()] : pathPoint(k);
        game.player().mouseMove(p);
        game.frames(1);
        // One hit-test takes a few microseconds, about what reading the clock costs, and a
        // tick of the machine's timer landing in it adds tens: each press is timed over a
        // few repeats of the same test, so the figure is the test's own cost at that point.
        const double t0 = threadCpuMs();
        rt::InteractiveObject* target = nullptr;
        for (int r = 0; r < kHitTestRepeats; ++r)
            target = game.player().targetAt(p);
        figure.add((threadCpuMs() - t0) * 1000.0 / kHitTestRepeats);
        found += (k % 2 == 0 && target) ? 1 : 0;
    }
    if (found < (o.hitTests + 1) / 2)
        figure.fail("a press on a number found nothing");
}

// Where the program's buttons and numbers are on its stage: the same movie, played here.
struct ProgramPoints {
    QPointF start, play;
    std::vector<QPointF> numbers;
    QPointF still;
};

ProgramPoints pointsOf(BenchMovie& movie)
{
    ProgramPoints pts;
    BenchGame game(movie);
    game.toStartPage();
    pts.start = game.find("start_btn")->getBounds(nullptr).center();
    game.toAboutPage();
    pts.play = game.find("ply_btn")->getBounds(nullptr).center();
    game.enterGamePage();
    game.waitForLiveLevel();
    for (int n = 1; n <= 20; ++n)
        pts.numbers.push_back(game.numberAt(n));
    pts.still = pathPoint(0);
    return pts;
}

// The window's pace: the game page shown in a player window for some seconds of real time,
// and the time between every two frame ticks on the clock. At a steady 24 a second none is
// skipped while the longest stays under a frame and a half.
void framePaceFigure(BenchMovie& movie, int seconds, Figure& figure, Figure& skipped)
{
    BenchGame game(movie);
    game.toGamePage();
    game.waitForLiveLevel();
    rt::PlayerWidget widget(game.player());
    widget.resize(kPlayerSize);
    QElapsedTimer clock;
    std::vector<double> ticks;
    // The frame tick reaches a listener off the list as well.
    auto ticker = std::make_shared<rt::Sprite>();
    ticker->addEventListener(rt::Event::ENTER_FRAME, rt::ListenerKey::token(&ticks),
                             [&](rt::Event&) { ticks.push_back(double(clock.nsecsElapsed()) / 1e6); });
    clock.start();
    widget.show();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    int late = 0;
    for (size_t i = 1; i < ticks.size(); ++i) {
        figure.add(ticks[i] - ticks[i - 1]);
        late += ticks[i] - ticks[i - 1] > 1000.0 / 24 * 1.5;
    }
    skipped.add(late);
    if (ticks.size() < 2)
        figure.fail("no frame ticked");
}

void programFigures(BenchMovie& movie, const QString& program, const QString& startupProbe, const Options& o,
                    const std::function<void(const Figure&)>& report)
{
    Figure startUp("start-up to intro window (wall)", "ms", {{Figure::Stat::Median, 250}});
    Figure startUpCpu("start-up to intro window (CPU)", "ms", {{Figure::Stat::Median, 250}});
    const std::string on = " (" + std::to_string(o.screen.width()) + "x" + std::to_string(o.screen.height()) + ")";
    Figure memory("peak RSS playing a level" + on, "MB", {{Figure::Stat::Peak, 150}});
    Figure idle("CPU still game page " + std::to_string(o.idleSeconds) + " s", "%", {{Figure::Stat::Mean, 5}});
    try {
        ProgramProbe probe(o.screen);
        for (int run = 0; run < o.runs; ++run) {
            if (std::optional<ProgramProbe::StartUp> s = probe.startUp(startupProbe)) {
                startUp.add(s->wallMs);
                startUpCpu.add(s->cpuMs);
            } else {
                startUp.fail("the intro window did not show");
                startUpCpu.fail("the intro window did not show");
            }
        }
        report(startUp);
        report(startUpCpu);

        const ProgramPoints pts = pointsOf(movie);
        if (!probe.startGame(program, movie.title()))
            throw std::runtime_error("the game window did not show");
        ProgramProbe::pause(1500);
        probe.clickAt(pts.start);
        ProgramProbe::pause(700);
        probe.clickAt(pts.play);
        // The level's opening (the instruction message of the later engine) has passed.
        probe.moveTo(pts.still);
        ProgramProbe::pause(movie.options().later() ? 8500 : 1500);
        double last = probe.cpuMs();
        for (int s = 0; s < o.idleSeconds; ++s) {
            ProgramProbe::pause(1000);
            const double now = probe.cpuMs();
            idle.add((now - last) / 10.0);  // ms of CPU in 1000 ms, as a percentage
            last = now;
        }
        report(idle);

        for (int n = 0; n < o.hitsPlayed && n < int(pts.numbers.size()); ++n) {
            // The lens follows the pointer at the next frame; the press comes after it.
            probe.moveTo(pts.numbers[size_t(n)]);
            ProgramProbe::pause(120);
            probe.clickAt(pts.numbers[size_t(n)]);
            ProgramProbe::pause(80);
        }
        if (o.hitsPlayed >= 20)
            ProgramProbe::pause(5000);  // the level-complete sequence and the next level's set-up
        memory.add(probe.peakRssMb());
        report(memory);
        probe.stop();
    } catch (const std::exception& e) {
        for (Figure* f : {&startUp, &startUpCpu, &idle, &memory}) {
            if (f->empty()) {
                f->fail(e.what());
                report(*f);
            }
        }
    }
}

std::vector<int> parseEpisodes(const QString& list)
{
    std::vector<int> out;
    for (const QString& part : list.split(',', Qt::SkipEmptyParts))
        out.push_back(part.toInt());
    return out;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Options o;
    const QStringList args = QApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString value = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == "--quick") {
            o.frames = 40;
            o.freshFrames = 10;
            o.runs = 1;
            o.hitTests = 20;
            o.idleSeconds = 2;
            o.hitsPlayed = 3;
            o.paceSeconds = 4;
            o.episodes = {5};
        } else if (a == "--frames") {
            o.frames = value.toInt(), ++i;
        } else if (a == "--runs") {
            o.runs = value.toInt(), ++i;
        } else if (a == "--episodes") {
            o.episodes = parseEpisodes(value), ++i;
        } else if (a == "--program-episode") {
            o.programEpisode = value.toInt(), ++i;
        } else if (a == "--pace-seconds") {
            o.paceSeconds = value.toInt(), ++i;
        } else if (a == "--idle-seconds") {
            o.idleSeconds = value.toInt(), ++i;
        } else if (a == "--screen") {
            const QStringList wh = value.split('x');
            o.screen = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
            if (o.screen.width() < 320 || o.screen.height() < 200) {
                std::fprintf(stderr, "zorvik-bench: --screen wants WxH, at least 320x200\n");
                return 2;
            }
            ++i;
        } else if (a == "--no-programs") {
            o.programs = false;
        } else if (a == "--png") {
            o.pngDir = value, ++i;
            QDir().mkpath(o.pngDir);
        } else {
            std::fprintf(stderr, "usage: zorvik-bench [--quick] [--frames N] [--runs N] [--episodes 2,4,…] "
                                 "[--no-programs] [--program-episode N] [--idle-seconds N] [--pace-seconds N] [--screen WxH] "
                                 "[--png DIR]\n");
            return 2;
        }
    }

    // "N=movie file" pairs and the programs' folder, as the build placed them.
    std::map<int, QString> moviePaths;
    for (const QString& pair : QStringLiteral(ZORVIK_BENCH_MOVIES).split(',', Qt::SkipEmptyParts))
        moviePaths[pair.section('=', 0, 0).toInt()] = pair.section('=', 1);
    const QString programDir = QStringLiteral(ZORVIK_BENCH_PROGRAM_DIR);

    std::map<int, std::unique_ptr<BenchMovie>> movies;
    auto movieOf = [&](int episode) -> BenchMovie& {
        auto& slot = movies[episode];
        if (!slot) {
            if (!moviePaths.count(episode))
                throw std::runtime_error("no episode " + std::to_string(episode));
            slot = std::make_unique<BenchMovie>(moviePaths[episode]);
        }
        return *slot;
    };

    bool measured = true;
    auto report = [&](const Figure& f) {
        print(f);
        measured = measured && !f.empty() && f.line().find("not measured") == std::string::npos;
    };
    try {
        std::printf("zorvik-bench: episodes");
        for (int e : o.episodes)
            std::printf(" %d", e);
        std::printf(", %d frames per episode and size, %d runs; load %.2f\n", o.frames, o.runs, Figure::load());

        using S = Figure::Stat;
        for (QSize size : {kPlayerSize, kLargeSize}) {
            const bool player = size == kPlayerSize;
            const std::vector<Figure::Limit> budget = player ? std::vector<Figure::Limit>{{S::Median, 2}, {S::P99, 4}}
                                                             : std::vector<Figure::Limit>{{S::P99, 6}};
            // Where the renderer aims: at or ahead of a careful browser port of the page.
            const std::vector<Figure::Limit> aim = player ? std::vector<Figure::Limit>{{S::Median, 0.3}, {S::P99, 1}}
                                                          : std::vector<Figure::Limit>{{S::P99, 2}};
            const std::vector<Figure::Limit> wholeAim =
                player ? std::vector<Figure::Limit>{{S::Median, 0.6}} : std::vector<Figure::Limit>{};
            for (int e : o.episodes) {
                const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height()) + " " +
                                       episodeName(e);
                FrameFigures f{Figure("frame " + at, "ms", budget),
                               Figure("frame, found animation " + at, "ms", aim),
                               Figure("frame, no animation " + at, "ms", aim),
                               Figure("whole frame " + at, "ms", wholeAim),  // after an exposure or a resize
                               Figure("whole frame, nothing kept " + at, "ms", {})};
                frameFigures(movieOf(e), size, o, f);
                for (const Figure* figure : {&f.repaint, &f.animated, &f.still, &f.whole, &f.fresh})
                    report(*figure);
            }
        }
        for (int e : o.episodes) {
            Figure f("level set-up " + episodeName(e), "ms", {{S::Median, 30}});
            setUpFigure(movieOf(e), o, f);
            report(f);
        }
        for (int e : o.episodes) {
            Figure f("whole level CPU " + episodeName(e), "ms", {{S::Median, 50}});
            levelFigure(movieOf(e), o, f);
            report(f);
        }
        Figure hits("hit-test press through lens", "us", {{S::P99, 20}});
        for (int e : o.episodes)
            hitTestFigure(movieOf(e), o, hits);
        report(hits);
        {
            Figure pace("time between frames, window " + std::to_string(o.paceSeconds) + " s", "ms",
                        {{S::Peak, 1000.0 / 24 * 1.5}});
            // A gap over a frame and a half is a tick the window missed (or a stall of the
            // whole machine: the load beside it tells).
            Figure skipped("gaps over 1.5 frames, window " + std::to_string(o.paceSeconds) + " s", "",
                           {{S::Peak, 0}});
            framePaceFigure(movieOf(o.programEpisode), o.paceSeconds, pace, skipped);
            report(pace);
            report(skipped);
        }

        if (o.programs) {
            const QString program = programDir + QStringLiteral("/Zorvik_%1").arg(o.programEpisode);
            const QString startupProbe = program + QStringLiteral("_startup");
            programFigures(movieOf(o.programEpisode), program, startupProbe, o, report);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zorvik-bench: %s\n", e.what());
        return 1;
    }
    return measured ? 0 : 1;
}
