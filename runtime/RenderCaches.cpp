/*
 * Keeps costly pixels from one render to the next and finds them again by what they show. Layers,
 * pieces, masks and tiles sit in hash maps: a lookup makes an empty entry if there is none and
 * stamps it with the render count, and endRender uses those stamps to drop stale or surplus
 * entries. Resampled pictures go into a short most-recent-first list instead, cleared of pictures
 * absent from the stage given to beginRender. Layer keys come from flattening an object's subtree
 * into a list of numbers and hashing it, so the walk has to cover whatever affects the drawing.
 */
#include "RenderCaches.h"

#include "Bitmap.h"
#include "Container.h"
#include "PixelBlit.h"
#include "InteractiveObject.h"
#include "Shape.h"
#include "Sprite.h"
#include "TextField.h"
#include "RenderHash.h"

#include <algorithm>

namespace rt {

using render::mix;

namespace {

// Everything the drawing of an object reads, in drawing order: its matrix, colour
// transform, filters and mask, its content and its children. Two equal records draw the
// same pixels, whichever objects they are of.
void recordObject(const DisplayObject& obj, std::vector<double>& out)
{
    // A hidden object records just this 0, so changes to it or under it leave the key alone until
    // it is shown.
    out.push_back(obj.visible() ? 1 : 0);
    if (!obj.visible())
        return;  // nothing under it is drawn
    const QTransform m = obj.matrix();
    const ColorTransform& ct = obj.colorTransform();
    out.insert(out.end(), {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy(), ct.redMultiplier,
                           ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier, ct.redOffset, ct.greenOffset,
                           ct.blueOffset, ct.alphaOffset});
    // The count goes in before the filters so that their numbers can't be taken for whatever
    // follows them in the record.
    out.push_back(double(obj.filters().size()));
    for (const Filter& f : obj.filters())
        out.insert(out.end(), {double(int(f.kind)), double(f.color.rgba()), f.blurX, f.blurY, f.strength,
                               f.distance, f.angle});
    if (const DisplayObject* mask = obj.mask()) {
        // A mask clips wherever it is, on the list or not.
        const QTransform g = mask->globalMatrix();
        out.insert(out.end(), {-1.0, g.m11(), g.m12(), g.m21(), g.m22(), g.dx(), g.dy()});
        recordObject(*mask, out);
    }
    auto graphics = [&out](const Graphics& g) {
        // The hash has 64 bits; dropping the low 11 leaves 53, so the conversion to double loses
        // nothing more.
        out.push_back(double(g.contentHash() >> 11));  // a double holds 53 bits exactly
    };
    switch (obj.kind()) {
    case DisplayObject::Kind::Shape:
        graphics(static_cast<const Shape&>(obj).graphics());
        return;
    case DisplayObject::Kind::Bitmap: {
        const auto& bmp = static_cast<const Bitmap&>(obj);
        out.insert(out.end(), {bmp.image() ? double(bmp.image()->cacheKey()) : 0.0, bmp.pixelRatio(),
                               bmp.smoothing() ? 1.0 : 0.0});
        return;
    }
    case DisplayObject::Kind::Text: {
        // A field is its own: what it draws depends on more than its text.
        const auto& text = static_cast<const TextField&>(obj);
        out.insert(out.end(), {double(reinterpret_cast<std::uintptr_t>(&text)), double(text.revision()),
                               double(qHash(text.text())), double(text.textColor().rgba()),
                               double(text.caretIndex()), double(text.selectionBeginIndex()),
                               double(text.hasFocus())});
        return;
    }
    case DisplayObject::Kind::Container:
        break;
    }
    // Only containers get past the switch. A Sprite may have drawing of its own beneath its
    // children, so that is recorded first; other containers have children only.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&obj))
        graphics(sprite->graphics());
    const auto& children = static_cast<const Container&>(obj).children();
    out.push_back(double(children.size()));
    for (const auto& child : children) {
        // Where each child starts, so that no two lists record alike.
        out.push_back(-3.0);
        recordObject(*child, out);
    }
}

}  // namespace

void RenderCaches::dropUnusedPictures()
{
    // Without a stage there is nothing to judge the copies by, so they all stay.
    if (resampled_.empty() || !stage_)
        return;
    liveSources_.clear();
    collectSources(*stage_, liveSources_);
    std::erase_if(resampled_, [this](const Resampled& r) {
        return std::find(liveSources_.begin(), liveSources_.end(), r.source) == liveSources_.end();
    });
}

// The count goes up before the trimming, so an entry used in the render just finished is one
// behind it.
void RenderCaches::endRender()
{
    // Layers not drawn for a while are let go, and the least recently drawn while they
    // hold too many pixels.
    ++renders_;
    keepWithin(layers_, kLayerPixels, [](const FilteredLayer& l) -> const QImage& { return l.image; });
    keepWithin(pieces_, kPiecePixels, [](const Piece& p) -> const QImage& { return p.cache.image; });
    keepWithin(tiles_, kTilePixels, [](const FilteredLayer& t) -> const QImage& { return t.image; });
    keepWithin(masks_, kMaskPixels, [](const FilteredLayer& m) -> const QImage& { return m.image; });
}

template <class Map, class ImageOf>
void RenderCaches::keepWithin(Map& kept, qint64 most, ImageOf imageOf)
{
    // An entry last used at count 10 stays while the count is at most 250 and goes at 251.
    std::erase_if(kept, [this](const auto& entry) { return entry.second.usedAt + kLayerKeptRenders < renders_; });
    qint64 pixels = 0;
    for (const auto& entry : kept)
        pixels += qint64(imageOf(entry.second).width()) * imageOf(entry.second).height();
    // The oldest entry is searched for afresh on each pass. Entries used in the render just
    // finished can go too if they alone exceed the limit, and a single oversized image empties the
    // map.
    while (pixels > most && !kept.empty()) {
        auto oldest = kept.begin();
        for (auto it = kept.begin(); it != kept.end(); ++it) {
            if (it->second.usedAt < oldest->second.usedAt)
                oldest = it;
        }
        pixels -= qint64(imageOf(oldest->second).width()) * imageOf(oldest->second).height();
        kept.erase(oldest);
    }
}

const QImage& RenderCaches::scaledTile(const QImage& source, double scaleX, double scaleY, QPoint index)
{
    // The index goes through 32 bits unsigned, so tiles left of or above the origin get keys too:
    // -1 becomes 4294967295.
    std::uint64_t key = mix(mix(mix(std::uint64_t(source.cacheKey()), scaleX), scaleY), std::uint64_t(std::uint32_t(index.x())));
    key = mix(key, std::uint64_t(std::uint32_t(index.y())));
    FilteredLayer& kept = tiles_[key];
    kept.usedAt = renders_;
    if (kept.image.isNull()) {
        kept.image = QImage(kTile, kTile, QImage::Format_ARGB32_Premultiplied);
        // The picture is shifted so that the wanted tile lands at the image's origin: index (2, 1)
        // puts its top left at (-128, -64).
        blit::resample(kept.image, source, QPointF(-index.x() * kTile, -index.y() * kTile), scaleX, scaleY);
    }
    return kept.image;
}

// The entry is returned for the caller to fill. Adding others to an unordered_map doesn't move it,
// so the reference holds until endRender erases the entry.
RenderCaches::FilteredLayer& RenderCaches::mask(std::uint64_t shape)
{
    FilteredLayer& kept = masks_[shape];
    kept.usedAt = renders_;
    return kept;
}

RasterCache& RenderCaches::piece(std::uint64_t key)
{
    Piece& kept = pieces_[key];
    kept.usedAt = renders_;
    return kept.cache;
}

RenderCaches::FilteredLayer& RenderCaches::layer(std::uint64_t key)
{
    FilteredLayer& kept = layers_[key];
    kept.usedAt = renders_;
    return kept;
}

std::uint64_t RenderCaches::layerKey(const DisplayObject& obj, const QTransform& linear, const ColorTransform& parentCt,
                                     QPoint corner, QSize size)
{
    // The record is a member so that its storage is reused; each call overwrites it.
    recordLayer(obj, layerRecord_);
    std::uint64_t key = mix(mix(mix(0, layerRecord_), linear), parentCt);
    for (int v : {corner.x(), corner.y(), size.width(), size.height()})
        key = mix(key, std::uint64_t(std::uint32_t(v)));
    return key;
}

void RenderCaches::collectSources(const DisplayObject& obj, std::vector<qint64>& out)
{
    if (obj.kind() == DisplayObject::Kind::Bitmap) {
        if (const QImage* image = static_cast<const Bitmap&>(obj).image())
            out.push_back(image->cacheKey());
    } else if (obj.kind() == DisplayObject::Kind::Container) {
        for (const auto& child : static_cast<const Container&>(obj).children())
            collectSources(*child, out);
    }
    // A mask need not be in a child list, so it is followed separately. One that is in a list gets
    // its pictures noted twice, which does no harm to a membership test.
    if (const DisplayObject* mask = obj.mask())
        collectSources(*mask, out);
}

// Use the returned reference before the next call: erasing or dropping copies from the deque can
// invalidate it.
const QImage& RenderCaches::resampled(const QImage& source, QSize size, bool smooth)
{
    if (size == source.size())
        return source;
    for (auto it = resampled_.begin(); it != resampled_.end(); ++it) {
        if (it->source == source.cacheKey() && it->size == size && it->smooth == smooth) {
            if (it != resampled_.begin()) {
                // Moved out first, because erasing invalidates the iterator and destroys the
                // element.
                Resampled hit = std::move(*it);
                resampled_.erase(it);
                resampled_.push_front(std::move(hit));
            }
            return resampled_.front().image;
        }
    }
    // Copies of pictures no longer on the stage are let go before a new one is made: a
    // page's pictures leave with the page, and at a large window each copy is tens of MB.
    dropUnusedPictures();
    resampled_.push_front(Resampled{source.cacheKey(), size, smooth,
                                    source.scaled(size, Qt::IgnoreAspectRatio,
                                                  smooth ? Qt::SmoothTransformation : Qt::FastTransformation)});
    constexpr size_t kKept = 4;
    // The new copy is at the front, so the one dropped is the least recently used.
    if (resampled_.size() > kKept)
        resampled_.pop_back();
    return resampled_.front().image;
}

void RenderCaches::recordLayer(const DisplayObject& obj, std::vector<double>& out)
{
    out.clear();
    // Entry 0 is the visible flag, 1 to 4 the linear part and 5 and 6 the translation, which is
    // cleared below. A hidden object's record has one entry, hence the size test.
    recordObject(obj, out);
    // Where the object stands is the layer's place, not its content.
    if (out.size() > 6)
        out[5] = out[6] = 0;
    if (const DisplayObject* mask = obj.mask()) {
        const QTransform g = mask->globalMatrix();
        out.insert(out.end(), {g.m11(), g.m12(), g.m21(), g.m22(), g.dx(), g.dy()});
    }
}

}  // namespace rt
