#pragma once

#include <QImage>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace rt {

class ClipDefinition;
class DisplayObject;
struct SoundData;

// The movie's symbols by linkage name: factories of display objects (clips with
// or without a class of their own, shapes, text, pictures), and sounds as their decoded
// samples: a sound plays through the mixer of the player that plays it. Lives
// in a shared_ptr: the timelines it defines reach back to it.
class Library : public std::enable_shared_from_this<Library> {
public:
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;

    void define(const std::string& name, Factory factory);
    // A clip symbol: instances are MovieClips of this timeline.
    void defineClip(const std::string& name, std::shared_ptr<ClipDefinition> definition);
    // A clip symbol with its own class T (constructed from the definition).
    template <class T>
    void defineClass(const std::string& name, std::shared_ptr<ClipDefinition> definition)
    {
        adopt(definition);
        std::shared_ptr<const ClipDefinition> def = definition;
        define(name, [def] { return std::make_shared<T>(def); });
        clips_[name] = std::move(definition);
    }
    void defineBitmap(const std::string& name, QImage image, double pixelRatio = 1.0);
    // A picture decoded when it is first needed (its first object, or bitmapData), then
    // kept: a movie starts without decoding pictures it may show only much later.
    void defineBitmap(const std::string& name, std::function<QImage()> decode, double pixelRatio = 1.0);
    void defineSound(const std::string& name, std::shared_ptr<const SoundData> samples);

    bool has(const std::string& name) const { return factories_.count(name) > 0; }
    // The symbol's class by name (empty when unknown).
    Factory getDefinitionByName(const std::string& name) const;
    std::shared_ptr<DisplayObject> create(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> createAs(const std::string& name) const
    {
        return std::dynamic_pointer_cast<T>(create(name));
    }
    std::shared_ptr<ClipDefinition> clipDefinition(const std::string& name) const;
    std::shared_ptr<const QImage> bitmapData(const std::string& name) const;
    // Decodes every picture not decoded yet (the player does it at its first tick).
    void decodePictures() const;
    // The samples of a library sound; null when there is no such sound.
    std::shared_ptr<const SoundData> soundData(const std::string& name) const;
    bool hasSound(const std::string& name) const { return sounds_.count(name) > 0; }

private:
    void adopt(const std::shared_ptr<ClipDefinition>& definition);

    std::map<std::string, Factory> factories_;
    std::map<std::string, std::shared_ptr<ClipDefinition>> clips_;
    std::map<std::string, std::function<std::shared_ptr<const QImage>()>> bitmaps_;
    std::map<std::string, std::shared_ptr<const SoundData>> sounds_;
};

}  // namespace rt
