/*
 * Builds an episode's symbol library once, then draws a level's scene from it with its numbers
 * shown or hidden. Both public calls share one render path, so only the number clips' visibility
 * sets their images apart. The movie is held by reference and must outlive the object.
 */
#include "ScenePictures.h"

#include "EpisodeMovie.h"
#include "EpisodeSymbols.h"
#include "FontTable.h"

#include "Library.h"
#include "MovieClip.h"
#include "Renderer.h"
#include "Stage.h"

#include <QPainter>

#include <stdexcept>

namespace zorvik {

namespace {

const fonts::FontTable& fontTable()
{
    // Built on the first call, then shared by every later ScenePictures.
    static const fonts::FontTable table = [] {
        auto t = fonts::FontTable::builtIn();
        t.registerExtraFonts();
        return t;
    }();
    return table;
}

} // namespace

ScenePictures::ScenePictures(const EpisodeMovie& movie)
    : movie_(movie), library_(EpisodeSymbols::build(movie, fontTable()).library) {}

ScenePictures::~ScenePictures() = default;

QImage ScenePictures::picture(int level) const
{
    return render(level, false);
}

QImage ScenePictures::numbers(int level) const
{
    return render(level, true);
}

QImage ScenePictures::render(int level, bool withNumbers) const
{
    // Levels count from 1, so level 3 reads scenes[2]; the caller must pass a level that exists.
    const Scene& scene = movie_.package().scenes[std::size_t(level - 1)];
    auto clip = library_->createAs<rt::MovieClip>("bg" + std::to_string(level));
    if (!clip)
        throw std::runtime_error("the movie has no scene bg" + std::to_string(level));
    // A number without its clip throws even when numbers are to be hidden, so a misnamed clip
    // cannot stay visible unnoticed.
    for (const HiddenNumber& n : scene.numbers)
        if (rt::DisplayObject* number = clip->getChildByName(n.name().toStdString()))
            number->setVisible(withNumbers);
        else
            throw std::runtime_error("scene bg" + std::to_string(level) + " has no " + n.name().toStdString());

    const QSize size = scene.pictureSize;
    rt::Stage stage(size.width(), size.height(), Qt::black);
    stage.setScaleMode(rt::ScaleMode::ExactFit);
    stage.addChild(clip);
    const double k = EpisodeMovie::kPictureDensity;
    QImage out(QSize(int(size.width() * k), int(size.height() * k)), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::black);
    QPainter painter(&out);
    rt::Renderer().render(painter, stage, out.size());
    painter.end();
    return out.convertToFormat(QImage::Format_RGB32);
}

} // namespace zorvik
