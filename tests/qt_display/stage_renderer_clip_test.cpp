#include "qt_display_fixture.h"
#include "runtime/display/display_object_container.h"
#include "runtime/qt/stage_renderer.h"
#include "support/scroll_list_clips.h"

#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

namespace {

using namespace rt;
using hovrel::testing::ScrollListClips;

class StageRendererClip : public qt::testing::QtDisplayTest {};

// The drawing commands of a 200 × 100 window onto a list of `rows` rows of
// 200 × 40, scrolled by 30: rows 0 to 3 meet the window.
QByteArray commandsOfList(int rows) {
    auto list = ScrollListClips::list(200, 100);
    auto container = list->getChildAs<DisplayObjectContainer>("container");
    container->setY(-30);
    for (int i = 0; i < rows; ++i) {
        auto row = ScrollListClips::item(200, 40);
        row->setY(i * 40);
        container->addChild(row);
    }
    QPicture picture;
    QPainter painter(&picture);
    qt::StageRenderer().renderNode(painter, *list);
    painter.end();
    return QByteArray(picture.data(), static_cast<qsizetype>(picture.size()));
}

TEST_F(StageRendererClip, RowsOutsideTheClipAreNotDrawn) {
    const QByteArray visibleOnly = commandsOfList(4);
    EXPECT_EQ(commandsOfList(300), visibleOnly);
    EXPECT_NE(commandsOfList(3), visibleOnly);  // the fourth row, partly shown, is drawn
}

}  // namespace
