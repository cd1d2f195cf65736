/*
 * Runs each sample of the send signal through six damped echo lines side by side, averages them,
 * and passes the result through three smearing filters in turn. The delay lines are built afresh
 * in each call, so nothing rings over from one buffer to the next.
 */
#include "Reverb.h"

#include <vector>

namespace zorvik::soundgen {

namespace {

struct Comb {
    std::vector<double> line;
    std::size_t pos = 0;
    double store = 0.0;
    double process(double x, double feedback, double damp)
    {
        const double out = line[pos];
        // A one-pole low-pass inside the loop: each trip round loses some treble, so the echoes
        // grow duller as they fade.
        store = out * (1.0 - damp) + store * damp;
        line[pos] = x + store * feedback;
        pos = (pos + 1) % line.size();
        return out;
    }
};

struct AllPass {
    std::vector<double> line;
    std::size_t pos = 0;
    double process(double x)
    {
        const double delayed = line[pos];
        // A single 1 comes out as -1 at once, then as 1, 0.5, 0.25 and so on, one line length
        // apart.
        const double out = -x + delayed;
        line[pos] = x + delayed * 0.5;
        pos = (pos + 1) % line.size();
        return out;
    }
};

} // namespace

SampleBuffer Reverb::process(const SampleBuffer& send) const
{
    const int sr = send.sampleRate();
    // The lengths below are for 44100 Hz; at 22050 Hz, 1116 becomes 558. None may shrink to zero,
    // since the position wraps by the line's length.
    const double scale = sr / 44100.0;
    std::vector<Comb> combs;
    for (int len : {1116, 1188, 1277, 1356, 1422, 1491})
        combs.push_back({std::vector<double>(std::size_t(len * scale), 0.0)});
    std::vector<AllPass> allPasses;
    for (int len : {556, 441, 341})
        allPasses.push_back({std::vector<double>(std::size_t(len * scale), 0.0)});
    // Room size 0.75 gives 0.91. The result must stay below 1 or the echoes would never die away.
    const double feedback = 0.7 + 0.28 * roomSize_;

    SampleBuffer wet(send.size(), sr, send.mode());
    const auto& in = send.samples();
    auto& out = wet.samples();
    const int laps = send.mode() == PlayMode::Loop ? 2 : 1;
    for (int lap = 0; lap < laps; ++lap) {
        for (std::size_t i = 0; i < in.size(); ++i) {
            double sum = 0.0;
            for (Comb& c : combs)
                sum += c.process(in[i], feedback, damping_);
            sum /= double(combs.size());
            for (AllPass& a : allPasses)
                sum = a.process(sum);
            if (lap == laps - 1)
                out[i] = float(sum);
        }
    }
    return wet;
}

} // namespace zorvik::soundgen
