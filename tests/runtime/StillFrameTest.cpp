#include "Bitmap.h"
#include "ClipDefinition.h"
#include "Library.h"
#include "MovieClip.h"
#include "Renderer.h"
#include "Shape.h"
#include "Sprite.h"
#include "TextField.h"
#include "testing/HeadlessPlayer.h"

#include <QPainter>
#include <QRegion>
#include <functional>
#include <gtest/gtest.h>

using namespace rt;

namespace {

MovieSettings smallStage()
{
    MovieSettings settings;
    settings.width = 130;
    settings.height = 100;
    return settings;
}

// A stage with one of each kind of content, and a picture seen through a disc:
//
//   root ── box (shape)   label (text)   pic (bitmap, masked by disc)   disc (mask)   group ── dot
//
// The host asks after each tick whether anything drawn has changed since the last render.
class Scene {
public:
    Scene()
    {
        auto lib = std::make_shared<Library>();
        // A looping two-frame clip, as the page's animated buttons are.
        lib->define("blip", [] {
            auto s = std::make_shared<Shape>();
            s->graphics().beginFill(0xff0000);
            s->graphics().drawRect(0, 0, 4, 4);
            return s;
        });
        auto blink = std::make_shared<ClipDefinition>(2);
        Placement on;
        on.depth = 1;
        on.symbol = "blip";
        on.name = "b";
        blink->place(1, on);
        lib->defineClip("blink", blink);
        h.load(lib, [this](Player&) {
            auto root = std::make_shared<MovieClip>();
            root->stop();
            box = add<Shape>(*root, "box");
            box->graphics().beginFill(0x336699);
            box->graphics().drawRect(0, 0, 40, 30);
            label = add<TextField>(*root, "label");
            label->setText("00:01");
            field = add<TextField>(*root, "field");
            field->setType(TextField::Type::Input);
            field->setBoxSize(60, 20);
            field->setY(60);
            field->setText("name");
            auto image = std::make_shared<QImage>(20, 20, QImage::Format_ARGB32_Premultiplied);
            image->fill(Qt::green);
            pic = add<Bitmap>(*root, "pic");
            pic->setImage(image);
            disc = add<Shape>(*root, "disc");
            disc->graphics().beginFill(0);
            disc->graphics().drawCircle(10, 10, 5);
            pic->setMask(std::static_pointer_cast<DisplayObject>(disc->sharedFromThis()));
            group = add<Sprite>(*root, "group");
            dot = add<Shape>(*group, "dot");
            dot->graphics().beginFill(0);
            dot->graphics().drawCircle(0, 0, 2);
            return root;
        });
        h.player().stage().setFocus(field);
        h.advanceFrames(1);
        drawn();
    }

    template <class T>
    T* add(Container& parent, const char* name)
    {
        auto obj = std::make_shared<T>();
        obj->setName(name);
        parent.addChild(obj);
        return obj.get();
    }

    // What the window shows: drawn whole, then repainted where the damage says.
    void drawn()
    {
        shown = QImage(kSize, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&shown);
        h.player().render(painter, kSize);
    }
    void repaint()
    {
        const QRegion area = h.player().damage(kSize);
        QPainter painter(&shown);
        h.player().render(painter, kSize, 1.0, area);
    }
    bool changed() { return h.player().frameChanged(); }

    static constexpr QSize kSize{260, 200};  // the stage at twice its size
    QImage shown;

    HeadlessPlayer h{smallStage()};
    Shape* box = nullptr;
    TextField* label = nullptr;
    TextField* field = nullptr;  // an input field, focused after loading
    Bitmap* pic = nullptr;
    Shape* disc = nullptr;
    Sprite* group = nullptr;
    Shape* dot = nullptr;
};

}  // namespace

TEST(StillFrame, TicksWithNothingMovingNeedNoRepaint)
{
    Scene s;
    EXPECT_TRUE(s.h.player().damage(Scene::kSize).isEmpty());
    EXPECT_EQ(s.h.player().damage({100, 80}), QRegion(0, 0, 100, 80));  // another size: all of it
    auto& h = s.h;
    auto changed = [&] { return s.changed(); };
    auto* box = s.box;
    auto* label = s.label;
    EXPECT_FALSE(changed());
    h.mouseMove(30, 30);  // the pointer alone is drawn by the system, not by the movie
    h.advanceFrames(12);
    EXPECT_FALSE(changed());
    // Setting what is already there changes nothing either.
    box->setX(box->x());
    label->setText(label->text());
    h.advanceFrames(1);
    EXPECT_FALSE(changed());
    // Nor do changes that draw nothing new: an empty shape coming, a hidden object moving,
    // a picture moving about wholly outside its mask.
    s.add<Shape>(*s.group, "empty");
    s.label->setVisible(false);
    s.pic->setX(40);
    h.advanceFrames(1);
    s.drawn();
    s.label->setX(50);
    s.pic->setX(60);
    h.advanceFrames(1);
    EXPECT_FALSE(changed());
    EXPECT_TRUE(h.player().damage(Scene::kSize).isEmpty());
}

TEST(StillFrame, EveryChangeToWhatIsDrawnAsksForARepaint)
{
    const struct {
        const char* what;
        std::function<void(Scene&)> change;
    } cases[] = {
        {"moved", [](Scene& s) { s.box->setX(3); }},
        {"turned", [](Scene& s) { s.box->setRotation(10); }},
        {"faded", [](Scene& s) { s.box->setAlpha(0.5); }},
        {"tinted", [](Scene& s) { ColorTransform ct; ct.redOffset = 40; s.pic->setColorTransform(ct); }},
        {"hidden", [](Scene& s) { s.label->setVisible(false); }},
        {"filtered", [](Scene& s) { s.box->setFilters({Filter::glow(Qt::yellow, 4)}); }},
        {"redrawn", [](Scene& s) { s.box->graphics().drawRect(50, 0, 5, 5); }},
        {"text", [](Scene& s) { s.label->setText("00:02"); }},
        {"text colour", [](Scene& s) { s.label->setTextColor(Qt::red); }},
        {"new picture", [](Scene& s) { s.pic->setImage(std::make_shared<QImage>(20, 20, QImage::Format_RGB32)); }},
        {"mask moved", [](Scene& s) { s.disc->setX(4); }},
        {"parent of a child moved", [](Scene& s) { s.group->setY(7); }},
        {"child inside moved", [](Scene& s) { s.dot->setX(1); }},
        {"child added",
         [](Scene& s) {
             Graphics& g = s.add<Shape>(*s.group, "more")->graphics();
             g.beginFill(0);
             g.drawCircle(20, 20, 3);
         }},
        {"child removed", [](Scene& s) { s.group->removeChildAt(0); }},
        {"restacked", [](Scene& s) { s.h.player().root()->setChildIndex(s.box, 2); }},
        {"unmasked", [](Scene& s) { s.pic->setMask(nullptr); }},
        {"caret moved", [](Scene& s) { s.field->setSelection(1, 1); }},
        {"text selected", [](Scene& s) { s.field->setSelection(0, 2); }},
        {"focus lost", [](Scene& s) { s.h.player().stage().setFocus(nullptr); }},
        {"focus rectangle shown", [](Scene& s) { s.h.player().stage().setFocus(s.field, FocusCause::Tab); }},
    };
    for (const auto& c : cases) {
        Scene s;
        c.change(s);
        EXPECT_TRUE(s.changed()) << c.what;
        const QRegion damage = s.h.player().damage(Scene::kSize);
        EXPECT_FALSE(damage.isEmpty()) << c.what;
        EXPECT_LT(damage.boundingRect().width() * damage.boundingRect().height(), 260 * 200) << c.what;
        s.repaint();
        EXPECT_FALSE(s.changed()) << c.what << ", once drawn";
        // Repainting just the damage gives the picture a whole frame gives.
        const QImage whole = s.h.render(Scene::kSize);
        EXPECT_EQ(s.shown, whole) << c.what;
    }
}

TEST(StillFrame, AnotherRendererDrawingTheStageLeavesTheWindowsRepaintWhole)
{
    // A snapshot of the stage by a renderer of its own, between two frames of the window.
    Scene s;
    s.box->setX(30);
    s.dot->setY(9);
    QImage snapshot(Scene::kSize, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&snapshot);
    Renderer().render(painter, s.h.player().stage(), Scene::kSize);
    const QRegion damage = s.h.player().damage(Scene::kSize);
    EXPECT_FALSE(damage.isEmpty());
    EXPECT_NE(damage, QRegion(0, 0, Scene::kSize.width(), Scene::kSize.height()));
    s.repaint();
    EXPECT_EQ(s.shown, s.h.render(Scene::kSize));
    EXPECT_EQ(s.shown, snapshot);
}

TEST(StillFrame, AnimationsKeepRepaintingUntilTheyEnd)
{
    Scene s;
    auto& h = s.h;
    auto changed = [&] { return s.changed(); };
    auto drawn = [&] { s.drawn(); };
    auto* box = s.box;
    // A tween: every tick of it moves the box, then it rests.
    h.player().tweens().to(box, 0.25, {.x = 60});
    int repaints = 0;
    for (int i = 0; i < 12; ++i) {
        h.advanceFrames(1);
        if (changed()) {
            ++repaints;
            drawn();
        }
    }
    EXPECT_GE(repaints, 5);  // 0.25 s at 24 frames a second
    EXPECT_LE(repaints, 7);
    EXPECT_EQ(box->x(), 60);
    h.advanceFrames(3);
    EXPECT_FALSE(changed());

    // A looping clip changes every frame for as long as it plays.
    auto blink = h.player().library().createAs<MovieClip>("blink");
    h.player().root()->addChild(blink);
    blink->play();
    h.advanceFrames(1);  // its first frame
    drawn();
    for (int i = 0; i < 4; ++i) {
        h.advanceFrames(1);
        EXPECT_TRUE(changed()) << "frame " << i;
        drawn();
    }
    blink->stop();
    h.advanceFrames(2);
    drawn();
    h.advanceFrames(2);
    EXPECT_FALSE(changed());
}

// The window system may paint an area it was asked for earlier (the lens's last place) after
// the clock's text has changed and before the movie has asked for the clock to be repainted:
// that paint draws what it covers and leaves the clock owed, not forgotten.
TEST(StillFrame, APaintOfAnotherAreaLeavesWhatItDidNotCoverToTheNextRepaint)
{
    Scene s;
    s.label->setY(45);
    s.h.advanceFrames(1);
    s.drawn();
    s.label->setText("00:02");
    s.box->setX(3);
    // The box's old and new places, as an area asked for before the clock changed.
    const QRegion boxArea(0, 0, 90, 64);
    ASSERT_FALSE(boxArea.intersects(QRegion(0, 90, 260, 110)));
    {
        QPainter painter(&s.shown);
        s.h.player().render(painter, Scene::kSize, 1.0, boxArea);
    }
    EXPECT_TRUE(s.changed()) << "the clock's change was drawn by a paint that did not cover it";
    s.repaint();
    EXPECT_FALSE(s.changed());
    EXPECT_EQ(s.shown, s.h.render(Scene::kSize));
}
