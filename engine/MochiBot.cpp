#include "MochiBot.h"

#include "MovieClip.h"
#include "Sprite.h"
#include "net/HttpClient.h"

namespace game {

std::shared_ptr<rt::DisplayObject> MochiBot::track(rt::MovieClip& parent, const std::string& swfid)
{
    if (settings_.sandboxType == LocalWithFile)
        return nullptr;
    while (rt::DisplayObject* old = parent.getChildByName("mochibot"))
        parent.removeChild(old);
    auto tracker = std::make_shared<rt::Sprite>();
    tracker->setName("mochibot");
    parent.addChild(tracker);
    if (!http_)
        return tracker;

    const QString movie = settings_.movieAddress;
    const rt::FormFields fields{
        {QStringLiteral("sb"), settings_.sandboxType},
        {QStringLiteral("v"), settings_.playerVersion},
        {QStringLiteral("swfid"), QString::fromStdString(swfid)},
        {QStringLiteral("mv"), QStringLiteral("8")},
        {QStringLiteral("fv"), QStringLiteral("9")},
        {QStringLiteral("url"), movie.startsWith(QLatin1String("http")) ? movie : QStringLiteral("local")},
    };
    // The service may answer with a movie to play; ours only reads the answer to the end
    // and drops it, so nothing downloaded is ever run.
    http_->postForm(settings_.address, fields, [](const QString&) {});
    return tracker;
}

}  // namespace game
