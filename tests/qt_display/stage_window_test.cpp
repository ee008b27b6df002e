/*
 * Sends Qt events to a stage window and checks what the stage, its nodes and the window's drawing
 * make of them. Events are delivered directly and frame requests are sent by hand, so a test
 * decides when a drawing may happen. The drawing tests first show the window and let it settle,
 * then count paints relative to that point.
 */
#include "qt_display_fixture.h"
#include "runtime/display/key_code.h"
#include "runtime/display/shape.h"
#include "runtime/display/sprite.h"
#include "runtime/qt/render_to_image.h"
#include "runtime/qt/stage_window.h"
#include "runtime/text/text_field.h"
#include "runtime/text/utf.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

using namespace rt;

class StageWindowTest : public qt::testing::QtDisplayTest {
protected:
    // The box fills 0 to 100 and the input field starts at y = 200, so a press at 40, 50 can hit
    // the box alone.
    StageWindowTest() {
        auto shape = std::make_shared<Shape>();
        shape->graphics().beginFill(0x336699);
        shape->graphics().drawRect(0, 0, 100, 100);
        box->addChild(shape);
        box->setName("box");
        stage->addChild(box);
        field->setType(TextFieldType::Input);
        field->setPosition(0, 200);
        field->setWidth(300);
        field->setHeight(40);
        stage->addChild(field);
    }

    // sendEvent returns after the event was handled, so the event may live on the caller's stack
    // and be read afterwards.
    void send(QEvent& event) { QCoreApplication::sendEvent(&window, &event); }

    // The platform's frame request, sent by hand, so that the tests need no real time.
    void frame() {
        QEvent request(QEvent::UpdateRequest);
        send(request);
    }

    // Shows the window and lets it draw what the showing left pending.
    void showAndSettle() {
        window.show();
        // Showing is up to the platform, so events are processed until the first paint, in ten
        // rounds at most.
        for (int i = 0; i < 10 && window.paintCount() == 0; ++i) QCoreApplication::processEvents();
        ASSERT_GE(window.paintCount(), 1) << "the first exposure draws";
        // Draws what is still marked as changed, so that later paint counts start from a stage
        // with nothing pending.
        frame();
    }

    void mouse(QEvent::Type type, QPointF at) {
        // Qt gives the buttons as they are after the event, so a release reports none held.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, at, Qt::LeftButton, buttons, Qt::NoModifier);
        send(event);
    }

    bool key(int qtKey, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, qtKey, modifiers, text);
        send(event);
        // A key that the window leaves unaccepted is free for the system to handle; that is what
        // the result tells.
        return event.isAccepted();
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<Sprite> box = std::make_shared<Sprite>();
    std::shared_ptr<TextField> field = std::make_shared<TextField>();
    // Declared after the stage it is built from, so it is constructed later and destroyed earlier.
    qt::StageWindow window{stage};
};

TEST_F(StageWindowTest, TheStageTakesTheWindowsSize) {
    window.resize(360, 640);
    QResizeEvent event(QSize(360, 640), QSize(480, 690));
    // Delivers the new size at once, without waiting for the platform to report it.
    send(event);
    EXPECT_EQ(stage->stageWidth(), 360);
    EXPECT_EQ(stage->stageHeight(), 640);
}

TEST_F(StageWindowTest, MousePressesReachTheNodeUnderThePointer) {
    std::vector<std::string> events;
    box->addEventListener(EventType::PointerDown, [&](Event& e) { events.push_back("down " + std::to_string(int(e.stageX()))); });
    box->addEventListener(EventType::PointerUp, [&](Event&) { events.push_back("up"); });
    mouse(QEvent::MouseMove, {50, 50});  // no button: no finger
    mouse(QEvent::MouseButtonPress, {40, 50});
    mouse(QEvent::MouseButtonRelease, {40, 50});
    EXPECT_EQ(events, (std::vector<std::string>{"down 40", "up"}));
}

TEST_F(StageWindowTest, EscapeIsTheBackKeyAndWhatNothingUsesGoesToTheSystem) {
    bool consume = true;
    std::vector<int> codes;
    stage->addEventListener(EventType::KeyDown, [&](Event& e) {
        codes.push_back(e.keyCode());
        if (consume) e.consume();
    });
    EXPECT_TRUE(key(Qt::Key_Escape));
    EXPECT_TRUE(key(Qt::Key_Back));
    // The listener still sees the next Escape but no longer consumes it, so the window has to
    // leave the event unaccepted. Three codes are recorded for four keys, as PageUp does not reach
    // the stage.
    consume = false;
    EXPECT_FALSE(key(Qt::Key_Escape));
    EXPECT_FALSE(key(Qt::Key_PageUp)) << "keys without a runtime code are not sent";
    EXPECT_EQ(codes, (std::vector<int>{KeyCode::BACK, KeyCode::BACK, KeyCode::BACK}));
}

TEST_F(StageWindowTest, KeysTextAndTheInputMethodEditTheFocusedField) {
    stage->setFocus(field);
    EXPECT_TRUE(key(Qt::Key_A, "a"));
    EXPECT_TRUE(key(Qt::Key_B, "b"));
    EXPECT_TRUE(key(Qt::Key_Backspace));
    QInputMethodEvent composing(QString::fromUtf8("ni"), {});
    send(composing);
    // The backspace removed the "b", and the text being composed shows as the composition range,
    // not as part of text().
    EXPECT_EQ(field->text(), "a");
    EXPECT_GT(field->compositionEnd(), field->compositionBegin());
    QInputMethodEvent commit;
    // The commit ends the composition with its final text, which lands at the caret behind the
    // "a".
    commit.setCommitString(QString::fromUtf8("你"));
    send(commit);
    EXPECT_EQ(field->text(), toUtf8(u"a你"));

    // The window answers by filling the asked values into the event. The cursor is at 2, behind
    // both characters, and without a focused field input is reported as disabled.
    QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImSurroundingText | Qt::ImCursorPosition);
    send(query);
    EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());
    EXPECT_EQ(query.value(Qt::ImSurroundingText).toString(), QString::fromUtf8("a你"));
    EXPECT_EQ(query.value(Qt::ImCursorPosition).toInt(), 2);
    stage->setFocus(nullptr);
    QInputMethodQueryEvent unfocused(Qt::ImEnabled);
    send(unfocused);
    EXPECT_FALSE(unfocused.value(Qt::ImEnabled).toBool());
}

// A frame request draws only when the stage marked something as changed.
TEST_F(StageWindowTest, TheWindowDrawsOnlyWhenTheStageChanged) {
    showAndSettle();
    const int shown = window.paintCount();
    frame();
    EXPECT_EQ(window.paintCount(), shown) << "nothing changed, nothing drawn";
    box->setX(10);
    // Two changes without a frame between them have to be gathered into a single paint.
    box->setAlpha(0.5);
    EXPECT_TRUE(stage->renderRequested());
    frame();
    EXPECT_EQ(window.paintCount(), shown + 1) << "changes before a drawing make one drawing";
    EXPECT_FALSE(stage->renderRequested());
    frame();
    EXPECT_EQ(window.paintCount(), shown + 1);
}

TEST_F(StageWindowTest, AChangedTextRepaintsItsOwnBoxAndAResizeRepaintsAll) {
    // Set before settling, so that repainting the background falls before the count is taken.
    stage->setColor(0xFFFFFF);  // black text on white
    showAndSettle();
    const int shown = window.paintCount();
    field->setText("changed");
    frame();
    ASSERT_EQ(window.paintCount(), shown + 1);
    const QRect painted = window.lastPaintedRegion().boundingRect();
    EXPECT_TRUE(painted.contains(QRect(0, 200, 300, 40))) << "the field's box";
    // The field's box has 12000 pixels; the limit of an eighth of the window leaves room for a
    // margin around it but not for a full repaint.
    EXPECT_LT(painted.width() * painted.height(), window.width() * window.height() / 8) << "and little else";
    // What the window shows is what a full drawing gives.
    const QImage shows = QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage().convertToFormat(
        QImage::Format_ARGB32_Premultiplied);
    // The partial repaint is compared with a full drawing of the stage, so a stale pixel anywhere
    // in the window fails here.
    EXPECT_TRUE(shows == qt::renderToImage(*stage));

    window.resize(360, 640);
    QResizeEvent resized(QSize(360, 640), QSize(480, 690));
    send(resized);
    frame();
    // After the resize the region has to be the whole new size, including the parts whose content
    // did not change.
    EXPECT_EQ(window.lastPaintedRegion(), QRegion(0, 0, 360, 640));
}

}  // namespace
