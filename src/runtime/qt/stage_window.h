#pragma once

#include <QRasterWindow>

namespace rt::qt {

// The application window: draws the stage.
class StageWindow : public QRasterWindow {
public:
    StageWindow();

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace rt::qt
