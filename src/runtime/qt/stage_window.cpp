/*
 * Connects a Qt raster window and a stage in both directions. Qt's events become stage calls for
 * size, pointer, keys, text and activation, while the stage calls back through StageHost for
 * frames, cursor, keyboard and exit. A frame takes several steps: requestRender schedules an
 * update request, event() moves the stage's damage into the window's dirty region, and paintEvent
 * draws that region. The window is the stage's host from its constructor to its destructor.
 */
#include "runtime/qt/stage_window.h"

#include "runtime/display/text_input_target.h"
#include "runtime/qt/damage_region.h"
#include "runtime/qt/qt_key_mapping.h"
#include "runtime/text/text_field.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QPainter>

#include <cstdio>

namespace rt::qt {
namespace {

Point pointOf(const QPointF& p) { return {p.x(), p.y()}; }

std::string utf8Of(const QString& text) { return text.toStdString(); }

}  // namespace

StageWindow::StageWindow(std::shared_ptr<Stage> stage) : _stage(std::move(stage)) {
    setTitle("Hovrel Mobile");
    resize(480, 690);
    // Gives the stage its size at once, without waiting for a resize event.
    _stage->setSize(width(), height());
    _stage->setHost(this);
    _exitAfterFirstFrame = qEnvironmentVariableIsSet("HOVREL_EXIT_AFTER_FIRST_FRAME");
    // Passing `this` as the context ends the connection with the window, so the lambda cannot run
    // on a destroyed one.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                     [this](Qt::ApplicationState state) { applicationStateChanged(state); });
}

// The stage is shared and may outlive the window, so it must not keep a pointer to it.
StageWindow::~StageWindow() { _stage->setHost(nullptr); }

// Qt merges requests made before the next frame into one UpdateRequest, which arrives in event().
void StageWindow::requestRender() { requestUpdate(); }

void StageWindow::takeStageDamage() {
    const QRegion damage = damageRegion(_stage->takeDamage());
    if (!damage.isEmpty()) update(damage);
}

void StageWindow::setPointerShape(PointerShape shape) {
    _pointerShape = shape;
    updateCursor();
}

void StageWindow::setPointerVisible(bool visible) {
    _pointerVisible = visible;
    updateCursor();
}

// Hiding wins over the shape. The shape is kept while hidden, so that showing the pointer again
// brings it back; shapes other than Hand show as an arrow.
void StageWindow::updateCursor() {
    if (!_pointerVisible) {
        setCursor(Qt::BlankCursor);
    } else {
        setCursor(_pointerShape == PointerShape::Hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

void StageWindow::setSoftKeyboardVisible(bool visible) { QGuiApplication::inputMethod()->setVisible(visible); }

// Makes the input method ask again for the state it holds; answerInputMethodQuery gives the
// answers.
void StageWindow::inputStateChanged() { QGuiApplication::inputMethod()->update(Qt::ImQueryAll); }

void StageWindow::exit() { QCoreApplication::quit(); }

void StageWindow::applicationStateChanged(Qt::ApplicationState state) {
    const bool active = state == Qt::ApplicationActive;
    // Inactive, hidden and suspended all count as not active, so going from inactive to hidden
    // does not deactivate the stage twice. `_active` starts true, so a first report of the active
    // state does nothing.
    if (active == _active) return;
    _active = active;
    if (active) {
        _stage->activate();
    } else {
        _stage->deactivate();
    }
}

void StageWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    _renderer.render(painter, *_stage, event->region());
    _lastPaintedRegion = event->region();
    ++_paintCount;
    // The count has already been raised, so 1 means the paint just done is the first.
    if (_exitAfterFirstFrame && _paintCount == 1) reportFirstFrame();
}

void StageWindow::reportFirstFrame() {
    std::fputs("first frame\n", stdout);
    // Output to a pipe is buffered; flushing lets a waiting reader see the line at once.
    std::fflush(stdout);
    QCoreApplication::quit();
}

void StageWindow::resizeEvent(QResizeEvent*) { _stage->setSize(width(), height()); }

void StageWindow::mousePressEvent(QMouseEvent* event) {
    // Mouse events synthesized from touch are dropped, because touchEvent handles the finger
    // itself and a tap would otherwise press twice.
    if (event->source() != Qt::MouseEventNotSynthesized || event->button() != Qt::LeftButton) return;
    _stage->pointerDown(pointOf(event->position()), runtimeModifiers(event->modifiers()));
}

void StageWindow::mouseMoveEvent(QMouseEvent* event) {
    // A move has no button of its own, so the held buttons are tested. Hovering without the left
    // button does not reach the stage.
    if (event->source() != Qt::MouseEventNotSynthesized || !(event->buttons() & Qt::LeftButton)) return;
    _stage->pointerMove(pointOf(event->position()), runtimeModifiers(event->modifiers()));
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->source() != Qt::MouseEventNotSynthesized || event->button() != Qt::LeftButton) return;
    _stage->pointerUp(pointOf(event->position()), runtimeModifiers(event->modifiers()));
}

// The first finger down is the pointer until it lifts; other fingers are ignored.
void StageWindow::touchEvent(QTouchEvent* event) {
    // A touch event left unaccepted would be turned into mouse events by Qt.
    event->accept();
    if (event->type() == QEvent::TouchCancel) {
        _touchId = -1;
        _stage->pointerCancel();
        return;
    }
    for (const QEventPoint& point : event->points()) {
        // -1 means that no finger is the pointer. If finger 0 lifts while finger 1 is still down,
        // finger 1 does not take over: its state is no longer Pressed, so only a new press starts
        // a pointer again.
        if (_touchId < 0 && point.state() == QEventPoint::Pressed) {
            _touchId = point.id();
            _stage->pointerDown(pointOf(point.position()));
        } else if (point.id() == _touchId) {
            if (point.state() == QEventPoint::Released) {
                _touchId = -1;
                _stage->pointerUp(pointOf(point.position()));
            } else if (point.state() == QEventPoint::Updated) {
                _stage->pointerMove(pointOf(point.position()));
            }
        }
    }
}

void StageWindow::keyPressEvent(QKeyEvent* event) {
    // Paste is taken before the key mapping, so the stage gets the clipboard's text and no keyDown
    // for it.
    if (event->matches(QKeySequence::Paste)) {
        _stage->textInput(utf8Of(QGuiApplication::clipboard()->text()));
        event->accept();
        return;
    }
    bool used = false;
    // The stage sees the key first; its text is typed only if keyDown did not use it, so one press
    // does not act twice.
    if (const auto code = runtimeKeyCode(event->key())) used = _stage->keyDown(*code, runtimeModifiers(event->modifiers()));
    const QString text = event->text();
    // Only the first character is tested. Keys such as Backspace and Escape carry control
    // characters and type nothing, nor do combinations with Control.
    const bool printable = !text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier);
    if (!used && printable) {
        _stage->textInput(utf8Of(text));
        used = true;
    }
    // What nothing used goes on to the system (the back key leaves the application).
    event->setAccepted(used);
}

bool StageWindow::event(QEvent* event) {
    switch (event->type()) {
        // The frame request paints the window's dirty region: the stage's damage goes in first.
        case QEvent::UpdateRequest: takeStageDamage(); return QRasterWindow::event(event);
        // QWindow has no handlers of its own for input-method events, so they are passed on from
        // here.
        case QEvent::InputMethod: inputMethodEvent(static_cast<QInputMethodEvent*>(event)); return true;
        case QEvent::InputMethodQuery: answerInputMethodQuery(static_cast<QInputMethodQueryEvent*>(event)); return true;
        default: return QRasterWindow::event(event);
    }
}

void StageWindow::inputMethodEvent(QInputMethodEvent* event) {
    // Committed text goes in before the new composition. An empty preedit string is passed on too,
    // which tells the stage that nothing is being composed any more.
    if (!event->commitString().isEmpty()) _stage->textInput(utf8Of(event->commitString()));
    _stage->textComposition(utf8Of(event->preeditString()));
    event->accept();
}

void StageWindow::answerInputMethodQuery(QInputMethodQueryEvent* query) {
    auto focused = _stage->focus();
    // Without a focus the cast yields null and input is reported as disabled.
    auto* target = dynamic_cast<TextInputTarget*>(focused.get());
    const bool enabled = target != nullptr && target->acceptsTextInput();
    const auto* field = dynamic_cast<const TextField*>(focused.get());
    const Qt::InputMethodQueries queries = query->queries();
    if (queries & Qt::ImEnabled) query->setValue(Qt::ImEnabled, enabled);
    if (enabled) {
        const std::u16string text = target->inputText();
        const Rect caret = target->inputCaretRect();
        query->setValue(Qt::ImSurroundingText, QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
        query->setValue(Qt::ImCursorPosition, static_cast<int>(target->inputCaretIndex()));
        // The anchor equals the caret, so the input method is told of no selection.
        query->setValue(Qt::ImAnchorPosition, static_cast<int>(target->inputCaretIndex()));
        query->setValue(Qt::ImCursorRectangle, QRectF(caret.x, caret.y, caret.width, caret.height));
        Qt::InputMethodHints hints = Qt::ImhNone;
        if (field != nullptr && field->displayAsPassword()) hints |= Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData;
        // Only exactly "0-9" asks for a digit keyboard; a set such as "0-9." does not.
        if (field != nullptr && field->restrict() == "0-9") hints |= Qt::ImhDigitsOnly;
        query->setValue(Qt::ImHints, int(hints));
    }
    query->accept();
}

}  // namespace rt::qt
