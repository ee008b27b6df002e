/*
 * Checks the rectangles a Stage reports for redrawing after its display tree has changed.
 * takeDamage() hands over what has gathered since the last call and starts afresh, so the tests
 * call it once to discard the damage of their setup, make one change, and call it again. The
 * result is held against areas worked out by hand in stage coordinates, from two sides:
 * damageCovers() finds damage that is too small, damageWithin() damage that is too large.
 */
#include "runtime/display/shape.h"
#include "runtime/display/sprite.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"
#include "support/process_fixture.h"
#include "support/recording_stage_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace rt;

constexpr double STAGE_WIDTH = 400;
constexpr double STAGE_HEIGHT = 300;
// How far antialiased edges may reach past what a node draws: damage may
// exceed the changed area by this, and no more.
constexpr double SLACK = 3;

// Draws at the shape's own origin and places it by its position, so a test moves the box by
// setting x or y alone.
std::shared_ptr<Shape> placedBox(double x, double y, double w, double h) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0x336699);
    shape->graphics().drawRect(0, 0, w, h);
    shape->setPosition(x, y);
    return shape;
}

// An area covered only by two rectangles together counts as not covered.
bool damageCovers(const std::vector<Rect>& damage, const Rect& area) {
    // One rectangle holds it all (the stage merges overlapping ones).
    for (const Rect& r : damage) {
        // The overlap equals the area exactly when the rectangle holds all of it.
        if (r.intersected(area) == area) return true;
    }
    return false;
}

// Overlapping parts count once for each rectangle, so this is an upper bound of the area covered.
double damageArea(const std::vector<Rect>& damage) {
    double total = 0;
    for (const Rect& r : damage) total += r.width * r.height;
    return total;
}

// Whether every damage rectangle lies within one of `allowed` (widened by the slack).
bool damageWithin(const std::vector<Rect>& damage, const std::vector<Rect>& allowed) {
    // No damage passes whatever is allowed, so tests that expect some also need damageCovers().
    // With nothing allowed, a single rectangle fails, which is how a table row demands no damage
    // at all.
    for (const Rect& r : damage) {
        bool inside = false;
        for (const Rect& a : allowed) inside = inside || a.adjusted(SLACK).intersected(r) == r;
        if (!inside) return false;
    }
    return true;
}

// For failure messages only: the numbers are cut to whole ones.
std::string describeDamage(const std::vector<Rect>& damage) {
    std::string text;
    for (const Rect& r : damage) {
        text += "[" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) + "x" +
                std::to_string(int(r.height)) + "] ";
    }
    return text.empty() ? "none" : text;
}

class StageDamageTest : public hovrel::testing::ProcessTest {
public:  // the cases of the tables below change the scene
    StageDamageTest() {
        stage->setSize(STAGE_WIDTH, STAGE_HEIGHT);
        stage->setHost(&host);
        group->setPosition(100, 100);
        group->addChild(left);
        group->addChild(right);
        stage->addChild(group);
        stage->addChild(lone);
        // Building the scene damages it too; dropping that here lets each test start with none
        // pending.
        stage->takeDamage();
    }

    // Declared before the stage, which is handed its address, so that it is destroyed after the
    // fixture's hold on the stage is released.
    rt::testing::RecordingStageHost host;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<Sprite> group = std::make_shared<Sprite>();
    // In the group: stage (100, 100, 20, 20) and (160, 100, 20, 20).
    std::shared_ptr<Shape> left = placedBox(0, 0, 20, 20);
    std::shared_ptr<Shape> right = placedBox(60, 0, 20, 20);
    // On the stage: (10, 250, 30, 30).
    std::shared_ptr<Shape> lone = placedBox(10, 250, 30, 30);
};

// One row of the table. The change gets the fixture as its argument, so the rows can be written as
// plain lambdas without captures.
struct LocalChange {
    const char* what;
    std::function<void(StageDamageTest&)> change;
    // Where the change shows (before and after): the damage must cover these and stay within them.
    std::vector<Rect> shows;
};

TEST_F(StageDamageTest, EachChangeDamagesWhereTheNodeWasAndWhereItIs) {
    // The areas are in stage coordinates, with the group at (100, 100). Scaled by 2, for example,
    // the group reaches from 0 to (60 + 20) × 2 = 160 across and 20 × 2 = 40 down, which also
    // holds its old 80 × 20. The added box at (0, 40) shows at (100, 140).
    const std::vector<LocalChange> cases = {
        {"a move", [](StageDamageTest& t) { t.lone->setX(200); }, {{10, 250, 30, 30}, {200, 250, 30, 30}}},
        {"a move and back before the drawing", [](StageDamageTest& t) {
             // Nothing was drawn at 200, so damage there would fail the row.
             t.lone->setX(200);
             t.lone->setX(10);
         },
         {{10, 250, 30, 30}}},
        {"moves in steps: only the first and the last place", [](StageDamageTest& t) {
             // The stop at 100 was never drawn either: only what is on the screen and what comes
             // next count.
             t.lone->setX(100);
             t.lone->setX(300);
         },
         {{10, 250, 30, 30}, {300, 250, 30, 30}}},
        {"a removal", [](StageDamageTest& t) { t.group->removeChild(t.right); }, {{160, 100, 20, 20}}},
        {"an addition", [](StageDamageTest& t) { t.group->addChild(placedBox(0, 40, 10, 10)); }, {{100, 140, 10, 10}}},
        {"a child raised over its sibling", [](StageDamageTest& t) { t.group->setChildIndex(t.left, 1); }, {{100, 100, 20, 20}}},
        {"a hidden node", [](StageDamageTest& t) { t.right->setVisible(false); }, {{160, 100, 20, 20}}},
        {"a container's alpha: all it holds", [](StageDamageTest& t) { t.group->setAlpha(0.5); }, {{100, 100, 80, 20}}},
        {"a container's scale: before and after", [](StageDamageTest& t) { t.group->setScale(2); }, {{100, 100, 160, 40}}},
        {"a redrawn shape: its old figure too", [](StageDamageTest& t) {
             // The new 5 × 5 figure lies inside the old 30 × 30 one, so the old area is all that
             // may show up. Damaging just the new figure would leave the rest of the old one on
             // the screen.
             t.lone->graphics().clear();
             t.lone->graphics().beginFill(0);
             t.lone->graphics().drawRect(0, 0, 5, 5);
         },
         {{10, 250, 30, 30}}},
        {"a change inside a hidden container: nothing", [](StageDamageTest& t) {
             t.group->setVisible(false);
             // Hiding the group is a change of its own; its damage is dropped so that only the
             // move inside it is measured.
             t.stage->takeDamage();
             t.left->setX(30);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*this);
        const auto damage = stage->takeDamage();
        // For a row with no areas this loop checks nothing, and the next check demands that the
        // damage is empty.
        for (const Rect& r : c.shows) EXPECT_TRUE(damageCovers(damage, r)) << describeDamage(damage);
        EXPECT_TRUE(damageWithin(damage, c.shows)) << describeDamage(damage);
        // Put the scene back for the next case, and forget what that damaged.
        lone->setX(10);
        lone->graphics().clear();
        lone->graphics().beginFill(0x336699);
        lone->graphics().drawRect(0, 0, 30, 30);
        group->setAlpha(1);
        group->setScale(1);
        group->setVisible(true);
        // Emptying the group first removes the box that the addition row put in; adding both
        // children again brings back the removed one and the order of left below right.
        group->removeChildren();
        left->setX(0);
        right->setVisible(true);
        group->addChild(left);
        group->addChild(right);
        stage->takeDamage();
    }
}

TEST_F(StageDamageTest, NothingOffTheStageIsDamagedOrAsksForADrawing) {
    auto away = std::make_shared<Sprite>();
    auto shape = placedBox(0, 0, 10, 10);
    away->addChild(shape);
    // Taken after the detached subtree is built, so that any request from the changes below would
    // show as a difference.
    const int requests = host.renderRequests;
    shape->setX(50);
    away->setAlpha(0.2);
    // The second rectangle joins the first, so with x at 50 the shape now spans (50, 0, 40, 40),
    // the area expected once it is on the stage.
    shape->graphics().drawRect(0, 0, 40, 40);
    EXPECT_EQ(host.renderRequests, requests);
    EXPECT_TRUE(stage->takeDamage().empty());

    stage->addChild(away);
    const auto damage = stage->takeDamage();
    EXPECT_TRUE(damageCovers(damage, {50, 0, 40, 40})) << describeDamage(damage);
    EXPECT_TRUE(damageWithin(damage, {{50, 0, 40, 40}})) << describeDamage(damage);
}

TEST_F(StageDamageTest, FiltersWidenTheDamageByWhatTheyDrawAround) {
    GlowFilter glow;
    glow.blurX = 10;
    glow.blurY = 10;
    lone->setFilters({glow});
    // The box widened by 15 reaches from (-5, 235) to (55, 295), and the stage's edge cuts it at x
    // 0. The limit on the area below is far under the stage's 120000, so repainting everything
    // would fail.
    auto damage = stage->takeDamage();
    // A blur of 10 spreads three passes of radius 5 past the shape.
    EXPECT_TRUE(damageCovers(damage, Rect{10, 250, 30, 30}.adjusted(15).intersected({0, 0, STAGE_WIDTH, STAGE_HEIGHT}))) << describeDamage(damage);
    EXPECT_LT(damageArea(damage), 90.0 * 90.0);

    group->setFilters({glow});
    stage->takeDamage();
    // The child's old and new place together are (160, 100, 20, 25). Widened by 15 they start at x
    // 145, while the other child ends at 120, so its box must stay out of the damage.
    right->setY(5);
    damage = stage->takeDamage();
    EXPECT_TRUE(damageCovers(damage, Rect{160, 100, 20, 25}.adjusted(15))) << "the glow around the moved child, " << describeDamage(damage);
    EXPECT_FALSE(damageCovers(damage, {100, 100, 20, 20})) << "not the other child, " << describeDamage(damage);

    // A colour matrix that makes transparent pixels visible fills the group's
    // whole bounds, so a change of one child repaints all of it.
    ColorMatrixFilter tint;
    // In a colour matrix of four rows by five, entry 19 is the amount added to alpha whatever the
    // pixel held, so even empty pixels come out visible.
    tint.matrix[19] = 64;
    group->setFilters({tint});
    stage->takeDamage();
    // Back from y 5 the group's height shrinks from 25 to 20. The taller bounds were filled
    // before, so all 25 rows need repainting.
    right->setY(0);
    damage = stage->takeDamage();
    EXPECT_TRUE(damageCovers(damage, {100, 100, 80, 25})) << describeDamage(damage);
}

TEST_F(StageDamageTest, MasksClipTheDamageAndAChangedMaskDamagesTheWholeStage) {
    // A list: content rows at 0, 40, 80 ... under a 100 × 60 window.
    auto list = std::make_shared<Sprite>();
    auto window = placedBox(0, 0, 100, 60);
    auto content = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Shape>> rows;
    // Five rows of 40 make the content 200 high, of which the window shows the first 60.
    for (int i = 0; i < 5; ++i) {
        rows.push_back(placedBox(0, i * 40, 100, 40));
        content->addChild(rows.back());
    }
    // The window and the content are siblings, so moving the list moves both together, while
    // moving the content leaves the window in place.
    list->addChild(window);
    list->addChild(content);
    content->setMask(window);
    list->setPosition(250, 20);
    stage->addChild(list);
    stage->takeDamage();

    rows[4]->setAlpha(0.5);  // at 160: outside the window
    EXPECT_TRUE(stage->takeDamage().empty());
    // The rows travel over 200 units of height, but what shows changes only inside the window, at
    // (250, 20, 100, 60) on the stage.
    content->setY(-30);  // a scroll step: only the window
    auto damage = stage->takeDamage();
    EXPECT_TRUE(damageCovers(damage, {250, 20, 100, 60})) << describeDamage(damage);
    EXPECT_TRUE(damageWithin(damage, {{250, 20, 100, 60}})) << describeDamage(damage);
    // From x 250 to 260 with a width of 100, the two places together span 250 to 360, hence 110.
    list->setX(260);  // the list and its mask move together: old and new place only
    damage = stage->takeDamage();
    EXPECT_TRUE(damageWithin(damage, {{250, 20, 110, 60}})) << describeDamage(damage);

    window->setScaleY(2);  // the mask: whoever it clips may show anywhere
    EXPECT_EQ(stage->takeDamage(), (std::vector<Rect>{{0, 0, STAGE_WIDTH, STAGE_HEIGHT}}));
    auto elsewhere = std::make_shared<Sprite>();
    stage->addChild(elsewhere);
    // The new container's own arrival is dropped, so the next result comes from the window's
    // change of parent alone.
    stage->takeDamage();
    elsewhere->addChild(window);  // the mask leaves the list's subtree: its moves are no longer the list's
    EXPECT_EQ(stage->takeDamage(), (std::vector<Rect>{{0, 0, STAGE_WIDTH, STAGE_HEIGHT}}));
    // This container draws nothing of the list, but its window still clips the content elsewhere
    // in the tree, so moving it changes what shows there.
    elsewhere->setX(5);
    EXPECT_EQ(stage->takeDamage(), (std::vector<Rect>{{0, 0, STAGE_WIDTH, STAGE_HEIGHT}}))
        << "a moved subtree holding a mask of a node outside it";
}

TEST_F(StageDamageTest, ResizeAndColourDamageTheWholeStageAndFarChangesMergeBeyondABound) {
    stage->setColor(0x101010);
    EXPECT_EQ(stage->takeDamage(), (std::vector<Rect>{{0, 0, STAGE_WIDTH, STAGE_HEIGHT}}));
    // The expected rectangle has the new size, not the old one.
    stage->setSize(200, 100);
    EXPECT_EQ(stage->takeDamage(), (std::vector<Rect>{{0, 0, 200, 100}}));
    // The dots below reach to 11 × 30 + 5 = 335, past the edge of a stage 200 wide.
    stage->setSize(STAGE_WIDTH, STAGE_HEIGHT);
    stage->takeDamage();

    // Separate changes stay separate rectangles, up to a bound.
    std::vector<std::shared_ptr<Shape>> dots;
    // The dots are 5 wide and 30 apart, which leaves gaps of 25, so their damage does not overlap
    // even with some slack.
    for (int i = 0; i < 12; ++i) {
        dots.push_back(placedBox(i * 30, 0, 5, 5));
        stage->addChild(dots.back());
    }
    stage->takeDamage();
    dots[0]->setAlpha(0.5);
    dots[6]->setAlpha(0.5);
    auto damage = stage->takeDamage();
    EXPECT_EQ(damage.size(), 2u) << describeDamage(damage);
    // Twelve separate changes must come back as no more than eight rectangles, so some have to be
    // merged. Each dot must still lie whole within one of them.
    for (const auto& dot : dots) dot->setAlpha(0.2);
    damage = stage->takeDamage();
    EXPECT_LE(damage.size(), 8u) << describeDamage(damage);
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(damageCovers(damage, {i * 30.0, 0, 5, 5})) << i << ": " << describeDamage(damage);
}

TEST_F(StageDamageTest, ANarrowedTextFieldDamagesItsOldBox) {
    auto field = std::make_shared<TextField>();
    field->setPosition(200, 150);
    field->setWidth(150);
    field->setHeight(30);
    stage->addChild(field);
    stage->takeDamage();
    // The new box, 50 wide, lies inside the old one, so the old box bounds the damage. Reporting
    // only the new box would leave the cut-off part on the screen.
    field->setWidth(50);
    const auto damage = stage->takeDamage();
    EXPECT_TRUE(damageCovers(damage, {200, 150, 150, 30})) << describeDamage(damage);
    EXPECT_TRUE(damageWithin(damage, {{200, 150, 150, 30}})) << describeDamage(damage);
}

}  // namespace
