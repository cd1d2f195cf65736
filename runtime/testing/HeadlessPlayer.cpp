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
    static int argc = 1;
    static char name[] = "zorvik-headless";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

HeadlessPlayer::HeadlessPlayer(MovieSettings settings)
{
    ensureGuiApplication();
    player_ = std::make_unique<Player>(std::move(settings));
}

void HeadlessPlayer::advanceFrames(int frames)
{
    // To each tick's exact due time, so that rounding never skips one.
    for (int i = 0; i < frames; ++i) {
        Scheduler& s = player_->scheduler();
        const double due = s.nextFrameTime();
        if (!std::isfinite(due))
            return;
        s.advanceTo(due);
    }
}

namespace {
DisplayObject* walk(const Container* from, std::string_view path)
{
    DisplayObject* current = nullptr;
    while (from) {
        const size_t dot = path.find('.');
        const std::string_view name = path.substr(0, dot);
        current = from->getChildByName(name);
        if (!current || dot == std::string_view::npos)
            return current;
        path.remove_prefix(dot + 1);
        from = dynamic_cast<const Container*>(current);
    }
    return nullptr;
}
}  // namespace

DisplayObject* HeadlessPlayer::find(std::string_view path) const
{
    if (DisplayObject* found = walk(player_->root(), path))
        return found;
    return walk(&player_->stage(), path);
}

}  // namespace rt
