/*
 * Renders a sample card, glowing shapes and text with the Qt text engine, and checks single
 * pixels, amounts of dark pixels and text measures. Colours are compared with a small tolerance
 * and partly taken from the theme. Positions on the card are written as the card's offset of 40
 * plus the place inside it.
 */
#include "qt_display_fixture.h"
#include "runtime/assets/asset_library.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/shape.h"
#include "runtime/qt/render_to_image.h"
#include "runtime/text/text_field.h"
#include "runtime/text/utf.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace rt;

QRgb themeRgb(const std::string& path) {
    // Skips the first character, reads the rest as hexadecimal and sets full alpha: "#336699"
    // would give 0xFF336699. A value without hexadecimal digits makes stoul throw.
    return QRgb(std::stoul(AssetLibrary::builtIn().themeValue(path)->get<std::string>().substr(1), nullptr, 16)) | 0xFF000000u;
}

// Compares each colour channel by itself and ignores alpha; with the default tolerance 100 matches
// 103 but not 104.
bool near(QRgb a, QRgb b, int tolerance = 3) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Pixels clearly darker than the background: ink of text.
int inkIn(const QImage& image, const QRect& area) {
    int ink = 0;
    // QRect's bottom and right are the last pixels inside, so the loops include them: a height of
    // 48 from 72 ends at 119. The area must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) ++ink;
        }
    }
    return ink;
}

class SampleRender : public qt::testing::QtDisplayTest {};

TEST_F(SampleRender, TheSampleCardDrawsItsShapesBitmapFilterAndBothScripts) {
    auto card = AssetLibrary::builtIn().createClip("SampleCard");
    ASSERT_NE(card, nullptr);
    card->setPosition(40, 40);
    // The background is black, which inkIn would count as ink, so the areas measured below have to
    // lie on the card.
    const QImage image = qt::renderToImage(*card, 640, 520, 0xFF000000u);

    EXPECT_TRUE(near(image.pixel(30, 30), qRgb(0, 0, 0))) << "outside the card the background shows";
    EXPECT_TRUE(near(image.pixel(40 + 540, 40 + 100), themeRgb("color.surface"))) << "the card's surface";
    EXPECT_TRUE(near(image.pixel(40 + 32 + 6, 40 + 320 + 6), themeRgb("color.primary"))) << "the button face";
    const QRgb greyed = image.pixel(40 + 268 + 6, 40 + 320 + 6);
    // Grey means nearly equal channels, so red and green are each held against blue instead of
    // against a fixed colour.
    EXPECT_TRUE(std::abs(qRed(greyed) - qBlue(greyed)) <= 2 && std::abs(qGreen(greyed) - qBlue(greyed)) <= 2)
        << "the colour-matrix filter greys the second button: " << std::hex << greyed;
    // At a scale of 4 the bitmap's column 5 covers 20 to 23, and the added 2 picks a pixel inside
    // it, away from the edges.
    EXPECT_TRUE(near(image.pixel(40 + 32 + 5 * 4 + 2, 40 + 32 + 2), themeRgb("color.primary"))) << "the icon bitmap, scaled by 4";
    EXPECT_TRUE(near(image.pixel(40 + 424 + 28, 40 + 336 + 28), themeRgb("color.surface"))) << "the switch's knob, off";
    EXPECT_TRUE(near(image.pixel(40 + 424 + 80, 40 + 336 + 28), themeRgb("color.off"))) << "the switch's track, off";

    // The title: Chinese ("客厅", two em of 32 units) first, then English.
    auto title = card->getChildAs<TextField>("tfTitle");
    const int titleLeft = 40 + 104 + int(TextField::GUTTER);
    EXPECT_GT(inkIn(image, QRect(titleLeft, 40 + 32, 64, 48)), 60) << "the Chinese glyphs are drawn";
    // The area starts 72 to the right, past the 64 of the two Chinese glyphs, so that their ink
    // cannot stand in for the English.
    EXPECT_GT(inkIn(image, QRect(titleLeft + 72, 40 + 32, int(title->textWidth()) - 72, 48)), 60) << "the English ones too";
    EXPECT_EQ(inkIn(image, QRect(40 + 200, 40 + 412, 300, 20)), 0) << "no stray ink below the button row";
}

TEST_F(SampleRender, AGlowTintsAroundOrInsideWhatTheNodeDraws) {
    auto glowing = [](bool inner) {
        auto shape = std::make_shared<Shape>();
        shape->graphics().beginFill(0x0000FF);
        shape->graphics().drawRect(0, 0, 60, 60);
        // The square now covers 20 to 80 on both axes: 18 lies just outside its left edge, 22 just
        // inside, and 50 is the middle.
        shape->setPosition(20, 20);
        GlowFilter glow;
        glow.color = 0xFF0000;
        glow.blurX = glow.blurY = 12;
        glow.inner = inner;
        shape->setFilters({glow});
        return qt::renderToImage(*shape, 100, 100, 0xFFFFFFFFu);
    };
    const QImage outer = glowing(false);
    EXPECT_TRUE(near(outer.pixel(50, 50), qRgb(0, 0, 255))) << "the drawing lies over its outer glow";
    EXPECT_GT(qRed(outer.pixel(18, 50)) - qBlue(outer.pixel(18, 50)), 20) << "red just outside the edge";
    EXPECT_TRUE(near(outer.pixel(2, 2), qRgb(255, 255, 255), 8)) << "the glow fades out";
    const QImage inner = glowing(true);
    EXPECT_GT(qRed(inner.pixel(22, 50)), 100) << "red just inside the edge";
    EXPECT_TRUE(near(inner.pixel(50, 50), qRgb(0, 0, 255), 8)) << "the middle keeps its colour";
    EXPECT_TRUE(near(inner.pixel(10, 50), qRgb(255, 255, 255))) << "nothing outside";
}

TEST_F(SampleRender, ChineseTextHasGlyphsInTheFontsThatTheEngineUses) {
    const QFont font = qt::QtTextEngine::fontFor(TextFormat{});
    EXPECT_TRUE(QFontInfo(font).family().startsWith("Noto Sans CJK")) << QFontInfo(font).family().toStdString();
    const QFontMetrics metrics(font);
    // The literal's closing zero is part of the range, hence the exception for 0.
    for (char32_t c : U"客厅灯光已打开關閉") EXPECT_TRUE(c == 0 || metrics.inFontUcs4(c)) << "U+" << std::hex << unsigned(c);
}

TEST_F(SampleRender, TheQtEngineMeasuresWrapsAndPlacesCarets) {
    auto field = std::make_shared<TextField>();
    field->setFontSize(28);
    field->setText(toUtf8(u"灯光 Lights"));
    // Refers into the field's layout, so it is read before the field is changed further down.
    const auto& line = field->layout().lines.front();
    EXPECT_GT(field->textWidth(), 28 * 2 + 28 * 2) << "two ideographs of one em each, and more";
    EXPECT_GT(field->textHeight(), 28);
    // There is one caret before each character and one after the last: nine characters need ten
    // positions.
    ASSERT_EQ(line.caretX.size(), field->length() + 1);
    EXPECT_TRUE(std::is_sorted(line.caretX.begin(), line.caretX.end()));
    EXPECT_NEAR(line.caretX[1], 28, 2) << "an ideograph advances one em";

    field->setWordWrap(true);
    field->setWidth(120);
    field->setText("Turn every light in the living room off");
    EXPECT_GT(field->layout().lines.size(), 2u);
    // The text has the width of 120 less a gutter on each side; the extra 0.5 allows for rounding.
    EXPECT_LE(field->textWidth(), 120 - 2 * TextField::GUTTER + 0.5);
}

}  // namespace
