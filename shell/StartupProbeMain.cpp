// A start-up probe: the episode's program as it ships, with its own movie embedded, except
// that it ends as soon as the intro window has been drawn and says how much CPU time that
// took. Built for the bench only; never installed.
#include "EpisodeIdentity.h"
#include "ShellProgram.h"
#include "ShownProbe.h"

#include <QDialog>

#include <optional>

int main(int argc, char* argv[])
{
    std::optional<ShownProbe> probe;
    return ShellProgram::run(argc, argv, QString::fromUtf8(episode_identity::kTitle),
                             episode_identity::kIntroSpaces, QStringLiteral(":/TFORM_MAIN"),
                             [&probe](QDialog& intro) { probe.emplace(intro); });
}
