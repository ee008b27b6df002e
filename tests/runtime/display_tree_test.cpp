/*
 * Exercises the display tree from plain containers up to the stage: child order and ownership by
 * one parent, bounds through nested transforms, masks, timeline frames, and requests to draw. Each
 * test builds a small tree from shapes with one filled rectangle and reads the result back through
 * the public calls. Most of them change the tree step by step, so later expectations depend on the
 * state left by earlier lines.
 */
#include "runtime/display/movie_clip.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "support/process_fixture.h"
#include "support/recording_stage_host.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace rt;

// The rectangle is drawn at (x, y) in the shape's own coordinates; the shape's position is left
// alone. Bounds therefore start at x and y even though nothing was moved.
std::shared_ptr<Shape> box(double x, double y, double w, double h, std::string name = {}) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0xFFFFFF);
    shape->graphics().drawRect(x, y, w, h);
    shape->setName(std::move(name));
    return shape;
}

// Names in index order, which is the stacking order: the last one is on top.
std::vector<std::string> namesOf(const DisplayObjectContainer& container) {
    std::vector<std::string> names;
    for (const auto& child : container.children()) names.push_back(child->name());
    return names;
}

class DisplayTree : public hovrel::testing::ProcessTest {};

TEST_F(DisplayTree, ContainersAddMoveAndFindChildren) {
    auto parent = std::make_shared<Sprite>();
    auto a = box(0, 0, 1, 1, "a");
    auto b = box(0, 0, 1, 1, "b");
    auto twin = box(0, 0, 1, 1, "b");
    parent->addChild(a);
    parent->addChild(b);
    parent->addChild(twin);
    EXPECT_EQ(parent->getChildByName("b"), b) << "the first direct child of the name";

    parent->addChild(a);  // adding again moves it on top
    EXPECT_EQ(namesOf(*parent), (std::vector<std::string>{"b", "b", "a"}));
    parent->addChildAt(a, 0);
    EXPECT_EQ(parent->getChildAt(0), a);
    // The index is the one the child has after the move: [a, b, b] becomes [b, b, a].
    parent->setChildIndex(a, 2);
    EXPECT_EQ(parent->getChildIndex(a.get()), 2);

    auto other = std::make_shared<Sprite>();
    // A child has one parent at a time, so adding it elsewhere takes it out of the first. That
    // leaves `parent` with `twin` and `a`, and its later removeChild(b) finds nothing and returns
    // false.
    other->addChild(b);  // moves from one parent to the other
    EXPECT_EQ(b->parent(), other.get());
    EXPECT_EQ(parent->numChildren(), 2);
    EXPECT_FALSE(parent->removeChild(b));
    EXPECT_TRUE(other->removeChild(b));
    EXPECT_EQ(b->parent(), nullptr);

    parent->addChild(other);
    EXPECT_TRUE(parent->contains(parent.get()));
    EXPECT_TRUE(parent->contains(other.get()));
    EXPECT_FALSE(other->contains(parent.get()));
    // `parent` already contains `other`, so this would close a cycle in the tree.
    EXPECT_THROW(other->addChild(parent), std::invalid_argument);
    // `b` has no parent by now and `parent` has three children, so index 5 lies past the end. The
    // next call fails for another reason: a child's index can only be set in its own parent.
    EXPECT_THROW(parent->addChildAt(b, 5), std::out_of_range);
    EXPECT_THROW(parent->setChildIndex(b, 0), std::invalid_argument);
}

TEST_F(DisplayTree, BoundsAndCoordinatesFollowPositionsAndScales) {
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto shape = box(10, 10, 20, 40);
    outer->setPosition(100, 50);
    outer->setScale(2);
    inner->setPosition(5, 5);
    outer->addChild(inner);
    inner->addChild(shape);

    // A null target means global coordinates. Going outwards, x is (10 + 5) * 2 + 100 = 130 and y
    // is (10 + 5) * 2 + 50 = 80, while the size 20 by 40 only doubles.
    EXPECT_EQ(shape->getBounds(nullptr), (Rect{130, 80, 40, 80}));
    EXPECT_EQ(shape->getBounds(inner.get()), (Rect{10, 10, 20, 40}));
    // Measured in its own space, the container's position and scale do not count; only the inner
    // offset of 5 does.
    EXPECT_EQ(outer->getBounds(outer.get()), (Rect{15, 15, 20, 40}));
    EXPECT_EQ(inner->localToGlobal({10, 10}), (Point{130, 80}));
    EXPECT_EQ(inner->globalToLocal({130, 80}), (Point{10, 10}));

    // Width and height are the bounds in the parent; setting them scales.
    EXPECT_DOUBLE_EQ(outer->width(), 40);
    // The height was 80 at scale 2, so asking for 40 brings the vertical scale to 1. The
    // horizontal scale is not touched.
    outer->setHeight(40);
    EXPECT_DOUBLE_EQ(outer->scaleY(), 1);
    EXPECT_DOUBLE_EQ(outer->height(), 40);
    // The shape is 20 wide inside `inner`, so a width of 10 needs the scale 0.5.
    inner->setWidth(10);
    EXPECT_DOUBLE_EQ(inner->scaleX(), 0.5);

    // Bounds follow a later drawing, a move inside an open path included.
    shape->graphics().drawRect(0, 0, 5, 5);
    // The union of the old rectangle, reaching from 10,10 to 30,50, and the new one from 0,0 to
    // 5,5.
    EXPECT_EQ(shape->getBounds(inner.get()), (Rect{0, 0, 30, 50}));
    shape->graphics().lineTo(0, 60);
    EXPECT_EQ(shape->getBounds(inner.get()), (Rect{0, 0, 30, 60}));
    // Moving the pen draws nothing, yet the right edge grows from 30 to 70.
    shape->graphics().moveTo(70, 0);
    EXPECT_EQ(shape->getBounds(inner.get()), (Rect{0, 0, 70, 60}));
}

TEST_F(DisplayTree, AMaskClipsBoundsAndIsReadLive) {
    auto list = std::make_shared<Sprite>();
    auto container = std::make_shared<Sprite>();
    auto mask = box(0, 0, 100, 50, "maskContainer");
    container->addChild(box(0, 0, 100, 500));
    list->addChild(container);
    list->addChild(mask);
    // The mask is a sibling, not a child, so moving the container does not move the mask with it.
    container->setMask(mask);

    EXPECT_EQ(container->getBounds(list.get()), (Rect{0, 0, 100, 50}));
    mask->setHeight(80);
    EXPECT_EQ(container->getBounds(list.get()), (Rect{0, 0, 100, 80}));
    container->setY(-470);  // scrolled to the end: still only the window shows
    // The content now spans -470 to 30 vertically and the mask 0 to 80, which leaves 0 to 30.
    EXPECT_EQ(container->getBounds(list.get()), (Rect{0, 0, 100, 30}));
    EXPECT_TRUE(mask->isMask());
}

TEST_F(DisplayTree, FramesShowTheirChildrenAndKeepChildIdentity) {
    auto clip = std::make_shared<MovieClip>();
    clip->setTotalFrames(4);
    clip->addFrameLabel("pressed", 2);
    auto background = box(0, 0, 10, 10, "background");
    auto pressedLook = box(0, 0, 10, 10, "pressedLook");
    auto caption = box(0, 0, 10, 10, "tfCaption");
    clip->addTimelineChild(background);
    // The list names the frames that show the child; without one it is on every frame. The order
    // of these calls fixes the stacking, so on frame 2 this child appears between the other two
    // instead of on top.
    clip->addTimelineChild(pressedLook, {2, 4});
    clip->addTimelineChild(caption, {1, 2, 3});

    EXPECT_EQ(namesOf(*clip), (std::vector<std::string>{"background", "tfCaption"}));
    caption->setProperty("state", 7);
    caption->setX(3);

    EXPECT_TRUE(clip->gotoAndStop("pressed"));
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(namesOf(*clip), (std::vector<std::string>{"background", "pressedLook", "tfCaption"}));
    EXPECT_EQ(clip->getChildByName("tfCaption"), caption);
    EXPECT_EQ(*caption->propertyAs<int>("state"), 7);
    EXPECT_EQ(caption->x(), 3);

    clip->gotoAndStop(4);
    EXPECT_EQ(namesOf(*clip), (std::vector<std::string>{"background", "pressedLook"}));
    EXPECT_EQ(clip->getChildByName("tfCaption"), nullptr);
    clip->gotoAndStop(1);
    EXPECT_EQ(clip->getChildByName("tfCaption"), caption) << "the same object comes back";

    // An unknown label returns false and leaves the clip on its frame.
    EXPECT_FALSE(clip->gotoAndStop("missing"));
    EXPECT_EQ(clip->currentFrame(), 1);
    // A number past the end stops at the last frame, 4. The label set on frame 2 still applies
    // there, as no later frame has its own.
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(clip->currentLabel(), "pressed");
}

TEST_F(DisplayTree, ChildrenAddedByCodeStayOnEveryFrame) {
    auto clip = std::make_shared<MovieClip>();
    clip->setTotalFrames(2);
    clip->addTimelineChild(box(0, 0, 1, 1, "first"), {1});
    auto added = box(0, 0, 1, 1, "added");
    clip->addChild(added);
    clip->gotoAndStop(2);
    EXPECT_EQ(namesOf(*clip), (std::vector<std::string>{"added"}));
    clip->gotoAndStop(1);
    // The timeline child returns to its place below the child added by code, not on top of it.
    EXPECT_EQ(namesOf(*clip), (std::vector<std::string>{"first", "added"}));
}

TEST_F(DisplayTree, OnlyChangesOnTheStageAskForADrawing) {
    // Declared before the stage, which keeps its address, so it is destroyed after the local stage
    // pointer.
    rt::testing::RecordingStageHost host;
    auto stage = std::make_shared<Stage>();
    stage->setHost(&host);
    auto shape = box(0, 0, 10, 10);

    shape->setX(5);  // not on the stage yet
    EXPECT_FALSE(stage->renderRequested());
    stage->addChild(shape);
    EXPECT_TRUE(stage->renderRequested());
    stage->clearRenderRequest();

    // Neither line may ask for a drawing: the first sets the value already there, the second
    // changes nothing visible.
    shape->setX(5);  // unchanged
    shape->setMouseEnabled(false);
    EXPECT_FALSE(stage->renderRequested());

    shape->setAlpha(0.5);
    shape->graphics().drawRect(0, 0, 1, 1);
    EXPECT_TRUE(stage->renderRequested());
    // The first request came from addChild. After the clearing, the alpha change made the second,
    // and drawRect found it still pending.
    EXPECT_EQ(host.renderRequests, 2) << "one request per drawing, however many changes";
}

}  // namespace
