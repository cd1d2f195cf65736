/*
 * Starts the shell with the episode's own title and intro spacing.
 */
#include "EpisodeIdentity.h"
#include "ShellProgram.h"

int main(int argc, char* argv[])
{
    return ShellProgram::run(argc, argv, QString::fromUtf8(episode_identity::kTitle),
                             episode_identity::kIntroSpaces);
}
