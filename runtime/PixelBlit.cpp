/*
 * Composites 32-bit premultiplied pixels row by row. blend() clips a rectangle and hands its rows
 * to blendRow(), either whole or only in the runs that inkRuns() found beforehand; blendRow()
 * starts with the widest vector loop available and finishes with a scalar one. blendScaled()
 * samples the source between pixels and lays the result over the target, while resample() writes
 * the samples straight in and reuses rows it has already mixed. The drawing functions read lines
 * as 32-bit words without checking the format, so callers have to make sure of it first.
 */
#include "PixelBlit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace rt::blit {

namespace {

// x·a/255, rounded, for x and a in 0–255; exact for every such pair.
inline std::uint32_t div255(std::uint32_t t)
{
    // For 255 × 255 = 65025 this gives 65153, then (65153 + 254) >> 8 = 255; for 128 × 128 = 16384
    // it gives 64, the rounded value of 64.25.
    t += 128;
    return (t + (t >> 8)) >> 8;
}

// A premultiplied pixel with every channel scaled by a/255.
inline std::uint32_t scaled(std::uint32_t p, std::uint32_t a)
{
    return div255((p >> 24) * a) << 24 | div255(((p >> 16) & 0xff) * a) << 16 | div255(((p >> 8) & 0xff) * a) << 8 |
           div255((p & 0xff) * a);
}

// Source-over of an already scaled premultiplied pixel.
inline std::uint32_t over(std::uint32_t s, std::uint32_t d)
{
    // The channels are added in one go, which needs a premultiplied source: no channel exceeds the
    // alpha, the scaled target adds at most 255 minus that alpha, and so no sum carries into the
    // next channel.
    return s + scaled(d, 255 - (s >> 24));
}

#if defined(__SSE2__)
inline __m128i div255x8(__m128i t)
{
    // The largest product, 65025, grows to 65407 at most, which still fits an unsigned 16-bit
    // word. The shifts must therefore be the logical ones, as an arithmetic shift would take such
    // values for negative.
    t = _mm_add_epi16(t, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Four pixels: the source's channels scaled per pixel by the factors (words f0 f0 f0 f0 f1 …),
// then laid over the target's.
inline __m128i overx4(__m128i s, __m128i d, __m128i fLo, __m128i fHi, bool scale)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    __m128i sLo = _mm_unpacklo_epi8(s, zero);
    __m128i sHi = _mm_unpackhi_epi8(s, zero);
    if (scale) {
        sLo = div255x8(_mm_mullo_epi16(sLo, fLo));
        sHi = div255x8(_mm_mullo_epi16(sHi, fHi));
    }
    // The two shuffles copy word 3 of each half, the pixel's alpha, over all four words of that
    // pixel, giving every channel the factor 255 − alpha. The alpha is taken after scaling, so
    // coverage and opacity also decide how much of the target stays.
    const __m128i aLo = _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(sLo, 0xff), 0xff));
    const __m128i aHi = _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(sHi, 0xff), 0xff));
    const __m128i dLo = div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), aLo));
    const __m128i dHi = div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), aHi));
    return _mm_packus_epi16(_mm_add_epi16(sLo, dLo), _mm_add_epi16(sHi, dHi));
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#define RT_BLEND_AVX2 1
// The target attribute lets these functions use AVX2 whatever the rest of the file is built for,
// so they may only be reached after hasAvx2() has said yes.
__attribute__((target("avx2"))) inline __m256i div255x16(__m256i t)
{
    t = _mm256_add_epi16(t, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// Eight pixels at a time, as overx4 does four (each 128-bit half holds four of them).
__attribute__((target("avx2"))) inline __m256i overx8(__m256i s, __m256i d, __m256i fLo, __m256i fHi, bool scale)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi16(255);
    // Unpacking works within each 128-bit half: sLo gets pixels 0, 1, 4 and 5, sHi gets 2, 3, 6
    // and 7. The pack at the end works the same way and so restores the order.
    __m256i sLo = _mm256_unpacklo_epi8(s, zero);
    __m256i sHi = _mm256_unpackhi_epi8(s, zero);
    if (scale) {
        sLo = div255x16(_mm256_mullo_epi16(sLo, fLo));
        sHi = div255x16(_mm256_mullo_epi16(sHi, fHi));
    }
    const __m256i aLo = _mm256_sub_epi16(full, _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sLo, 0xff), 0xff));
    const __m256i aHi = _mm256_sub_epi16(full, _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sHi, 0xff), 0xff));
    const __m256i dLo = div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), aLo));
    const __m256i dHi = div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), aHi));
    return _mm256_packus_epi16(_mm256_add_epi16(sLo, dLo), _mm256_add_epi16(sHi, dHi));
}

// The first pixels of a row, eight at a time; returns how many it did (a multiple of 8).
__attribute__((target("avx2"))) int blendRowAvx2(std::uint32_t* d, const std::uint32_t* s, const std::uint8_t* cover,
                                                 int n, std::uint32_t opacity)
{
    const __m256i alphas = _mm256_set1_epi32(int(0xff000000u));
    const __m128i opacityWords = _mm_set1_epi16(short(opacity));
    const __m256i none = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        auto* dp = reinterpret_cast<__m256i*>(d + i);
        // Without a coverage row all eight bytes count as 255, which lets the tests below treat
        // both cases alike.
        std::uint64_t c8 = ~std::uint64_t(0);
        if (cover) {
            // Copied out because the coverage row need not be aligned for a 64-bit read. Eight
            // zero bytes mean that nothing here is drawn.
            std::memcpy(&c8, cover + i, 8);
            if (c8 == 0)
                continue;
        }
        const __m256i sAlpha = _mm256_and_si256(sv, alphas);
        if (c8 == ~std::uint64_t(0) && opacity == 255) {
            // Eight opaque pixels at full strength simply replace the target, and eight with zero
            // alpha leave it alone; only a mixed group needs the arithmetic. Full strength also
            // means that no factors are needed, hence the zero vectors passed to overx8().
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sAlpha, alphas)) == -1) {
                _mm256_storeu_si256(dp, sv);
                continue;
            }
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sAlpha, none)) == -1)
                continue;
            _mm256_storeu_si256(dp, overx8(sv, _mm256_loadu_si256(dp), none, none, false));
            continue;
        }
        __m128i f = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(c8)), _mm_setzero_si128());
        // The opacity is folded into the coverage first, with the same rounding as div255(), so a
        // pixel is scaled once by a single factor. Coverage 128 at opacity 128 gives the factor
        // 64.
        if (opacity != 255) {
            f = _mm_add_epi16(_mm_mullo_epi16(f, opacityWords), _mm_set1_epi16(128));
            f = _mm_srli_epi16(_mm_add_epi16(f, _mm_srli_epi16(f, 8)), 8);
        }
        const __m128i low = _mm_unpacklo_epi16(f, f);   // f0 f0 f1 f1 f2 f2 f3 f3
        const __m128i high = _mm_unpackhi_epi16(f, f);  // f4 f4 … f7 f7
        // The factors follow the pixel order that unpacking makes: fLo holds f0 and f1 in its
        // lower half and f4 and f5 in its upper, each four times, and fHi holds f2, f3, f6 and f7.
        const __m256i fLo = _mm256_set_m128i(_mm_unpacklo_epi32(high, high), _mm_unpacklo_epi32(low, low));
        const __m256i fHi = _mm256_set_m128i(_mm_unpackhi_epi32(high, high), _mm_unpackhi_epi32(low, low));
        _mm256_storeu_si256(dp, overx8(sv, _mm256_loadu_si256(dp), fLo, fHi, true));
    }
    return i;
}

bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace

void blendRow(std::uint32_t* d, const std::uint32_t* s, const std::uint8_t* cover, int n, std::uint32_t opacity)
{
    // i carries on from one loop to the next. With AVX2 and SSE2 both at hand, a row of 15 pixels
    // is done as 8, then 4, then 3 single ones. The opacity must already lie within 0–255, since
    // the 16-bit products have no room for more.
    int i = 0;
#if defined(RT_BLEND_AVX2)
    if (n >= 8 && hasAvx2())
        i = blendRowAvx2(d, s, cover, n, opacity);
#endif
#if defined(__SSE2__)
    const __m128i alphas = _mm_set1_epi32(int(0xff000000u));
    const __m128i opacityWords = _mm_set1_epi16(short(opacity));
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        auto* dp = reinterpret_cast<__m128i*>(d + i);
        std::uint32_t c4 = 0xffffffffu;
        if (cover) {
            std::memcpy(&c4, cover + i, 4);
            if (c4 == 0)
                continue;
        }
        const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sv, alphas), alphas));
        // The same shortcuts as in the eight-pixel loop: copy when all four are opaque, skip when
        // all four have zero alpha. In the remaining case the factors are passed but not read,
        // because scale is false.
        if (c4 == 0xffffffffu && opacity == 255) {
            if (opaque == 0xffff) {
                _mm_storeu_si128(dp, sv);
                continue;
            }
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sv, alphas), _mm_setzero_si128())) == 0xffff)
                continue;
            _mm_storeu_si128(dp, overx4(sv, _mm_loadu_si128(dp), opacityWords, opacityWords, false));
            continue;
        }
        __m128i f = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(c4)), _mm_setzero_si128());
        if (opacity != 255)
            f = div255x8(_mm_mullo_epi16(f, opacityWords));
        const __m128i pairs = _mm_unpacklo_epi16(f, f);
        _mm_storeu_si128(dp, overx4(sv, _mm_loadu_si128(dp), _mm_unpacklo_epi32(pairs, pairs),
                                    _mm_unpackhi_epi32(pairs, pairs), true));
    }
#endif
    for (; i < n; ++i) {
        std::uint32_t f = opacity;
        if (cover)
            f = opacity == 255 ? cover[i] : div255(cover[i] * opacity);
        if (f == 0)
            continue;
        const std::uint32_t p = f == 255 ? s[i] : scaled(s[i], f);
        // An opaque result would multiply the target by 0, so the target need not be read.
        d[i] = (p >> 24) == 255 ? p : over(p, d[i]);
    }
}

bool supports(const QImage& image)
{
    return image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32;
}

void fill(QImage& target, const QRect& area, QRgb colour)
{
    const QRect r = area & target.rect();
    if (r.isEmpty())
        return;
    // The alpha is forced to 255 and the pixels are overwritten, not blended, so the alpha in
    // `colour` has no effect.
    const std::uint32_t p = colour | 0xff000000u;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(target.scanLine(y)) + r.left();
        std::fill(row, row + r.width(), p);
    }
}

InkRuns inkRuns(const QImage& picture)
{
    InkRuns ink;
    if (picture.format() != QImage::Format_ARGB32_Premultiplied)
        return ink;  // opaque, or not a picture the blend reads
    // A gap shorter than this costs less to look through than a run's start.
    constexpr int kBridged = 16;
    const int width = picture.width();
    qint64 inked = 0;
    ink.rows.reserve(size_t(picture.height()) + 1);
    for (int y = 0; y < picture.height(); ++y) {
        // rows[y] is the index of the row's first run. With the closing entry added after the
        // loop, row y owns the runs from rows[y] up to but not including rows[y + 1], and a row
        // without ink gets two equal entries.
        ink.rows.push_back(std::uint32_t(ink.runs.size()));
        const auto* p = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y));
        int x = 0;
        while (x < width) {
            while (x < width && p[x] == 0)
                ++x;
            if (x == width)
                break;
            const int first = x;
            int end = x + 1;
            // `end` stays just past the last inked pixel while x looks ahead. With ink at columns
            // 10 and 20 the gap is bridged and the run is 10 to 21; had the second been at column
            // 27, a gap of 16, the run would have ended at 11.
            for (++x; x < width && x - end < kBridged; ++x) {
                if (p[x] != 0)
                    end = x + 1;
            }
            // The third value is where the run's pixels will start in ink.pixels, so the copying
            // pass below has to visit the runs in this same order.
            ink.runs.push_back({first, end, std::uint32_t(inked)});
            inked += end - first;
            // Once the runs, bridged gaps included, take up more than half of the picture, the
            // result is dropped and an empty one returned; blend() then goes over whole rows. For
            // 100 × 100 pixels that happens above 5000.
            if (inked * 2 > qint64(width) * picture.height())
                return {};
            // Back to the end of the run, since x has looked past it; the next search for ink
            // starts there.
            x = end;
        }
    }
    ink.rows.push_back(std::uint32_t(ink.runs.size()));
    ink.pixels.reserve(size_t(inked));
    for (int y = 0; y < picture.height(); ++y) {
        const auto* p = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y));
        for (std::uint32_t k = ink.rows[size_t(y)]; k < ink.rows[size_t(y) + 1]; ++k)
            ink.pixels.insert(ink.pixels.end(), p + ink.runs[k].first, p + ink.runs[k].end);
    }
    return ink;
}

void blend(QImage& target, const QRect& area, const QImage& source, QPoint at, int opacity, const Coverage* coverage,
           const InkRuns* ink)
{
    // `at` is where the source's top left lands in the target. Clipping against all the rectangles
    // here is what lets the row loops work without bounds checks.
    QRect r = area & target.rect() & source.rect().translated(at);
    if (coverage)
        r &= coverage->alpha->rect().translated(coverage->at);
    opacity = std::clamp(opacity, 0, 255);
    if (r.isEmpty() || opacity == 0)
        return;
    // An RGB32 source has no transparency to honour, so at full opacity and without coverage its
    // rows can be copied as they are.
    const bool copies = !coverage && opacity == 255 && source.format() == QImage::Format_RGB32;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* d = reinterpret_cast<std::uint32_t*>(target.scanLine(y)) + r.left();
        // Target column 12 with the source placed at 10 reads source column 2.
        const auto* s = reinterpret_cast<const std::uint32_t*>(source.constScanLine(y - at.y())) + (r.left() - at.x());
        if (copies) {
            std::memcpy(d, s, size_t(r.width()) * 4);
            continue;
        }
        const std::uint8_t* c = nullptr;
        if (coverage)
            c = coverage->alpha->constScanLine(y - coverage->at.y()) + (r.left() - coverage->at.x());
        if (ink && !ink->empty()) {
            // Columns of the source row, from the area's left.
            const int left = r.left() - at.x(), right = left + r.width();
            // Runs are looked up by the source's own row numbers, so `ink` must have been made
            // from this very source.
            const size_t row = size_t(y - at.y());
            for (std::uint32_t k = ink->rows[row]; k < ink->rows[row + 1]; ++k) {
                const InkRuns::Run& run = ink->runs[k];
                const int first = std::max(run.first, left), end = std::min(run.end, right);
                // For a run of columns 5 to 9 stored from 40 and an area starting at source column
                // 7, first is 7 and end is 9: two pixels are read from index 42 and drawn at the
                // area's left edge. Runs wholly outside the area are left with first >= end.
                if (first < end)
                    blendRow(d + (first - left), ink->pixels.data() + run.start + (first - run.first),
                             c ? c + (first - left) : nullptr, end - first, std::uint32_t(opacity));
            }
            continue;
        }
        blendRow(d, s, c, r.width(), std::uint32_t(opacity));
    }
}

namespace {

// Two premultiplied pixels mixed, the second weighing w/256.
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t w)
{
    // The weights add up to 256, so a channel reaches 255 × 256 = 65280 at most and stays inside
    // its 16 bits. That allows two channels to be multiplied at once, and two equal pixels come
    // out unchanged. The result is cut off, not rounded: 0 and 255 at weight 128 give 127.
    const std::uint32_t v = 256 - w;
    const std::uint32_t rb = (((a & 0xff00ffu) * v + (b & 0xff00ffu) * w) >> 8) & 0xff00ffu;
    const std::uint32_t ag = (((a >> 8) & 0xff00ffu) * v + ((b >> 8) & 0xff00ffu) * w) & 0xff00ff00u;
    return rb | ag;
}

// A source coordinate along one axis in 1/256 pixels for the target pixel centre at `t`:
// the pixel at or before it, the one after (both within the picture) and the weight of the latter.
struct Tap {
    int first, second;
    std::uint32_t weight;
};

inline Tap tapAt(std::int64_t fixed, int size)
{
    // fixed: the coordinate of the sample in 1/65536 pixels, pixel centres at whole values.
    if (fixed <= 0)
        return {0, 0, 0};
    const std::int64_t whole = fixed >> 16;
    // Past the last pixel centre the edge pixel is repeated with no weight on the second tap. A
    // picture one pixel wide always ends up here or in the case above, so no index runs past its
    // end.
    if (whole >= size - 1)
        return {size - 1, size - 1, 0};
    // The coordinate 2.25 is 147456 in fixed point: pixels 2 and 3, with 576 & 0xff = 64 as the
    // weight, a quarter of 256.
    return {int(whole), int(whole) + 1, std::uint32_t((fixed >> 8) & 0xff)};
}

// The picture between four pixels: across the two rows first, then down.
inline std::uint32_t bilinear(const std::uint32_t* top, const std::uint32_t* bottom, const Tap& tx, std::uint32_t fy)
{
    return mix(mix(top[tx.first], top[tx.second], tx.weight), mix(bottom[tx.first], bottom[tx.second], tx.weight), fy);
}

// A pixel's four channels spread to 16 bits each.
inline std::uint64_t spread(std::uint64_t v)
{
    // The free byte above each channel leaves room for a multiplication by up to 256, so all four
    // can be weighted in one 64-bit product.
    return (v & 0xff) | ((v & 0xff00) << 8) | ((v & 0xff0000) << 16) | ((v & 0xff000000) << 24);
}

// The target pixels whose centres a picture scaled by scaleX × scaleY with its top left on
// `origin` covers.
QRect scaledExtent(const QImage& source, QPointF origin, double scaleX, double scaleY)
{
    // A pixel counts when its centre lies on or after the left edge and before the right one, so
    // pictures that share an edge never both claim a pixel. From 0.3 to 5.3 this gives columns 0
    // to 4. A picture too small to reach a centre gives an empty rectangle.
    return QRect(QPoint(int(std::ceil(origin.x() - 0.5)), int(std::ceil(origin.y() - 0.5))),
                 QPoint(int(std::ceil(origin.x() + source.width() * scaleX - 0.5)) - 1,
                        int(std::ceil(origin.y() + source.height() * scaleY - 0.5)) - 1));
}

}  // namespace

void blendScaled(QImage& target, const QRect& area, const QImage& source, QPointF origin, double scaleX,
                 double scaleY, int opacity, const Coverage* coverage)
{
    if (scaleX <= 0 || scaleY <= 0 || source.isNull())
        return;
    QRect r = area & target.rect() & scaledExtent(source, origin, scaleX, scaleY);
    if (coverage)
        r &= coverage->alpha->rect().translated(coverage->at);
    opacity = std::clamp(opacity, 0, 255);
    if (r.isEmpty() || opacity == 0)
        return;
    const double stepX = 1.0 / scaleX;
    // The step is rounded once and then added for each pixel. It is off by at most half of
    // 1/65536, so even after 4096 pixels the drift stays within 1/32 of a source pixel.
    const std::int64_t du = std::llround(stepX * 65536.0);
    // The centre of the first visible target pixel, taken back into the source, where the last −
    // 0.5 puts pixel centres on whole numbers. At scale 2 from origin 0 the samples lie at −0.25,
    // 0.25 and 0.75: the first is held to pixel 0, the others weigh pixel 1 by 64 and 192.
    const std::int64_t u0 = std::llround(((r.left() + 0.5 - origin.x()) * stepX - 0.5) * 65536.0);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const Tap ty = tapAt(std::llround(((y + 0.5 - origin.y()) / scaleY - 0.5) * 65536.0), source.height());
        const auto* top = reinterpret_cast<const std::uint32_t*>(source.constScanLine(ty.first));
        const auto* bottom = reinterpret_cast<const std::uint32_t*>(source.constScanLine(ty.second));
        auto* d = reinterpret_cast<std::uint32_t*>(target.scanLine(y)) + r.left();
        const std::uint8_t* c = nullptr;
        if (coverage)
            c = coverage->alpha->constScanLine(y - coverage->at.y()) + (r.left() - coverage->at.x());
        std::int64_t u = u0;
        for (int i = 0; i < r.width(); ++i, u += du) {
            std::uint32_t f = std::uint32_t(opacity);
            if (c)
                f = opacity == 255 ? c[i] : div255(c[i] * std::uint32_t(opacity));
            // Tested before sampling, so that pixels hidden by the coverage cost no mixing.
            if (f == 0)
                continue;
            const Tap tx = tapAt(u, source.width());
            const std::uint32_t s = bilinear(top, bottom, tx, ty.weight);
            const std::uint32_t p = f == 255 ? s : scaled(s, f);
            d[i] = (p >> 24) == 255 ? p : over(p, d[i]);
        }
    }
}

void resample(QImage& target, const QImage& source, QPointF origin, double scaleX, double scaleY)
{
    const QRect r = scaleX > 0 && scaleY > 0 && !source.isNull()
                        ? target.rect() & scaledExtent(source, origin, scaleX, scaleY)
                        : QRect();
    // The pixels inside r are all overwritten below, so clearing is only needed when the scaled
    // picture leaves some of the target uncovered. That includes the case of nothing to draw,
    // where the target ends up wholly transparent.
    if (r != target.rect())
        target.fill(Qt::transparent);
    if (r.isEmpty())
        return;
    const int width = r.width();
    const double stepX = 1.0 / scaleX;
    const std::int64_t du = std::llround(stepX * 65536.0);
    const std::int64_t u0 = std::llround(((r.left() + 0.5 - origin.x()) * stepX - 0.5) * 65536.0);
    // The horizontal taps are the same on every row.
    thread_local std::vector<Tap> taps;
    // The buffer keeps its memory between calls on the same thread and may still hold old values;
    // the loop below sets every entry in use.
    taps.resize(size_t(width));
    for (int i = 0; i < width; ++i)
        taps[size_t(i)] = tapAt(u0 + i * du, source.width());
#if defined(__SSE2__)
    // Both taps of a target pixel come from one 8-byte read of two neighbouring source
    // pixels, with a weight for each: at an edge (one pixel read twice) the read starts a
    // pixel earlier or at the pixel itself and the other pixel weighs nothing.
    const bool paired = source.width() >= 2;
    thread_local std::vector<int> reads;
    struct Weights {
        alignas(16) std::int16_t w[8];  // the left pixel's four channels', then the right's
    };
    thread_local std::vector<Weights> weights;
    if (paired) {
        reads.resize(size_t(width));
        weights.resize(size_t(width));
        for (int i = 0; i < width; ++i) {
            const Tap& t = taps[size_t(i)];
            int at = t.first;
            short left = short(256 - t.weight), right = short(t.weight);
            // At the right edge both taps are the last pixel, and reading from it would run past
            // the row. The read moves one pixel back and gives its right half the full 256. At the
            // left edge the read stays at pixel 0, and pixel 1 beside it gets weight 0.
            if (t.second == t.first && t.first > 0) {
                at = t.first - 1;
                left = 0;
                right = 256;
            }
            reads[size_t(i)] = at;
            weights[size_t(i)] = {{left, left, left, left, right, right, right, right}};
        }
    }
#endif
    // Each source row the tile reads is mixed across once, into four 16-bit channels a
    // target pixel; each target row then mixes two of them down.
    const auto across = [&](int sourceRow, std::uint64_t* out) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(source.constScanLine(sourceRow));
        int i = 0;
#if defined(__SSE2__)
        if (paired) {
            const __m128i zero = _mm_setzero_si128();
            for (; i + 2 <= width; i += 2) {
                // Each product holds the left pixel's weighted channels in its low half and the
                // right pixel's in its high half. The unpacking below pairs up the halves of a and
                // b, so one addition finishes two target pixels, in the same layout as spread().
                const __m128i a = _mm_mullo_epi16(
                    _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + reads[size_t(i)])), zero),
                    _mm_load_si128(reinterpret_cast<const __m128i*>(weights[size_t(i)].w)));
                const __m128i b = _mm_mullo_epi16(
                    _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + reads[size_t(i) + 1])), zero),
                    _mm_load_si128(reinterpret_cast<const __m128i*>(weights[size_t(i) + 1].w)));
                const __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_srli_epi16(sum, 8));
            }
        }
#endif
        // Takes the odd last pixel, or the whole row when the source is only one pixel wide.
        for (; i < width; ++i) {
            const Tap& t = taps[size_t(i)];
            out[i] = ((spread(row[t.first]) * (256 - t.weight) + spread(row[t.second]) * t.weight) >> 8) &
                     0x00ff00ff00ff00ffull;
        }
    };
    // The two source rows mixed across last, rolled down the tile (the taps only move down).
    thread_local std::vector<std::uint64_t> rows;
    rows.resize(size_t(width) * 2);
    std::uint64_t* upper = rows.data();
    std::uint64_t* lower = rows.data() + width;
    int upperRow = -1, lowerRow = -1;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const Tap ty = tapAt(std::llround(((y + 0.5 - origin.y()) / scaleY - 0.5) * 65536.0), source.height());
        // Moving from source rows 0 and 1 to 1 and 2, the swap turns the mixed row 1 into the
        // upper one, and only row 2 has to be mixed. While an enlarged picture stays between the
        // same two rows nothing is mixed across again.
        if (ty.first == lowerRow) {
            std::swap(upper, lower);
            std::swap(upperRow, lowerRow);
        }
        if (ty.first != upperRow) {
            across(ty.first, upper);
            upperRow = ty.first;
        }
        // At the top and bottom edges both taps name the same row; it is already in `upper`, and b
        // below points there too.
        if (ty.second != lowerRow && ty.second != upperRow) {
            across(ty.second, lower);
            lowerRow = ty.second;
        }
        const std::uint64_t* a = upper;
        const std::uint64_t* b = ty.second == upperRow ? upper : lower;
        const std::uint64_t up = 256 - ty.weight, down = ty.weight;
        auto* d = reinterpret_cast<std::uint32_t*>(target.scanLine(y)) + r.left();
        int i = 0;
#if defined(__SSE2__)
        const __m128i upV = _mm_set1_epi16(std::int16_t(up)), downV = _mm_set1_epi16(std::int16_t(down));
        const auto down2 = [&](int at) {
            const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + at));
            const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at));
            // The weights add up to 256 here too, so the sum fits 16 unsigned bits. Cutting off
            // after each direction gives the same values as bilinear() for the same taps.
            return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(t, upV), _mm_mullo_epi16(u, downV)), 8);
        };
        for (; i + 4 <= width; i += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(down2(i), down2(i + 2)));
#endif
        for (; i < width; ++i) {
            const std::uint64_t sum = ((a[i] * up + b[i] * down) >> 8) & 0x00ff00ff00ff00ffull;
            // Closes the gaps that spread() opened, moving the four channels back into one 32-bit
            // pixel.
            d[i] = std::uint32_t((sum & 0xff) | ((sum >> 8) & 0xff00) | ((sum >> 16) & 0xff0000) | ((sum >> 24) & 0xff000000));
        }
    }
}

}  // namespace rt::blit
