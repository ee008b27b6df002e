/*
 * Feeds presses, moves, keys and resizes into a Stage and checks which nodes hear which events,
 * and in what order. The fixture builds two panels with a button each and a PointerDriver bound to
 * the stage. Listeners append short strings to a vector, which the tests mostly compare whole, so
 * an extra, missing or misplaced event fails them. Expected places follow from the scene: the
 * buttons cover x 25 to 75 and x 125 to 175, both at y 25 to 75.
 */
#include "runtime/display/key_code.h"
#include "runtime/display/shape.h"
#include "runtime/display/sprite.h"
#include "runtime/display/stage.h"
#include "support/pointer_driver.h"
#include "support/process_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace rt;

// The types that record() subscribes to. A type added here adds entries to the expected logs, and
// needs a case in nameOf() or it is logged as "other".
const EventType POINTER_EVENTS[] = {EventType::PointerDown, EventType::PointerMove, EventType::PointerUp, EventType::PointerOver,
                                    EventType::PointerOut,  EventType::RollOver,    EventType::RollOut};

std::string nameOf(EventType type) {
    switch (type) {
        case EventType::PointerDown: return "down";
        case EventType::PointerMove: return "move";
        case EventType::PointerUp: return "up";
        case EventType::PointerOver: return "over";
        case EventType::PointerOut: return "out";
        case EventType::RollOver: return "rollOver";
        case EventType::RollOut: return "rollOut";
        default: return "other";
    }
}

// A stage 200 × 200 with two panels side by side, each with a button sprite.
class PointerDispatch : public hovrel::testing::ProcessTest {
protected:
    // The body may use the stage because the member initialisers below run before it. The right
    // panel starts at x 100, exactly where the left one ends, so no point belongs to both.
    PointerDispatch() {
        stage->setSize(200, 200);
        stage->setName("stage");
        left = panel("left", 0);
        right = panel("right", 100);
        leftButton = button(*left, "leftButton");
        rightButton = button(*right, "rightButton");
    }

    // The fill goes in before any button, so a button added later lies above it and the rest of
    // the panel can still be hit.
    std::shared_ptr<Sprite> panel(const std::string& name, double x) {
        auto sprite = std::make_shared<Sprite>();
        sprite->setName(name);
        sprite->setX(x);
        sprite->addChild(filled(0, 0, 100, 200));
        stage->addChild(sprite);
        return sprite;
    }

    // The position counts from the parent: in the right panel, x 25 becomes 125 on the stage.
    std::shared_ptr<Sprite> button(Sprite& parent, const std::string& name) {
        auto sprite = std::make_shared<Sprite>();
        sprite->setName(name);
        sprite->setPosition(25, 25);
        sprite->addChild(filled(0, 0, 50, 50));
        parent.addChild(sprite);
        return sprite;
    }

    // An alpha of 0 still makes a fill; the hit tests use that for a shape that cannot be seen.
    static std::shared_ptr<Shape> filled(double x, double y, double w, double h, double alpha = 1) {
        auto shape = std::make_shared<Shape>();
        shape->graphics().beginFill(0x336699, alpha);
        shape->graphics().drawRect(x, y, w, h);
        return shape;
    }

    // Records "<node>:<event>" for every pointer event reaching the given nodes.
    void record(std::initializer_list<std::shared_ptr<DisplayObject>> nodes) {
        for (const auto& node : nodes) {
            for (EventType type : POINTER_EVENTS) {
                // The name is copied when subscribing, so entries keep it even if the node is
                // renamed later. A bubbling event leaves one entry for each recorded node on its
                // path, for example "leftButton:down", "left:down", "stage:down".
                node->addEventListener(type, [this, name = node->name()](Event& e) { log.push_back(name + ":" + nameOf(e.type())); });
            }
        }
    }

    // Finds what a tap at p hits by listening on the stage, where the press arrives by bubbling
    // with its target still set to the node hit. Null means that no press reached the stage before
    // tap() returned.
    std::shared_ptr<DisplayObject> targetAt(Point p) {
        std::shared_ptr<DisplayObject> target;
        auto listener = stage->addEventListener(EventType::PointerDown, [&](Event& e) { target = e.target(); });
        pointer.tap(p);
        // The listener refers to the local target, so it has to go before this method returns; a
        // later press would write to a variable that is gone.
        stage->removeEventListener(EventType::PointerDown, listener);
        return target;
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    // Takes a reference to the stage, so it must stay declared after it: members are initialised
    // in the order of their declaration.
    rt::testing::PointerDriver pointer{*stage};
    std::shared_ptr<Sprite> left, right, leftButton, rightButton;
    std::vector<std::string> log;
};

TEST_F(PointerDispatch, APressReachesTheTargetThenItsAncestorsEachInSubscriptionOrder) {
    std::vector<std::string> order;
    // The first listener detaches the button, yet its second listener, the panel and the stage
    // must still be reached. The current target changes along the path while the target stays the
    // button.
    leftButton->addEventListener(EventType::PointerDown, [&](Event& e) {
        order.push_back("button first, current " + e.currentTarget()->name());
        // Leaving the tree during the dispatch does not change the fixed path.
        left->removeChild(leftButton);
    });
    leftButton->addEventListener(EventType::PointerDown, [&](Event&) { order.push_back("button second"); });
    left->addEventListener(EventType::PointerDown, [&](Event& e) { order.push_back("panel, target " + e.target()->name()); });
    stage->addEventListener(EventType::PointerDown, [&](Event&) { order.push_back("stage"); });

    pointer.press({50, 50});
    EXPECT_EQ(order, (std::vector<std::string>{"button first, current leftButton", "button second",
                                               "panel, target leftButton", "stage"}));
}

TEST_F(PointerDispatch, HitTestingRules) {
    auto overlay = std::make_shared<Sprite>();
    overlay->setName("overlay");
    auto clear = filled(0, 0, 50, 50, 0);  // fully transparent: still catches presses
    overlay->addChild(clear);
    overlay->setPosition(100, 0);
    stage->addChild(overlay);

    // One row of the table: arrange changes the scene, then a tap at the given point must hit the
    // node with the expected name.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        Point at;
        std::string expected;
    };
    // The rows share one scene and nothing is reset between them, so their order matters: each
    // arrange builds on what earlier rows left behind.
    const Case cases[] = {
        {"the topmost node is hit", [] {}, {50, 50}, "leftButton"},
        {"a shape's press goes to its container", [] {}, {10, 10}, "left"},
        {"alpha does not matter", [&] { right->setAlpha(0); }, {150, 150}, "right"},
        {"a transparent fill catches presses", [] {}, {110, 10}, "overlay"},
        {"invisible nodes are skipped", [&] { overlay->setVisible(false); }, {110, 10}, "right"},
        {"a node that is not mouse-enabled lets presses through",
         [&] {
             // An earlier row hid the overlay. Left hidden, it would be skipped for that reason
             // and the row would prove nothing about mouseEnabled.
             overlay->setVisible(true);
             overlay->setMouseEnabled(false);
         },
         {110, 10}, "right"},
        {"without mouseChildren the container is hit as one", [&] { left->setMouseChildren(false); }, {50, 50}, "left"},
        {"points outside a mask are skipped",
         [&] {
             // Undoes the previous row; otherwise the panel would be hit as one and "left" would
             // be the answer with or without a mask.
             left->setMouseChildren(true);
             // The window ends at y 40 and the button spans y 25 to 75. So (50, 60) is on the
             // button but outside the mask and falls to the panel, while (50, 30) is inside both.
             // There the window is the topmost child, yet the button is expected: a shape used as
             // a mask is not hit itself.
             auto window = filled(0, 0, 100, 40);
             left->addChild(window);
             leftButton->setMask(window);
         },
         {50, 60}, "left"},
        {"inside the mask the masked node is hit", [] {}, {50, 30}, "leftButton"},
        {"nothing hit means the stage", [&] { right->setVisible(false); }, {150, 150}, "stage"},
    };
    for (const auto& c : cases) {
        c.arrange();
        auto target = targetAt(c.at);
        // Stops the test here, since the next line reads the target's name.
        ASSERT_NE(target, nullptr) << c.what;
        EXPECT_EQ(target->name(), c.expected) << c.what;
    }
}

TEST_F(PointerDispatch, ThePointerIsOverNodesOnlyWhilePressedAndAReleaseSendsNoOut) {
    record({stage, left, leftButton, right, rightButton});
    pointer.move({50, 50});
    EXPECT_TRUE(log.empty()) << "no finger, no events";

    pointer.press({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{
                       "leftButton:over", "left:over", "stage:over",               // over bubbles
                       "leftButton:rollOver", "left:rollOver", "stage:rollOver",  // each node entered
                       "leftButton:down", "left:down", "stage:down"}));
    log.clear();

    // Out and over bubble, so the stage hears both although the pointer never left it. The roll
    // events go only to nodes really left or entered, so the stage gets neither. The whole leaving
    // side comes before the entering side, and the move comes last, at the new target.
    pointer.move({150, 50});  // across to the other panel's button
    EXPECT_EQ(log, (std::vector<std::string>{"leftButton:out", "left:out", "stage:out", "leftButton:rollOut", "left:rollOut",
                                             "rightButton:over", "right:over", "stage:over", "rightButton:rollOver",
                                             "right:rollOver", "rightButton:move", "right:move", "stage:move"}));
    log.clear();

    pointer.release({150, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"rightButton:up", "right:up", "stage:up"}));
    log.clear();

    pointer.press({50, 50});  // a new finger: nothing is sent to where the last one was
    // The first entry is already the new over; an out for the old button would have come before
    // it.
    EXPECT_EQ(log.front(), "leftButton:over");
    EXPECT_EQ(std::count(log.begin(), log.end(), "rightButton:out"), 0);
}

TEST_F(PointerDispatch, KeysGoToTheFocusOrTheStageAndCanBeConsumed) {
    std::vector<std::string> keys;
    auto consumer = stage->addEventListener(EventType::KeyDown, [&](Event& e) {
        // Without a focus the target is the stage itself. With one it is the focused node, and the
        // stage's listener hears the key by bubbling.
        keys.push_back(e.target()->name() + ":" + std::to_string(e.keyCode()));
        if (e.keyCode() == KeyCode::BACK) e.consume();
    });
    // keyDown() returns whether a listener consumed the key: true for BACK, false for the keys
    // that are only noted.
    EXPECT_TRUE(stage->keyDown(KeyCode::BACK));
    EXPECT_FALSE(stage->keyDown('X'));
    stage->setFocus(leftButton);
    EXPECT_FALSE(stage->keyDown('Y'));
    EXPECT_EQ(keys, (std::vector<std::string>{"stage:16777238", "stage:88", "leftButton:89"}));

    std::vector<std::string> focus;
    leftButton->addEventListener(EventType::FocusOut, [&](Event& e) { focus.push_back("out to " + std::string(e.relatedObject() ? "node" : "none")); });
    // The point is on the right panel below its button. Nothing takes the focus over, so the event
    // names no related node.
    pointer.tap({150, 150});  // a press elsewhere removes the focus
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_EQ(focus, (std::vector<std::string>{"out to none"}));
}

TEST_F(PointerDispatch, TheStageTellsOfResizeAndActivation) {
    std::vector<std::string> events;
    stage->addEventListener(EventType::Resize, [&](Event&) {
        events.push_back("resize " + std::to_string(int(stage->stageWidth())) + "x" + std::to_string(int(stage->stageHeight())));
    });
    stage->addEventListener(EventType::Activate, [&](Event&) { events.push_back("activate"); });
    stage->addEventListener(EventType::Deactivate, [&](Event&) { events.push_back("deactivate"); });
    stage->setSize(720, 1280);
    // The same size again must send nothing: only one resize is expected for the two calls.
    stage->setSize(720, 1280);
    stage->deactivate();
    stage->activate();
    EXPECT_EQ(events, (std::vector<std::string>{"resize 720x1280", "deactivate", "activate"}));
}

TEST_F(PointerDispatch, AnExceptionInAListenerStopsNeitherTheOthersNorTheDispatch) {
    std::vector<std::string> errors;
    // The exception is expected here with its message, while press() returns normally to the test.
    loop().setErrorHook([&](const UncaughtError& error) { errors.push_back(error.message); });
    int reached = 0;
    leftButton->addEventListener(EventType::PointerDown, [](Event&) { throw std::runtime_error("broken listener"); });
    leftButton->addEventListener(EventType::PointerDown, [&](Event&) { ++reached; });
    stage->addEventListener(EventType::PointerDown, [&](Event&) { ++reached; });
    pointer.press({50, 50});
    // Two: the button's second listener and the stage's, both after the one that throws.
    EXPECT_EQ(reached, 2);
    EXPECT_EQ(errors, (std::vector<std::string>{"broken listener"}));
}

}  // namespace
