// soundgen: writes the game's sounds as FLAC files, the same bytes on every run.
//
//   soundgen episode N DIR    clicksnd.flac, bgsnd.flac and loader.flac of episode N into DIR
//   soundgen click FILE       the "found it" chime
//   soundgen loader FILE      the loader tune
//   soundgen bgsnd N FILE     episode N's background loop

#include "SoundFile.h"
#include "SoundLibrary.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

using namespace zorvik::soundgen;

namespace {

int usage()
{
    std::fputs("usage: soundgen episode N DIR | click FILE | loader FILE | bgsnd N FILE\n", stderr);
    return 2;
}

int episodeNumber(const char* text)
{
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (end == text || *end != '\0')
        throw std::invalid_argument(std::string("not an episode number: ") + text);
    return int(n);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const std::string command = argc > 1 ? argv[1] : "";
        if (command == "episode" && argc == 4) {
            SoundLibrary::writeEpisode(episodeNumber(argv[2]), argv[3]);
        } else if (command == "click" && argc == 3) {
            SoundFile::writeFlac(argv[2], SoundLibrary::click());
        } else if (command == "loader" && argc == 3) {
            SoundFile::writeFlac(argv[2], SoundLibrary::loaderTune());
        } else if (command == "bgsnd" && argc == 4) {
            SoundFile::writeFlac(argv[3], SoundLibrary::background(episodeNumber(argv[2])));
        } else {
            return usage();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
