#include "runtime/qt/stage_window.h"

#include <QPainter>

namespace rt::qt {

StageWindow::StageWindow() {
    setTitle("Hovrel Mobile");
    resize(320, 460);
}

void StageWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(0, 0), size()), Qt::black);
}

}  // namespace rt::qt
