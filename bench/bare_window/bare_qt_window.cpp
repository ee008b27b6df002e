// The floor of bench_startup: a bare Qt window of the application window's
// size that paints one line of Chinese in the application's font, and, like
// the application's window, writes "first frame" to standard output and quits
// after its first paint when HOVREL_EXIT_AFTER_FIRST_FRAME is set.

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

#include <cstdio>

namespace {

class BareWindow : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect area(0, 0, width(), height());
        painter.fillRect(area, QColor(0xF2, 0xF4, 0xF7));
        QFont font("Noto Sans CJK SC");
        font.setPixelSize(28);
        painter.setFont(font);
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("欢迎回家，请登录"));
        if (++_paints == 1 && qEnvironmentVariableIsSet("HOVREL_EXIT_AFTER_FIRST_FRAME")) {
            std::fputs("first frame\n", stdout);
            std::fflush(stdout);
            QCoreApplication::quit();
        }
    }

private:
    int _paints = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    BareWindow window;
    window.resize(480, 690);
    window.show();
    return QGuiApplication::exec();
}
