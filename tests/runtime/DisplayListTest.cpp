#include "Container.h"
#include "Shape.h"
#include "Sprite.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace rt;

namespace {
std::shared_ptr<Sprite> named(const char* name)
{
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}
}  // namespace

TEST(DisplayList, ChildrenKeepStackingOrderAndMoveBetweenParents)
{
    auto a = named("a"), b = named("b");
    auto one = named("one"), two = named("two"), three = named("three");
    a->addChild(one);
    a->addChild(two);
    a->addChildAt(three, 0);
    ASSERT_EQ(a->numChildren(), 3);
    EXPECT_EQ(a->getChildAt(0), three.get());
    EXPECT_EQ(a->getChildAt(2), two.get());
    EXPECT_EQ(a->getChildByName("one"), one.get());
    EXPECT_EQ(a->getChildByName("none"), nullptr);

    // Adding to another parent takes the child away from the first.
    b->addChild(one);
    EXPECT_EQ(one->parent(), b.get());
    EXPECT_EQ(a->numChildren(), 2);
    EXPECT_EQ(a->getChildIndex(one.get()), -1);

    // Re-adding a child puts it on top.
    a->addChild(three);
    EXPECT_EQ(a->getChildAt(1), three.get());

    EXPECT_EQ(a->removeChildAt(0).get(), two.get());
    EXPECT_EQ(two->parent(), nullptr);
    EXPECT_EQ(a->removeChild(two.get()), nullptr);  // not a child any more
    EXPECT_EQ(a->removeChildAt(5), nullptr);

    // A container cannot go inside its own descendant.
    b->addChild(a);
    EXPECT_EQ(a->addChild(b), nullptr);
    EXPECT_EQ(b->parent(), nullptr);
}

TEST(DisplayList, MatrixViewsReadBackWhatWasSetAndKeepSkew)
{
    Sprite s;
    s.setMatrix(2, 0, 0.5, 1, 10, 20);  // skewed: x axis along +x, y axis leaning right
    EXPECT_DOUBLE_EQ(s.scaleX(), 2);
    EXPECT_NEAR(s.scaleY(), std::hypot(0.5, 1), 1e-12);
    EXPECT_EQ(s.localToGlobal(QPointF(1, 1)), QPointF(12.5, 21));

    // Turning keeps the scales and the skew between the axes.
    const QPointF before = s.matrix().map(QPointF(0, 1)) - s.matrix().map(QPointF(0, 0));
    s.setRotation(90);
    EXPECT_NEAR(s.rotation(), 90, 1e-9);
    EXPECT_NEAR(s.scaleX(), 2, 1e-12);
    const QPointF after = s.matrix().map(QPointF(0, 1)) - s.matrix().map(QPointF(0, 0));
    EXPECT_NEAR(after.x(), -before.y(), 1e-9);
    EXPECT_NEAR(after.y(), before.x(), 1e-9);

    s.setRotation(-170);
    EXPECT_NEAR(s.rotation(), -170, 1e-9);
    s.setScaleX(-1);  // a mirror
    EXPECT_DOUBLE_EQ(s.scaleX(), -1);
}

TEST(DisplayList, WidthIsTheBoundsInTheParentAndSettingItRescalesAcross)
{
    // A panel reaching from −88.95 to 61.5 (150.45 wide) around its origin.
    auto panel = std::make_shared<Sprite>();
    auto art = std::make_shared<Shape>();
    art->graphics().beginFill(0xffffff);
    art->graphics().drawRect(-88.95, -44, 150.45, 38.25);
    panel->addChild(art);
    panel->setScaleY(1.5);
    EXPECT_NEAR(panel->width(), 150.45, 1e-9);
    EXPECT_NEAR(panel->height(), 38.25 * 1.5, 1e-9);

    panel->setWidth(50);
    EXPECT_NEAR(panel->scaleX(), 50 / 150.45, 1e-12);
    EXPECT_NEAR(panel->width(), 50, 1e-9);
    EXPECT_NEAR(panel->scaleY(), 1.5, 1e-12);  // the height is left as it is

    // Turned a quarter, the bounds across come from the panel's height.
    panel->setRotation(90);
    EXPECT_NEAR(panel->width(), 38.25 * 1.5, 1e-9);
}
