/*
 * Checks that repainting just the damaged parts of a stage gives the same pixels as drawing it
 * anew. The fixture builds one scene, draws it in full into a kept image and discards the damage
 * of the building. Each entry of a table then changes the scene; its damage is taken, measured,
 * drawn into the kept image and compared with a fresh drawing. The entries share the scene and run
 * in order, so each starts from what the earlier ones left.
 */
#include "qt_display_fixture.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/shape.h"
#include "runtime/display/sprite.h"
#include "runtime/qt/render_to_image.h"
#include "runtime/text/text_field.h"
#include "support/scroll_list_clips.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace rt;
using hovrel::testing::ScrollListClips;

constexpr int SCENE_WIDTH = 360;
constexpr int SCENE_HEIGHT = 480;

std::shared_ptr<Shape> outlinedBox(double w, double h, std::uint32_t colour) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().lineStyle(1.5, 0x223344);
    shape->graphics().beginFill(colour);
    shape->graphics().drawRoundRect(0, 0, w, h, 12);
    return shape;
}

std::shared_ptr<TextField> sceneLabel(const std::string& text, double w) {
    auto field = std::make_shared<TextField>();
    field->setWidth(w);
    field->setHeight(30);
    field->setFontSize(18);
    field->setText(text);
    return field;
}

std::shared_ptr<const BitmapData> checkerBitmap(int size) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < size; ++y) {
        // Neighbours differ in both directions, so a bitmap drawn one pixel off shows up in the
        // comparison.
        for (int x = 0; x < size; ++x) pixels.push_back((x + y) % 2 == 0 ? 0xFFCC3300u : 0x8000AA66u);
    }
    return std::make_shared<BitmapData>(size, size, std::move(pixels));
}

// Where two images differ: the count of pixels and their bounding box.
std::string pixelDifferences(const QImage& a, const QImage& b) {
    // The loops below take their range from the first image and read both, so the sizes have to
    // match.
    if (a.size() != b.size()) return "sizes differ";
    int count = 0;
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            ++count;
            // Joining a pixel to the empty rectangle gives that pixel's own rectangle, so the
            // first difference starts the box and later ones widen it.
            box |= QRect(x, y, 1, 1);
        }
    }
    return std::to_string(count) + " pixels differ within " + std::to_string(box.x()) + "," + std::to_string(box.y()) + " " +
           std::to_string(box.width()) + "x" + std::to_string(box.height());
}

// A stage with a scrolled, masked list of rows with text, a glowing card with
// a shape, a text field and a bitmap, a plain panel and a greyed group.
class IncrementalRender : public qt::testing::QtDisplayTest {
public:  // the cases of the tables below change the scene
    IncrementalRender() {
        stage->setSize(SCENE_WIDTH, SCENE_HEIGHT);
        stage->setColor(0xF2F4F7);

        list->setPosition(20, 20);
        auto content = list->getChildAs<Sprite>("container");
        for (int i = 0; i < 8; ++i) {
            auto row = std::make_shared<Sprite>();
            row->addChild(outlinedBox(300, 38, i % 2 == 0 ? 0xFFFFFF : 0xDDE6F0));
            auto text = sceneLabel("客厅吊灯 " + std::to_string(i + 1) + " · Light", 280);
            text->setPosition(10, 4);
            row->addChild(text);
            // Rows are 38 high at a step of 40, so the sixth starts at 200, the height given to
            // the list, and the last three lie below its window.
            row->setY(i * 40);
            content->addChild(row);
            rows.push_back(row);
        }
        stage->addChild(list);

        card->setPosition(30, 250);
        cardFace->setPosition(0, 0);
        card->addChild(cardFace);
        cardText->setPosition(10, 10);
        card->addChild(cardText);
        picture->setPosition(120, 40);
        card->addChild(picture);
        GlowFilter glow;
        glow.color = 0x3366FF;
        glow.blurX = 8;
        glow.blurY = 8;
        card->setFilters({glow});
        stage->addChild(card);

        panel->setPosition(220, 260);
        panel->addChild(outlinedBox(60, 60, 0xFF8800));
        auto second = outlinedBox(40, 40, 0x0088FF);
        second->setPosition(30, 50);
        panel->addChild(second);
        stage->addChild(panel);

        ColorMatrixFilter grey;
        // The first three rows of five are equal, so red, green and blue get the same weighted
        // sum, which is grey; the last row keeps alpha.
        grey.matrix = {0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0, 0, 0, 1, 0};
        greyed->setFilters({grey});
        greyed->setPosition(40, 400);
        greyed->addChild(outlinedBox(80, 40, 0x22AA44));
        greyedDot->setPosition(100, 10);
        greyed->addChild(greyedDot);
        stage->addChild(greyed);

        // The full drawing comes first and the damage collected while building is then thrown
        // away, so the first change reports its own damage alone.
        kept = qt::renderToImage(*stage);
        stage->takeDamage();
    }

    // Draws what changed into the kept image, as the window would.
    void drawDamage() { qt::renderDamage(kept, *stage, stage->takeDamage()); }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<MovieClip> list = ScrollListClips::list(300, 200);
    std::vector<std::shared_ptr<Sprite>> rows;
    std::shared_ptr<Sprite> card = std::make_shared<Sprite>();
    std::shared_ptr<Shape> cardFace = outlinedBox(160, 120, 0xFFFFFF);
    std::shared_ptr<TextField> cardText = sceneLabel("卧室 Bedroom", 140);
    std::shared_ptr<Bitmap> picture = std::make_shared<Bitmap>(checkerBitmap(16));
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> greyed = std::make_shared<Sprite>();
    std::shared_ptr<Shape> greyedDot = outlinedBox(20, 20, 0xAA2222);
    // Stands for the window's contents between two frames: a pixel that the damage misses stays
    // stale here and shows in the comparison.
    QImage kept;
};

// One step of the table: the text names it in a failure, and the function alters the fixture's
// scene.
struct Change {
    const char* what;
    std::function<void(IncrementalRender&)> apply;
    // Whether the change is expected to repaint only a part of the stage.
    bool local = true;
};

// After each change only the damage is drawn into the kept image, which must
// then equal a fresh full drawing, pixel for pixel.
TEST_F(IncrementalRender, DrawingOnlyTheDamageGivesTheFullDrawing) {
    // The order matters, as changes add up: the scale to 0.7 starts from the 1.4 of the entry
    // before it, and the card is hidden after its picture was removed.
    const std::vector<Change> changes = {
        {"a row's text set", [](IncrementalRender& t) { std::dynamic_pointer_cast<TextField>(t.rows[2]->getChildAt(1))->setText("已打开 · On"); }},
        {"a row moved", [](IncrementalRender& t) { t.rows[3]->setY(3 * 40 + 15.5); }},
        {"a row removed", [](IncrementalRender& t) { t.rows[1]->parent()->removeChild(t.rows[1]); }},
        {"a row added on top of others", [](IncrementalRender& t) {
             auto row = outlinedBox(200, 50, 0x88CC88);
             // The fractions put the edges between pixels, so the damage has to take in pixels
             // that are partly covered.
             row->setPosition(50.25, 90.75);
             t.rows[0]->parent()->addChild(row);
         }},
        {"a row raised over its neighbour", [](IncrementalRender& t) {
             // An earlier entry moved the fourth row to 135.5, so it reaches 173.5; putting this
             // one at 140 makes the two overlap.
             t.rows[4]->setY(4 * 40 - 20);
             // Draws the move now, so that the damage measured later comes from the change of
             // order alone.
             t.drawDamage();
             t.rows[3]->parent()->setChildIndex(t.rows[3], t.rows[3]->parent()->numChildren() - 1);
         }},
        {"the list scrolled", [](IncrementalRender& t) { t.list->getChildAt(0)->setY(-25.5); }},
        {"a text hidden in the glowing card", [](IncrementalRender& t) { t.cardText->setVisible(false); }},
        {"a shape moved in the glowing card", [](IncrementalRender& t) { t.cardFace->setPosition(10.5, -6); }},
        {"a bitmap replaced by a larger one", [](IncrementalRender& t) { t.picture->setBitmapData(checkerBitmap(30)); }},
        {"a container's alpha", [](IncrementalRender& t) { t.panel->setAlpha(0.4); }},
        {"a container's scale", [](IncrementalRender& t) { t.panel->setScale(1.4); }},
        {"a container's scale back, smaller", [](IncrementalRender& t) { t.panel->setScale(0.7); }},
        {"a glow added to a container", [](IncrementalRender& t) {
             GlowFilter glow;
             glow.color = 0xFF0000;
             glow.blurX = 12;
             glow.blurY = 6;
             glow.strength = 3;
             // The glow reaches beyond what the children draw, and further sideways than up and
             // down, so their own boxes are too small as damage.
             t.panel->setFilters({glow});
         }},
        {"a shape redrawn smaller", [](IncrementalRender& t) {
             auto& g = std::static_pointer_cast<Shape>(t.greyed->getChildAt(0))->graphics();
             g.clear();
             g.beginFill(0x2244AA);
             // The ellipse ends at 45 by 25 inside the former 80 by 40 box, so the area the old
             // drawing leaves has to be repainted as well.
             g.drawEllipse(5, 5, 40, 20);
         }},
        {"a shape moved in a greyed group", [](IncrementalRender& t) { t.greyedDot->setPosition(140, 25); }},
        {"a colour matrix that fills its bounds, then a child moved", [](IncrementalRender& t) {
             ColorMatrixFilter fill;
             // The last of the 20 entries is the constant added to alpha, so places where no child
             // draws become visible too.
             fill.matrix[19] = 80;
             t.greyed->setFilters({fill});
             t.drawDamage();
             // The move changes the group's bounds, and with them the filled area, so pixels
             // change that neither the old nor the new place of the dot touches.
             t.greyedDot->setPosition(60, 50);
         }},
        {"the list's mask grown", [](IncrementalRender& t) { t.list->getChildByName("maskContainer")->setScaleY(1.2); }, false},
        {"a child of the glowing card removed", [](IncrementalRender& t) { t.card->removeChild(t.picture); }},
        {"the card hidden", [](IncrementalRender& t) { t.card->setVisible(false); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        // Taken before the change, it also spans entries that draw an intermediate step
        // themselves. The image keeps its old pixels because QImage copies its data when one of
        // the sharers is painted on.
        const QImage before = kept;
        change.apply(*this);
        const std::vector<Rect> damage = stage->takeDamage();
        // Stops the whole test, since later entries build on this one.
        ASSERT_FALSE(damage.empty());
        double area = 0;
        // Overlapping rectangles count twice, so the sum can exceed the area really covered but
        // not fall below it. The limit is half of 360 x 480, which is 86400.
        for (const Rect& r : damage) area += r.width * r.height;
        if (change.local) {
            EXPECT_LT(area, 0.5 * SCENE_WIDTH * SCENE_HEIGHT) << "a local change repaints a part of the stage";
        }
        qt::renderDamage(kept, *stage, damage);
        const QImage full = qt::renderToImage(*stage);
        EXPECT_TRUE(kept == full) << pixelDifferences(kept, full);
        // Guards against a change that alters no pixel, for which the comparison above would pass
        // without proving anything.
        EXPECT_FALSE(kept == before) << "the change shows";
        // Continues from the correct image, so that one failing entry does not make the following
        // ones fail too.
        kept = full;
    }
}

}  // namespace
