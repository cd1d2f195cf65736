// Pictures of a program's game, rendered headless from its embedded container:
//   levelshot CONTAINER start|level WIDTHxHEIGHT OUTPUT.png
// "start": the start page as the game window first shows it (what the smoke test compares the
// real window with). "level": the first level in play — some numbers found, the lens over one
// still hidden (the README's screenshot).
#include "EmbeddedEpisode.h"

#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdio>
#include <exception>

namespace {

constexpr int kFoundBeforeShot = 7;

void playIntoLevel(zorvik::EmbeddedEpisode& g)
{
    g.press("start_btn");
    g.press("ply_btn");
    if (g.options().later() && !g.waitUntil([&] { return g.game().timeStart; }, 10000))
        throw std::runtime_error("the level did not go live");
    for (int n = 1; n <= kFoundBeforeShot; ++n)
        g.hitNumber(n);
    // Let the found animations finish and the clock run a little, then rest the lens on a
    // number still to be found, the way a player's eye stops on one.
    g.frames(60);
    g.numberAt(kFoundBeforeShot + 5);
    g.frames(12);
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    static const QRegularExpression sizeForm(QStringLiteral("^(\\d+)x(\\d+)$"));
    const auto size = args.size() == 5 ? sizeForm.match(args[3]) : QRegularExpressionMatch();
    if (args.size() != 5 || (args[2] != "start" && args[2] != "level") || !size.hasMatch()) {
        std::fprintf(stderr, "usage: levelshot CONTAINER start|level WIDTHxHEIGHT OUTPUT.png\n");
        return 2;
    }
    try {
        zorvik::ServiceAddresses nowhere;  // the pictures need no outside service
        zorvik::EmbeddedEpisode g(zorvik::EmbeddedEpisode::readFile(args[1]), nowhere);
        g.frames(1);
        if (g.page() != "startpage")
            throw std::runtime_error("the movie did not reach its start page");
        if (args[2] == "level")
            playIntoLevel(g);
        else
            g.frames(24);
        const QImage shot = g.render(QSize(size.captured(1).toInt(), size.captured(2).toInt()));
        if (!shot.save(args[4], "PNG"))
            throw std::runtime_error("cannot write " + args[4].toStdString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "levelshot: %s\n", e.what());
        return 1;
    }
    return 0;
}
