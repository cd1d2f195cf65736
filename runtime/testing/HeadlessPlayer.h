#pragma once

#include "Player.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Container;
class DisplayObject;

// Makes sure a QGuiApplication exists (fonts and painting need one); tests and
// tools call it before building text. Uses whatever platform is set (offscreen
// in the test suite).
void ensureGuiApplication();

// The movie player on a manual clock, for tests and tools: the same Player, moved
// by advance(), with input in stage coordinates.
class HeadlessPlayer {
public:
    explicit HeadlessPlayer(MovieSettings settings = {});

    Player& player() { return *player_; }
    Stage& stage() { return player_->stage(); }
    Scheduler& scheduler() { return player_->scheduler(); }

    void load(std::shared_ptr<Library> library, const Player::RootFactory& makeRoot)
    {
        player_->load(std::move(library), makeRoot);
    }
    void load(std::shared_ptr<Library> library, const std::string& rootSymbol)
    {
        player_->load(std::move(library), rootSymbol);
    }

    void advance(double ms) { player_->advance(ms); }
    // Whole frame ticks (1000 / frame rate each).
    void advanceFrames(int frames);

    void mouseMove(double x, double y) { player_->mouseMove(QPointF(x, y)); }
    void mouseDown(double x, double y) { player_->mouseDown(QPointF(x, y)); }
    void mouseUp(double x, double y) { player_->mouseUp(QPointF(x, y)); }
    void click(double x, double y)
    {
        mouseDown(x, y);
        mouseUp(x, y);
    }
    void click(QPointF p) { click(p.x(), p.y()); }
    // A click in the middle of the object at `path` (see find()); false when there is none.
    bool press(std::string_view path);
    void keyDown(int code, Qt::KeyboardModifiers mods = Qt::NoModifier) { player_->keyDown(code, 0, mods); }
    void keyUp(int code, Qt::KeyboardModifiers mods = Qt::NoModifier) { player_->keyUp(code, 0, mods); }
    // Text typed at the keyboard, to the focus.
    void type(const QString& text) { player_->textInput(text); }
    void mouseLeave() { player_->mouseLeave(); }

    // An object by its dotted path of instance names from the root clip
    // ("gPage.score_txt"); names not found under the root are looked up on the stage.
    DisplayObject* find(std::string_view path) const;
    template <class T>
    T* findAs(std::string_view path) const
    {
        return dynamic_cast<T*>(find(path));
    }

    // The frame as the player would show it on a device area of this size.
    QImage render(QSize deviceSize) { return player_->renderImage(deviceSize); }

private:
    std::unique_ptr<Player> player_;
};

// The object at a dotted path of instance names below `from`, or null.
DisplayObject* findBelow(const Container* from, std::string_view path);

// Whether a press at `p` lands on `target` or on something inside it.
bool pressReaches(Player& player, QPointF p, const DisplayObject& target);

// The first of `candidates` where a press reaches `target`, each tried after `pointTo` has
// moved the pointer there (and let what follows the pointer catch up); a `pointTo` that
// answers false ends the search.
std::optional<QPointF> firstPointReaching(Player& player, const DisplayObject& target,
                                          const std::vector<QPointF>& candidates,
                                          const std::function<bool(QPointF)>& pointTo);

}  // namespace rt
