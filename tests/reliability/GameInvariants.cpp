/*
 * Takes one look at the running session and returns the broken rules as text, empty when none is
 * broken. The rules are tested one after another and write to the same stream, so a single call
 * can report several. Two helpers count what the page still shows as unfound, one for each
 * engine's layout. Only the lens rule compares with the past: each call leaves a record in lens_
 * for the next.
 */
#include "GameInvariants.h"

#include "SessionRig.h"

#include "Container.h"
#include "MovieClip.h"

#include <array>
#include <sstream>

namespace reliability {

namespace {

int visibleMarkers(const SessionRig& rig)
{
    // The markers stand after a placeholder; a found number's marker is hidden.
    auto* row = dynamic_cast<rt::Container*>(rig.find("pcont_mc"));
    // No count of unfound numbers equals -1, so a missing row is reported even when none are left
    // to find.
    if (!row)
        return -1;
    int shown = 0;
    for (int i = 1; i < row->numChildren(); ++i)
        shown += row->getChildAt(i)->visible() ? 1 : 0;
    return shown;
}

int visiblePageNumbers(const SessionRig& rig)
{
    // The later engine has a fixed row of the twenty numbers on the page instead.
    int shown = 0;
    for (int n = 1; n <= 20; ++n) {
        rt::DisplayObject* number = rig.find("hit" + std::to_string(n));
        shown += number && number->visible() ? 1 : 0;
    }
    return shown;
}

}  // namespace

std::string GameInvariants::check(SessionRig& rig)
{
    game::GameLoader& game = rig.game();
    std::ostringstream broken;

    static const std::array<std::string, 6> pages{"", "startpage", "gamepage", "levelUpPage", "aboutGame", "gameover"};
    const int frame = game.currentFrame();
    // Frames count from 1, so frame 3 is held against pages[2], "gamepage"; the range test stands
    // first to keep the index inside the array.
    if (frame < 1 || frame > 6 || game.currentFrameLabel() != pages[size_t(frame - 1)])
        broken << "the root stands at frame " << frame << " '" << game.currentFrameLabel() << "'; ";

    if (game.gamescore < 0)
        broken << "score " << game.gamescore << "; ";

    const bool paused = rig.paused();
    const int clocks = rig.player().scheduler().intervalCount();
    if (clocks > 1 || (paused && clocks != 0))
        broken << clocks << " clock intervals" << (paused ? " while paused" : "") << "; ";

    const int music = rig.sound().playing(QStringLiteral("bgsnd"));
    if (music > 1 || (paused && music != 0))
        broken << music << " music channels" << (paused ? " while paused" : "") << "; ";

    if (rig.onGamePage()) {
        // The veil and the pause button tell the same state.
        rt::DisplayObject* veil = rig.find("pauseBg");
        // A missing veil breaks the rule in either state, and is reported as hidden.
        if (!veil || veil->visible() != paused)
            broken << "pause veil " << (veil && veil->visible() ? "shown" : "hidden") << " while "
                   << (paused ? "paused" : "running") << "; ";

        // Running with the sound on, the music plays.
        rt::MovieClip* mute = rig.clip("mute_btn");
        if (!paused && mute && mute->currentFrame() == 1 && music != 1)
            broken << music << " music channels while running with the sound on; ";

        const int toFind = int(rig.unfound().size());
        const int shown = rig.options().later() ? visiblePageNumbers(rig) : visibleMarkers(rig);
        if (shown != toFind)
            broken << shown << " markers for " << toFind << " numbers not yet found; ";
    }

    // While paused nothing moves the lens, nor the picture under it.
    rt::DisplayObject* lens = rig.onGamePage() ? rig.find("lens") : nullptr;
    // The record is filled only by a call that found the game paused, so this compares two paused
    // calls in a row that see the same lens and picture.
    if (paused && lens && lens == lens_.lens && game.bgObj.get() == lens_.magnified) {
        if (lens->x() != lens_.x || lens->y() != lens_.y || game.bgObj->x() != lens_.sceneX
            || game.bgObj->y() != lens_.sceneY)
            broken << "the lens moved while paused, from (" << lens_.x << ", " << lens_.y << ") to (" << lens->x()
                   << ", " << lens->y() << "); ";
    }
    // Clearing first drops old positions once the game is seen running: paused at x 100, running,
    // then paused at 200 is no broken rule.
    lens_ = {};
    if (paused && lens && game.bgObj)
        lens_ = LensSeen{lens, game.bgObj.get(), lens->x(), lens->y(), game.bgObj->x(), game.bgObj->y()};

    return broken.str();
}

}  // namespace reliability
