#pragma once

#include <QByteArray>

#include <functional>
#include <map>
#include <string>

namespace zorvik {

// The episode's sounds by name ("bgsnd", "clicksnd", "loaderTune"): the encoded bytes as the
// movie carries them, and the two cues that content scripts give (the loading box starts its
// tune and later stops every sound). Whoever plays sounds connects the cues; until then they
// do nothing.
class SoundCues {
public:
    void setBytes(const std::string& name, QByteArray bytes) { bytes_[name] = std::move(bytes); }
    bool has(const std::string& name) const { return bytes_.count(name) > 0; }
    QByteArray bytes(const std::string& name) const
    {
        auto it = bytes_.find(name);
        return it == bytes_.end() ? QByteArray() : it->second;
    }

    std::function<void(const std::string& name)> onPlay;
    std::function<void()> onStopAll;

    void play(const std::string& name) const
    {
        if (onPlay)
            onPlay(name);
    }
    void stopAll() const
    {
        if (onStopAll)
            onStopAll();
    }

private:
    std::map<std::string, QByteArray> bytes_;
};

} // namespace zorvik
