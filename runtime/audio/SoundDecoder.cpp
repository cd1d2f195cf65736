#include "audio/SoundDecoder.h"

#include <sndfile.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>

namespace rt {

namespace {

// Changes a plane of samples from one rate to another through a Kaiser-windowed sinc
// filter, one set of taps for each of the L positions an output sample can fall at between
// two input samples (the rates' ratio reduced to L / M). The filter passes up to 88 % of the
// lower of the two Nyquist frequencies and is down 80 dB from that frequency on.
class Resampler {
public:
    Resampler(int inRate, int outRate)
    {
        const int g = std::gcd(inRate, outRate);
        up_ = outRate / g;
        down_ = inRate / g;
        constexpr double attenuation = 80;  // dB
        const double beta = 0.1102 * (attenuation - 8.7);
        // In fractions of the input's Nyquist frequency.
        const double stopEdge = std::min(1.0, double(up_) / double(down_));
        const double passEdge = 0.88 * stopEdge;
        const double cutoff = (passEdge + stopEdge) / 2;
        const double transition = (stopEdge - passEdge) * std::numbers::pi;  // radians per input sample
        half_ = int(std::ceil((attenuation - 8) / (2.285 * transition) / 2));
        taps_ = 2 * half_;
        const double norm = besselI0(beta);
        table_.resize(size_t(up_) * size_t(taps_));
        for (int phase = 0; phase < up_; ++phase) {
            const double frac = double(phase) / up_;
            double sum = 0;
            float* h = &table_[size_t(phase) * size_t(taps_)];
            for (int k = 0; k < taps_; ++k) {
                const double t = double(k - half_ + 1) - frac;  // input samples from the output's position
                const double x = cutoff * t;
                const double sinc = x == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
                const double r = t / half_;
                const double window = std::abs(r) >= 1 ? 0.0 : besselI0(beta * std::sqrt(1 - r * r)) / norm;
                h[k] = float(cutoff * sinc * window);
                sum += h[k];
            }
            for (int k = 0; k < taps_; ++k)
                h[k] = float(h[k] / sum);  // every position passes a constant unchanged
        }
    }

    std::int64_t outputFrames(std::int64_t inFrames) const { return (inFrames * up_ + down_ / 2) / down_; }

    std::vector<float> run(const std::vector<float>& in, std::int64_t outFrames) const
    {
        const auto inFrames = static_cast<std::int64_t>(in.size());
        // Padded with silence on both sides, so every output sample reads whole taps.
        std::vector<float> padded(size_t(inFrames + 2 * taps_), 0.0f);
        std::copy(in.begin(), in.end(), padded.begin() + taps_);
        std::vector<float> out(static_cast<size_t>(outFrames));
        for (std::int64_t n = 0; n < outFrames; ++n) {
            const std::int64_t position = n * down_;
            const std::int64_t base = position / up_;
            const int phase = int(position % up_);
            const float* h = &table_[size_t(phase) * size_t(taps_)];
            const float* x = &padded[size_t(base - half_ + 1 + taps_)];
            out[static_cast<size_t>(n)] = dot(h, x, taps_);
        }
        return out;
    }

private:
    // Four running sums, one for each tap position modulo 4, added pairwise at the end: the
    // vector steps give the same sums, to the bit, as the plain ones.
    static float dot(const float* h, const float* x, int taps)
    {
        float a = 0, b = 0, c = 0, d = 0;
        int k = 0;
#if defined(__SSE2__)
        __m128 sums = _mm_setzero_ps();
        for (; k + 4 <= taps; k += 4)
            sums = _mm_add_ps(sums, _mm_mul_ps(_mm_loadu_ps(h + k), _mm_loadu_ps(x + k)));
        alignas(16) float lanes[4];
        _mm_store_ps(lanes, sums);
        a = lanes[0], b = lanes[1], c = lanes[2], d = lanes[3];
#else
        for (; k + 4 <= taps; k += 4) {
            a += h[k] * x[k];
            b += h[k + 1] * x[k + 1];
            c += h[k + 2] * x[k + 2];
            d += h[k + 3] * x[k + 3];
        }
#endif
        for (; k < taps; ++k)
            a += h[k] * x[k];
        return (a + b) + (c + d);
    }

    static double besselI0(double x)
    {
        double sum = 1, term = 1;
        for (int k = 1; k < 50; ++k) {
            term *= (x / (2 * k)) * (x / (2 * k));
            sum += term;
            if (term < sum * 1e-12)
                break;
        }
        return sum;
    }

    int up_ = 1, down_ = 1;
    int half_ = 0, taps_ = 0;
    std::vector<float> table_;  // up_ rows of taps_
};

}  // namespace

namespace {

// The sound-file library reads through these callbacks from a byte array instead of a file.
struct MemoryFile {
    const QByteArray& bytes;
    sf_count_t position = 0;
};

sf_count_t memoryLength(void* user) { return static_cast<MemoryFile*>(user)->bytes.size(); }

sf_count_t memorySeek(sf_count_t offset, int whence, void* user)
{
    auto* file = static_cast<MemoryFile*>(user);
    sf_count_t base = 0;
    switch (whence) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = file->position; break;
    case SEEK_END: base = file->bytes.size(); break;
    default: return -1;
    }
    const sf_count_t target = base + offset;
    if (target < 0 || target > file->bytes.size())
        return -1;
    file->position = target;
    return file->position;
}

sf_count_t memoryRead(void* out, sf_count_t count, void* user)
{
    auto* file = static_cast<MemoryFile*>(user);
    const sf_count_t n = std::clamp<sf_count_t>(file->bytes.size() - file->position, 0, count);
    std::memcpy(out, file->bytes.constData() + file->position, static_cast<size_t>(n));
    file->position += n;
    return n;
}

sf_count_t memoryWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t memoryTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

}  // namespace

std::shared_ptr<const SoundData> SoundDecoder::decode(const QByteArray& bytes, QString* error)
{
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    MemoryFile file{bytes};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sf) {
        setError(error, QString::fromUtf8(sf_strerror(nullptr)));
        return nullptr;
    }
    if (info.channels < 1 || info.samplerate < 1 || info.frames < 0) {
        sf_close(sf);
        setError(error, QStringLiteral("sound has no channels or no rate"));
        return nullptr;
    }
    // A file's frame count is only a promise: read in blocks until the data really ends.
    std::vector<float> interleaved;
    std::vector<float> block(static_cast<size_t>(4096) * static_cast<size_t>(info.channels));
    for (;;) {
        const sf_count_t got = sf_readf_float(sf, block.data(), 4096);
        if (got <= 0)
            break;
        interleaved.insert(interleaved.end(), block.begin(),
                           block.begin() + static_cast<std::ptrdiff_t>(got * info.channels));
    }
    sf_close(sf);

    auto data = std::make_shared<SoundData>();
    data->samples = toMixerFormat(interleaved, info.channels, info.samplerate);
    return data;
}

std::vector<float> SoundDecoder::toMixerFormat(const std::vector<float>& in, int channels, int sampleRate)
{
    const std::int64_t inFrames = static_cast<std::int64_t>(in.size()) / channels;
    auto sample = [&](std::int64_t frame, int side) {
        const int channel = channels == 1 ? 0 : side;
        return in[static_cast<size_t>(frame * channels + channel)];
    };

    std::vector<float> out;
    if (inFrames == 0)
        return out;
    if (sampleRate == SoundData::SampleRate) {
        out.resize(static_cast<size_t>(inFrames) * SoundData::Channels);
        for (std::int64_t f = 0; f < inFrames; ++f)
            for (int side = 0; side < SoundData::Channels; ++side)
                out[static_cast<size_t>(f * SoundData::Channels + side)] = sample(f, side);
        return out;
    }

    // A band-limited change of rate: nothing of the sound's mirror images (or, going down,
    // of what the lower rate cannot hold) reaches the mix.
    const Resampler resampler(sampleRate, SoundData::SampleRate);
    const std::int64_t outFrames = resampler.outputFrames(inFrames);
    out.resize(static_cast<size_t>(outFrames) * SoundData::Channels);
    std::vector<float> plane(static_cast<size_t>(inFrames));
    const int planes = std::min(channels, SoundData::Channels);
    for (int side = 0; side < planes; ++side) {
        for (std::int64_t f = 0; f < inFrames; ++f)
            plane[static_cast<size_t>(f)] = sample(f, side);
        const std::vector<float> converted = resampler.run(plane, outFrames);
        for (std::int64_t f = 0; f < outFrames; ++f) {
            const float v = converted[static_cast<size_t>(f)];
            out[static_cast<size_t>(f * SoundData::Channels + side)] = v;
            if (planes == 1)
                out[static_cast<size_t>(f * SoundData::Channels + 1)] = v;  // mono on both sides
        }
    }
    return out;
}

}  // namespace rt
