/*
 * Measures how hard a scene's numbers are to find by comparing the ground under them with random
 * spots in the same picture. Each number's glyph is measured where it lies, its marking is set
 * against the typical marking for a box of that size, and the results are gathered into medians,
 * counts and one ratio.
 */
#include "SceneDifficulty.h"

#include "NumberGlyph.h"
#include "SeededRandom.h"

#include <algorithm>

namespace zorvik::place {

namespace {

constexpr int kRandomSpots = 240;

// Takes a copy because it sorts. An even count averages the middle pair: 1, 2, 4, 9 gives 3.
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

SceneDifficulty::SceneDifficulty(const LabPicture& picture, const QSize& pictureSize)
    : picture_(picture), area_(playArea(pictureSize)) {}

double SceneDifficulty::typicalMarking(const QSize& box) const
{
    // Numbers with equal box sizes share one sample, kept in typical_ even though the method is
    // const.
    const auto key = std::make_pair(box.width(), box.height());
    if (const auto it = typical_.find(key); it != typical_.end())
        return it->second;
    const double k = picture_.density();
    const QRectF logo(logoArea().topLeft() * k, logoArea().bottomRight() * k);
    // Subtracting the box's size keeps its far edges inside the play area, in picture pixels.
    const double right = area_.right() * k - box.width(), bottom = area_.bottom() * k - box.height();
    // The seed depends on the box size alone, so the spots do not change with the order of the
    // calls.
    art::SeededRandom rng(0x5907u + std::uint64_t(box.width()) * 7919u + std::uint64_t(box.height()) * 104729u);
    double sum = 0;
    int spots = 0;
    // Spots on the logo are drawn again; the cap of 4800 tries ends the loop when the logo leaves
    // too little room.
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

SceneDifficulty::Result SceneDifficulty::measure(const Scene& scene, const NumberFace& face) const
{
    Result r;
    double marking = 0, typical = 0;
    std::vector<double> contrasts, textures, visibilities;
    for (const HiddenNumber& n : scene.numbers) {
        Number m;
        m.number = n.number;
        const QPainterPath glyph = NumberGlyph::path(n.number, face, n.fontSize);
        m.spot = NumberSpot::measure(picture_, glyph, n.placement, LabColour::toLab(n.tint));
        m.typicalMarking = typicalMarking(m.spot.box.size());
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
    // A ratio of sums, not a mean of ratios: markings 2 and 6 against typical 4 and 4 give 1.
    // Without any typical marking it is 0.
    r.markingRatio = typical > 0 ? marking / typical : 0;
    r.medianContrast = median(contrasts);
    r.medianTexture = median(textures);
    r.medianVisibility = median(visibilities);
    return r;
}

} // namespace zorvik::place
