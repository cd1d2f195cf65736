/*
 * Puts a headless player on a chosen page of an episode and reads back what it shows. Movies and
 * their symbols are loaded on first use into static maps, so an episode already built is reused by
 * later players. A constructed object has played one frame; show() then moves the root to a label,
 * setUpLevel() lays out a level on the game page, and the search helpers walk the display tree.
 */
#include "EpisodePages.h"

#include <FontTable.h>

#include <Library.h>
#include <TextField.h>

#include <QFile>

#include <map>
#include <stdexcept>

namespace {

// Episodes 1 and 3 have no case and throw; a new episode needs one here and an entry in
// episodes().
const char* moviePath(int episode)
{
    switch (episode) {
    case 2: return ZORVIK_MOVIE_2;
    case 4: return ZORVIK_MOVIE_4;
    case 5: return ZORVIK_MOVIE_5;
    case 6: return ZORVIK_MOVIE_6;
    case 7: return ZORVIK_MOVIE_7;
    case 8: return ZORVIK_MOVIE_8;
    case 9: return ZORVIK_MOVIE_9;
    }
    throw std::invalid_argument("no such episode");
}

} // namespace

const std::vector<int>& EpisodePages::episodes()
{
    static const std::vector<int> all{2, 4, 5, 6, 7, 8, 9};
    return all;
}

const zorvik::EpisodeMovie& EpisodePages::movie(int episode)
{
    // A map keeps the returned references valid while other episodes are added. A failed load
    // throws before anything is stored, so the next call tries again.
    static std::map<int, zorvik::EpisodeMovie> movies;
    auto it = movies.find(episode);
    if (it == movies.end()) {
        rt::ensureGuiApplication();
        QFile file(QString::fromUtf8(moviePath(episode)));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the movie of episode " + std::to_string(episode));
        QString error;
        auto m = zorvik::EpisodeMovie::fromBytes(file.readAll(), &error);
        if (!m)
            throw std::runtime_error(error.toStdString());
        it = movies.emplace(episode, std::move(*m)).first;
    }
    return it->second;
}

const zorvik::EpisodeSymbols& EpisodePages::symbols(int episode)
{
    static std::map<int, zorvik::EpisodeSymbols> built;
    auto it = built.find(episode);
    if (it == built.end()) {
        rt::ensureGuiApplication();
        // No page face needs the font files outside fontconfig's path (those serve the shell).
        static const zorvik::fonts::FontTable fonts = zorvik::fonts::FontTable::builtIn();
        auto s = zorvik::EpisodeSymbols::build(movie(episode), fonts);
        // Frames count from 1. Each one stops its clip, so the page stays where show() puts it
        // while time passes.
        for (int frame = 1; frame <= s.root->totalFrames(); ++frame)
            s.root->setScript(frame, [](rt::MovieClip& c) { c.stop(); });
        it = built.emplace(episode, std::move(s)).first;
    }
    return it->second;
}

EpisodePages::EpisodePages(int episode)
{
    const auto& s = symbols(episode);
    player_ = std::make_unique<rt::HeadlessPlayer>();
    player_->load(s.library, "root");
    tick(1);
}

void EpisodePages::tick(int n)
{
    rt::Player& p = player_->player();
    const auto target = p.framesPlayed() + n;
    // Half a frame at a time, counting frames played and not time spent: from 5 frames, tick(2)
    // runs until the count is 7.
    const double half = p.scheduler().frameInterval() / 2;
    while (p.framesPlayed() < target)
        p.advance(half);
}

void EpisodePages::show(const std::string& label)
{
    player_->player().runHandler([this, label] { root().gotoAndStop(label); });
}

void EpisodePages::setUpLevel(int level, QPointF m)
{
    show("gamepage");
    auto& lib = player_->player().library();
    const std::string scene = "bg" + std::to_string(level);
    find("pauseBg")->setVisible(false);
    find("tipMsg")->setVisible(false);
    findAs<rt::Container>("mbg_cont")->addChild(lib.create(scene));
    auto magnified = lib.create(scene);
    magnified->setScaleX(2);
    magnified->setScaleY(2);
    magnified->setName("bgObj");
    auto* cont = findAs<rt::Container>("cont_mc");
    cont->addChild(magnified);
    cont->setMask(find("mask_mc")->sharedFromThis());
    for (const char* name : {"lens", "mask_mc"}) {
        find(name)->setX(m.x());
        find(name)->setY(m.y());
    }
    // At scale 2 a scene point p lands at 2p - m, so the point under the lens stays in place: with
    // m.x at 100, 2 * 100 - 100 is 100.
    magnified->setX(-m.x());
    magnified->setY(-m.y());
    // The row of numbers still to be found (episode 6 has its own fixed row).
    if (!find("hit1")) {
        auto* row = findAs<rt::Container>("pcont_mc");
        const rt::DisplayObject* anchor = find("refpoint");
        for (int n = 1; n <= 20; ++n) {
            auto marker = lib.create("correctHit");
            dynamic_cast<rt::Container&>(*marker).child<rt::TextField>("hitbox")->setText(QString::number(n));
            // With the anchor at 50 and markers 20 wide, number 3 stands at 50 + 10 + 2 * 20 =
            // 100.
            marker->setX(anchor->x() + 10 + (n - 1) * marker->width());
            marker->setY(anchor->y());
            row->addChild(marker);
        }
    }
    player_->mouseMove(m.x(), m.y());
}

void EpisodePages::showFeedTitles(const QStringList& titles)
{
    // Names without a title keep their text; titles past the fourth are ignored.
    for (int i = 0; i < 4 && i < titles.size(); ++i)
        findAs<rt::TextField>("gPage.gName" + std::to_string(i))->setText(titles[i]);
}

const QStringList& EpisodePages::longFeedTitles()
{
    static const QStringList titles{
        QStringLiteral("Mystery Manor: The Long Lost Hidden Numbers"),
        QStringLiteral("Lighthouse Keeper's Secret Numbers of the Forgotten Northern Bay"),
        QStringLiteral("Тайна старого маяка: потерянные числа северной бухты"),
        QStringLiteral("Supercalifragilisticexpialidocious Numbers Return"),
    };
    return titles;
}

QStringList EpisodePages::textsUnder(const rt::DisplayObject& object)
{
    // An object's own text comes before its children's, which follow in child order.
    QStringList out;
    if (auto* t = dynamic_cast<const rt::TextField*>(&object))
        out << t->text();
    if (auto* c = dynamic_cast<const rt::Container*>(&object)) {
        for (const auto& child : c->children())
            out << textsUnder(*child);
    }
    return out;
}

rt::DisplayObject* EpisodePages::findDeep(rt::DisplayObject& object, std::string_view name)
{
    // Depth first, the object itself included: a match nested in an earlier sibling wins over a
    // later sibling.
    if (object.name() == name)
        return &object;
    if (auto* c = dynamic_cast<rt::Container*>(&object)) {
        for (const auto& child : c->children()) {
            if (auto* found = findDeep(*child, name))
                return found;
        }
    }
    return nullptr;
}
