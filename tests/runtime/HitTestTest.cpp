#include "Bitmap.h"
#include "HitTester.h"
#include "Shape.h"
#include "Sprite.h"
#include "Stage.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

std::shared_ptr<Sprite> box(const char* name, QRectF r, double alpha = 1.0)
{
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x336699, alpha);
    s->graphics().drawRect(r.x(), r.y(), r.width(), r.height());
    s->graphics().endFill();
    return s;
}

// The tree every case below runs against (stage coordinates):
//
//   stage
//   ├─ area      transparent fill, 0..200 × 0..200            (a scene's click area)
//   ├─ picture   bitmap 0..100 × 0..100, above area           (takes no clicks)
//   ├─ overlay   solid, mouseEnabled off, 150..200 × 0..50     (clicks fall through)
//   ├─ skewed    0..40 × 0..40 under (a 1, b 0, c 0.5, d 1) at (300, 100)
//   ├─ hidden    400..440 × 100..140, not visible
//   ├─ lensed    at (200, 300) scale 2, masked by `disc`:
//   │   ├─ lensArea  transparent, 0..50 × 0..50  → 200..300 × 300..400
//   │   └─ num       0..10 × 0..10              → 200..220 × 300..320
//   └─ holder    (a mouse target were its child hit) holding
//       └─ disc  circle r 8 at (215, 310), the mask of `lensed`
struct HitFixture : ::testing::Test {
    Stage stage{650, 500, Qt::white};
    std::shared_ptr<Sprite> area = box("area", {0, 0, 200, 200}, 0.0);
    std::shared_ptr<Sprite> overlay = box("overlay", {150, 0, 50, 50});
    std::shared_ptr<Sprite> skewed = box("skewed", {0, 0, 40, 40});
    std::shared_ptr<Sprite> hidden = box("hidden", {400, 100, 40, 40});
    std::shared_ptr<Sprite> lensed = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> lensArea = box("lensArea", {0, 0, 50, 50}, 0.0);
    std::shared_ptr<Sprite> num = box("num", {0, 0, 10, 10});
    std::shared_ptr<Sprite> holder = std::make_shared<Sprite>();
    std::shared_ptr<Shape> disc = std::make_shared<Shape>();

    void SetUp() override
    {
        stage.setName("stage");
        stage.addChild(area);
        QImage pixels(100, 100, QImage::Format_ARGB32_Premultiplied);
        pixels.fill(Qt::red);
        auto picture = std::make_shared<Bitmap>(std::make_shared<QImage>(pixels));
        stage.addChild(picture);
        overlay->setMouseEnabled(false);
        stage.addChild(overlay);
        skewed->setMatrix(1, 0, 0.5, 1, 300, 100);
        stage.addChild(skewed);
        hidden->setVisible(false);
        stage.addChild(hidden);
        lensed->setName("lensed");
        lensed->setX(200);
        lensed->setY(300);
        lensed->setScaleX(2);
        lensed->setScaleY(2);
        lensed->addChild(lensArea);
        lensed->addChild(num);
        stage.addChild(lensed);
        holder->setName("holder");
        disc->graphics().beginFill(0x000000);
        disc->graphics().drawCircle(215, 310, 8);
        holder->addChild(disc);
        stage.addChild(holder);
        lensed->setMask(disc);
    }

    std::string at(double x, double y)
    {
        InteractiveObject* t = HitTester::targetAt(stage, QPointF(x, y));
        return t ? t->name() : "null";
    }
};

}  // namespace

TEST_F(HitFixture, TopmostTargetUnderEachNamedPoint)
{
    const struct {
        const char* what;
        QPointF point;
        const char* target;
    } cases[] = {
        {"picture over the click area: the area beneath", {50, 50}, "area"},
        {"transparent fill still takes the click", {120, 150}, "area"},
        {"overlay with mouse off lets it through", {170, 20}, "area"},
        {"empty stage", {600, 20}, "stage"},
        {"inside the skewed box", {320, 130}, "skewed"},
        {"inside the unskewed box but left of the lean", {305, 135}, "stage"},
        {"right of the box but inside the lean", {355, 138}, "skewed"},
        {"hidden object takes nothing", {420, 120}, "stage"},
        {"number seen through the mask", {212, 308}, "num"},
        {"disc centre: the number, never the mask", {215, 310}, "num"},
        {"click area of the magnified copy inside the disc", {222, 310}, "lensArea"},
        {"number outside the disc", {201, 301}, "stage"},
        {"magnified click area outside the disc", {280, 380}, "stage"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(at(c.point.x(), c.point.y()), c.target) << c.what;
}

TEST_F(HitFixture, MouseChildrenOffMakesTheContainerTheTarget)
{
    lensed->setMouseChildren(false);
    EXPECT_EQ(at(212, 308), "lensed");
    lensed->setMouseEnabled(false);
    EXPECT_EQ(at(212, 308), "stage");
}

TEST_F(HitFixture, HitTestPointUsesBoundsOrFills)
{
    // Left of the skewed fill but inside its bounding box.
    EXPECT_TRUE(skewed->hitTestPoint(305, 135, DisplayObject::ShapeFlag::Bounds));
    EXPECT_FALSE(skewed->hitTestPoint(305, 135, DisplayObject::ShapeFlag::Shape));
    EXPECT_TRUE(skewed->hitTestPoint(320, 130, DisplayObject::ShapeFlag::Shape));
}

TEST_F(HitFixture, AMaskHandedToAnotherObjectStaysAMaskWhenItsFormerOwnerChangesOrGoes)
{
    auto former = std::make_shared<Sprite>();
    former->setMask(disc);
    lensed->setMask(disc);  // handed back to the magnified copy
    auto other = std::make_shared<Sprite>();
    other->setMask(disc);
    lensed->setMask(disc);
    other->setMask(nullptr);  // the former owners let go of a mask that is no longer theirs
    former.reset();
    EXPECT_TRUE(disc->isMask());
    EXPECT_EQ(at(215, 310), "num") << "the disc was hit as a shape of `holder`";
    EXPECT_EQ(at(201, 301), "stage") << "the number outside the disc was hit";
}

TEST_F(HitFixture, AMaskClipsHitsByItsFillAloneAsItClipsDrawing)
{
    // A stroke 6 wide round the disc's edge: 5..11 from the centre.
    disc->graphics().clear();
    disc->graphics().lineStyle(6, 0x000000);
    disc->graphics().beginFill(0x000000);
    disc->graphics().drawCircle(215, 310, 8);
    disc->graphics().endFill();
    EXPECT_EQ(at(222, 310), "lensArea");  // 7 from the centre: inside the fill
    EXPECT_EQ(at(225, 310), "stage");     // 10 from the centre: on the stroke alone
    // Outside masks a stroke still takes the pointer.
    auto strokeOnly = std::make_shared<Sprite>();
    strokeOnly->setName("strokeOnly");
    strokeOnly->graphics().lineStyle(6, 0x000000);
    strokeOnly->graphics().drawCircle(500, 400, 20);
    stage.addChild(strokeOnly);
    EXPECT_EQ(at(521, 400), "strokeOnly");
}
