/*
 * Drives a Player on virtual time and finds display objects by path, so that callers can press
 * them. A press goes from find() through the target's bounds to a mouse-down and mouse-up at one
 * stage point. It does no hit test first; pressReaches and firstPointReaching do that for callers
 * who need a point that lands.
 */
#include "HeadlessPlayer.h"

#include "Container.h"
#include "MovieClip.h"

#include <QGuiApplication>
#include <cmath>

namespace rt {

void ensureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    // QGuiApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "headless-player";
    static char* argv[] = {name, nullptr};
    // Destroyed at exit, which also lets the font database release what it holds.
    static QGuiApplication app(argc, argv);
}

HeadlessPlayer::HeadlessPlayer(MovieSettings settings)
{
    ensureGuiApplication();
    // Runs of the harness repeat themselves: Math.random starts from a fixed seed unless
    // the caller names another.
    if (!settings.seed)
        settings.seed = 1;
    player_ = std::make_unique<Player>(std::move(settings));
}

void HeadlessPlayer::advanceFrames(int frames)
{
    // To each tick's exact due time, so that rounding never skips one.
    for (int i = 0; i < frames; ++i) {
        const double due = player_->scheduler().nextFrameTime();
        if (!std::isfinite(due))
            return;
        player_->advanceTo(due);
    }
}

DisplayObject* findBelow(const Container* from, std::string_view path)
{
    DisplayObject* current = nullptr;
    while (from) {
        const size_t dot = path.find('.');
        // For "gPage.score_txt" the first pass looks up gPage; the second finds no dot, so it
        // takes the rest and returns that child, container or not.
        const std::string_view name = path.substr(0, dot);
        current = from->getChildByName(name);
        if (!current || dot == std::string_view::npos)
            return current;
        path.remove_prefix(dot + 1);
        from = dynamic_cast<const Container*>(current);
    }
    // A name before the last dot led to something that holds no children, or `from` was null.
    return nullptr;
}

bool pressReaches(Player& player, QPointF p, const DisplayObject& target)
{
    for (const DisplayObject* o = player.targetAt(p); o; o = o->parent()) {
        if (o == &target)
            return true;
    }
    return false;
}

std::optional<QPointF> firstPointReaching(Player& player, const DisplayObject& target,
                                          const std::vector<QPointF>& candidates,
                                          const std::function<bool(QPointF)>& pointTo)
{
    for (QPointF p : candidates) {
        if (!pointTo(p))
            return std::nullopt;
        if (pressReaches(player, p, target))
            return p;
    }
    return std::nullopt;
}

DisplayObject* HeadlessPlayer::find(std::string_view path) const
{
    // A match under the root hides one of the same path on the stage.
    if (DisplayObject* found = findBelow(player_->root(), path))
        return found;
    return findBelow(&player_->stage(), path);
}

bool HeadlessPlayer::press(std::string_view path)
{
    DisplayObject* target = find(path);
    if (!target)
        return false;
    // True means only that the target was found: its centre may be covered by another object.
    click(target->getBounds(nullptr).center());
    return true;
}

}  // namespace rt
