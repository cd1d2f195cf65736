#include "SoundLibrary.h"

#include "ChimeSound.h"
#include "Composer.h"
#include "SoundFile.h"
#include "TuneCatalogue.h"
#include "TuneRenderer.h"

namespace zorvik::soundgen {

SampleBuffer SoundLibrary::click()
{
    return ChimeSound::render(TuneCatalogue::ClickSeed, TuneCatalogue::ClickSeconds, TuneCatalogue::SampleRate);
}

SampleBuffer SoundLibrary::background(int episode)
{
    const MusicStyle style = TuneCatalogue::background(episode);
    return TuneRenderer::render(style, Composer::compose(style), TuneCatalogue::SampleRate);
}

SampleBuffer SoundLibrary::loaderTune()
{
    const MusicStyle style = TuneCatalogue::loader();
    return TuneRenderer::render(style, Composer::compose(style), TuneCatalogue::SampleRate);
}

std::vector<std::string> SoundLibrary::writeEpisode(int episode, const std::string& directory)
{
    const std::vector<std::string> paths{directory + "/clicksnd.ogg", directory + "/bgsnd.ogg",
                                         directory + "/loader.ogg"};
    const SampleBuffer bg = background(episode); // first: an unknown episode fails before any file is written
    SoundFile::writeOgg(paths[0], click(), SoundFile::ChimeQuality);
    SoundFile::writeOgg(paths[1], bg, SoundFile::MusicQuality);
    SoundFile::writeOgg(paths[2], loaderTune(), SoundFile::MusicQuality);
    return paths;
}

} // namespace zorvik::soundgen
