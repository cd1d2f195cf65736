/*
 * Keeps a movie's symbols in maps keyed by name and looks them up later. Display symbols become
 * factories, which create() runs; clips and pictures also get an entry of their own, so a timeline
 * or an image can be had without building an object. A lookup of an unknown name gives null or an
 * empty factory.
 */
#include "Library.h"

#include "Bitmap.h"
#include "ClipDefinition.h"
#include "MovieClip.h"

namespace rt {

void Library::define(const std::string& name, Factory factory)
{
    factories_[name] = std::move(factory);
}

void Library::adopt(const std::shared_ptr<ClipDefinition>& definition)
{
    // A weak pointer, since the library owns the definition and a strong one back would keep both
    // alive forever. It is empty unless a shared_ptr already owns the library.
    if (definition)
        definition->setLibrary(weak_from_this());
}

void Library::defineClip(const std::string& name, std::shared_ptr<ClipDefinition> definition)
{
    defineClass<MovieClip>(name, std::move(definition));
}

namespace {
// The formats the renderer draws fastest.
std::shared_ptr<const QImage> drawable(QImage image)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
    return std::make_shared<const QImage>(std::move(image));
}
}  // namespace

void Library::defineBitmap(const std::string& name, QImage image, double pixelRatio)
{
    auto data = drawable(std::move(image));
    bitmaps_[name] = [data] { return data; };
    define(name, [data, pixelRatio] { return std::make_shared<Bitmap>(data, pixelRatio); });
}

void Library::defineBitmap(const std::string& name, std::function<QImage()> decode, double pixelRatio)
{
    // Shared by the factory and bitmapData; the movie has one thread.
    struct Lazy {
        std::function<QImage()> decode;
        std::shared_ptr<const QImage> data;
    };
    auto lazy = std::make_shared<Lazy>(Lazy{std::move(decode), nullptr});
    auto get = [lazy] {
        if (!lazy->data) {
            // Even a null image gives a non-null pointer here, so decoding is not repeated. The
            // decoder is dropped only afterwards, which frees whatever it captured.
            lazy->data = drawable(lazy->decode());
            lazy->decode = nullptr;
        }
        return lazy->data;
    };
    bitmaps_[name] = get;
    // Copies of get share one Lazy, so whichever of create() and bitmapData() comes first decodes
    // for both.
    define(name, [get, pixelRatio] { return std::make_shared<Bitmap>(get(), pixelRatio); });
}

void Library::defineSound(const std::string& name, std::shared_ptr<const SoundData> samples)
{
    sounds_[name] = std::move(samples);
}

Library::Factory Library::getDefinitionByName(const std::string& name) const
{
    auto it = factories_.find(name);
    return it == factories_.end() ? Factory() : it->second;
}

std::shared_ptr<DisplayObject> Library::create(const std::string& name) const
{
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

std::shared_ptr<ClipDefinition> Library::clipDefinition(const std::string& name) const
{
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::shared_ptr<const QImage> Library::bitmapData(const std::string& name) const
{
    auto it = bitmaps_.find(name);
    return it == bitmaps_.end() ? nullptr : it->second();
}

void Library::decodePictures() const
{
    // The results can be discarded: each lazy entry keeps its own image, and pictures already
    // decoded just return theirs.
    for (const auto& [name, get] : bitmaps_)
        get();
}

std::shared_ptr<const SoundData> Library::soundData(const std::string& name) const
{
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second;
}

}  // namespace rt
