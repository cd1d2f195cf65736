/*
 * Measures how hard a placed scene is to find and turns the numbers' readings into scene-wide
 * medians, extremes and counts. Each number's glyph is rebuilt and read twice against the picture,
 * as a spot and as a sight, then its marking is set against random boxes of the same size. Those
 * random means are kept per box size in a mutable cache, which a const measurement fills. Grouping
 * comes last because it compares every number's position and ground with the others'.
 */
#include "SceneDifficulty.h"

#include "NumberGlyph.h"
#include "SeededRandom.h"

#include <algorithm>
#include <cmath>

namespace zorvik::place {

namespace {

constexpr int kRandomSpots = 240;

// Takes a copy, so sorting leaves the caller's order alone; an even count averages the middle two,
// so 1, 2, 3, 10 gives 2.5.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

QRectF SceneDifficulty::playArea(const QSize& pictureSize)
{
    return QRectF(0, 0, std::min(kStageWidth, double(pictureSize.width())), std::min(kBarTop, double(pictureSize.height())));
}

// The picture is held by reference and must outlive this object.
SceneDifficulty::SceneDifficulty(const LabPicture& picture, const QSize& pictureSize)
    : picture_(picture), area_(playArea(pictureSize)) {}

double SceneDifficulty::typicalMarking(const QSize& box) const
{
    const auto key = std::make_pair(box.width(), box.height());
    if (const auto it = typical_.find(key); it != typical_.end())
        return it->second;
    const double k = picture_.density();
    const QRectF logo(logoArea().topLeft() * k, logoArea().bottomRight() * k);
    // The furthest top left corner that keeps the whole box inside the play area, in picture
    // pixels.
    const double right = area_.right() * k - box.width(), bottom = area_.bottom() * k - box.height();
    // The seed depends on the box size alone, so a size draws the same spots whichever is asked
    // for first.
    art::SeededRandom rng(0x5907u + std::uint64_t(box.width()) * 7919u + std::uint64_t(box.height()) * 104729u);
    double sum = 0;
    int spots = 0;
    // Spots touching the logo are drawn again without counting; the cap of 4800 tries ends the
    // loop when hardly any fit, and with none the mean is 0.
    for (int tries = 0; spots < kRandomSpots && tries < kRandomSpots * 20; ++tries) {
        const QRect spot(QPoint(int(rng.range(0, std::max(1.0, right))), int(rng.range(0, std::max(1.0, bottom)))), box);
        if (QRectF(spot).intersects(logo))
            continue;
        sum += NumberSpot::markingOf(picture_, spot);
        ++spots;
    }
    const double typical = spots ? sum / spots : 0;
    typical_.emplace(key, typical);
    return typical;
}

bool SceneDifficulty::alike(const Number& a, const Number& b, double slack)
{
    const QPointF d = a.at - b.at;
    if (std::hypot(d.x(), d.y()) < kGroupNear * (1 + slack))
        return true;
    // Both must hold for a band: at slack 0.08 the heights differ by under 43.2 and the grounds by
    // under 12.96.
    return std::abs(d.y()) < kBandHeight * (1 + slack) && LabColour::deltaE(a.ground, b.ground) < kBandColour * (1 + slack);
}

int SceneDifficulty::groupNumbers(std::vector<Number>& numbers, double slack)
{
    int largest = 0;
    for (Number& n : numbers) {
        n.group = 0;
        // A number is alike to itself, so a lone one counts 1. Only direct neighbours count: on
        // one row at x 0, 50 and 100 with unlike grounds, the groups are 2, 3 and 2.
        for (const Number& other : numbers)
            n.group += alike(n, other, slack) ? 1 : 0;
        largest = std::max(largest, n.group);
    }
    return largest;
}

LabPicture::Lab SceneDifficulty::groundOf(const LabPicture& picture, const QPointF& at)
{
    const double k = picture.density(), half = kGroundWindow / 2;
    return picture.mean(QRectF((at.x() - half) * k, (at.y() - half) * k, kGroundWindow * k, kGroundWindow * k).toAlignedRect());
}

SceneDifficulty::Result SceneDifficulty::measure(const Scene& scene, const NumberFace& face) const
{
    Result r;
    double marking = 0, typical = 0;
    std::vector<double> contrasts, textures, visibilities, sizes, legibilities;
    for (const HiddenNumber& n : scene.numbers) {
        Number m;
        m.number = n.number;
        const QPainterPath glyph = NumberGlyph::path(n.number, face, n.fontSize);
        m.spot = NumberSpot::measure(picture_, glyph, n.placement, LabColour::toLab(n.tint));
        m.sight = NumberSight::measure(picture_, glyph, n.placement, LabColour::toLab(n.tint));
        m.typicalMarking = typicalMarking(m.spot.box.size());
        // Converted to QRectF first, since QRect's own centre is rounded to whole pixels.
        m.at = QRectF(m.spot.box).center() / picture_.density();
        m.ground = groundOf(picture_, m.at);
        sizes.push_back(m.sight.size);
        legibilities.push_back(m.sight.legibility());
        r.outsideSizeBand += m.sight.size < kSmallest || m.sight.size > kLargest ? 1 : 0;
        r.inScan += m.sight.legibility() >= kScanLegibility ? 1 : 0;
        r.atAGlance += m.sight.glance() >= kGlanceShows ? 1 : 0;
        marking += m.spot.marking;
        typical += m.typicalMarking;
        contrasts.push_back(m.spot.contrast);
        textures.push_back(m.spot.texture);
        visibilities.push_back(m.spot.visibility());
        if (m.spot.texture < kPlainTexture) {
            ++r.onPlainGround;
            if (m.spot.contrast > kPlainContrastLimit)
                ++r.standingOut;
        }
        r.numbers.push_back(m);
    }
    // Both sums run over the same numbers, so their ratio is that of the means.
    r.markingRatio = typical > 0 ? marking / typical : 0;
    r.medianContrast = median(contrasts);
    r.medianTexture = median(textures);
    r.medianVisibility = median(visibilities);
    if (!sizes.empty()) {
        r.minSize = *std::min_element(sizes.begin(), sizes.end());
        r.maxSize = *std::max_element(sizes.begin(), sizes.end());
        r.minLegibility = *std::min_element(legibilities.begin(), legibilities.end());
    }
    r.medianSize = median(sizes);
    r.medianLegibility = median(legibilities);
    r.largestGroup = groupNumbers(r.numbers);
    return r;
}

} // namespace zorvik::place
