/*
 * Makes the finished sounds from the fixed settings in the catalogue. A tune's style is composed
 * into a score and then rendered with that same style, while the click is synthesised directly
 * from its seed and length.
 */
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
    const std::vector<std::string> paths{directory + "/clicksnd.flac", directory + "/bgsnd.flac",
                                         directory + "/loader.flac"};
    const SampleBuffer bg = background(episode); // first: an unknown episode fails before any file is written
    // The click and the loader tune are the same for every episode. If a later write throws, the
    // files already written stay in the directory.
    SoundFile::writeFlac(paths[0], click());
    SoundFile::writeFlac(paths[1], bg);
    SoundFile::writeFlac(paths[2], loaderTune());
    return paths;
}

} // namespace zorvik::soundgen
