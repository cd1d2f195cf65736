#pragma once

#include "Player.h"

#include <QImage>
#include <QSize>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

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

}  // namespace rt
