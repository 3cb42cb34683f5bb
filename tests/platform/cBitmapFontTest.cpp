/*
 * Checks bitmap fonts from their XML description to the laid-out text. A small font is built in
 * memory and registered under a name, and text fields then find it by that name and report bounds
 * that can be worked out by hand from its advances. The registry outlives a single test, so each
 * name registered here is removed again. The last test feeds broken descriptions to the parser and
 * looks at the error text.
 */
#include <string>

#include "PlatformTestUtil.h"
#include "platform/display/cBitmapFont.h"
#include "platform/display/cTextField.h"

namespace {
// A font drawn at size 20: digits 10 wide (advance 12), space advance 6, line height 24.
std::string fontXml() {
    std::string xml = R"(<?xml version="1.0"?><font><info face="Test" size="20"/>
<common lineHeight="24" base="18" scaleW="256" scaleH="64" pages="1"/><pages><page id="0" file="t.png"/></pages><chars>)";
    for (int i = 0; i < 10; ++i) {
        // '0' + i is an int, so the id is written as a character code: the digit 7 becomes id 55
        // at x = 84.
        xml += "<char id=\"" + std::to_string('0' + i) + "\" x=\"" + std::to_string(i * 12) +
               "\" y=\"0\" width=\"10\" height=\"16\" xoffset=\"1\" yoffset=\"2\" xadvance=\"12\" page=\"0\"/>";
    }
    // Ids 32 and 47 are the space and the slash. The only kerning pair is 49, 49, which draws "11"
    // together by 2.
    xml += R"(<char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="6" page="0"/>
<char id="47" x="130" y="0" width="8" height="20" xoffset="0" yoffset="0" xadvance="8" page="0"/>
</chars><kernings><kerning first="49" second="49" amount="-2"/></kernings></font>)";
    return xml;
}

struct cFontFixture : ::testing::Test {
    void SetUp() override {
        std::string err;
        font = cBitmapFont::parse(solidTexture(256, 64), fontXml(), "test-font.xml", &err);
        ASSERT_NE(font, nullptr) << err;
        // The registered name differs from the face name "Test" in the XML; lookups go by the
        // registered one.
        cBitmapFont::registerFont("TestFont", font);
    }
    void TearDown() override { cBitmapFont::unregisterFont("TestFont"); }
    cBitmapFont::Ptr font;
};
}  // namespace

TEST_F(cFontFixture, ParsesGlyphsMetricsAndKerning) {
    EXPECT_EQ(font->name(), "Test");
    EXPECT_EQ(font->size(), 20);
    EXPECT_EQ(font->lineHeight(), 24);
    const auto* g = font->glyph('7');
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->x, 84);
    EXPECT_EQ(g->xAdvance, 12);
    ASSERT_NE(g->texture, nullptr);
    // The glyph's texture is a part of the page: x = 7 * 12 = 84, and the width is the drawn 10,
    // not the advance of 12.
    EXPECT_EQ(g->texture->region(), cRectangle(84, 0, 10, 16));
    EXPECT_EQ(font->glyph('A'), nullptr);
    EXPECT_EQ(font->kerning('1', '1'), -2);
    EXPECT_EQ(font->kerning('1', '2'), 0);
    EXPECT_EQ(cBitmapFont::find("TestFont"), font);
    EXPECT_EQ(cBitmapFont::find("GameFont"), nullptr);
}

TEST_F(cFontFixture, TextFieldReportsTheSizeOfItsLaidOutText) {
    // Font size 40: twice the drawn size.
    cTextField tf(550, 60, "12 / 30", "TestFont", 40, 0xFFFFFF);
    tf.setHAlign(cHAlign::Left);
    tf.setVAlign(cVAlign::Center);
    cRectangle b = tf.textBounds();
    // 1,2 = 24; space 6; '/' 8; space 6; 3,0 = 24 -> 68 font units, doubled.
    EXPECT_DOUBLE_EQ(b.width, 136);
    // One line of 24 font units, doubled. Centred in the field of height 60 it starts at (60 - 48)
    // / 2 = 6.
    EXPECT_DOUBLE_EQ(b.height, 48);
    EXPECT_DOUBLE_EQ(b.x, 0);
    EXPECT_DOUBLE_EQ(b.y, 6);
    // The field's own bounds are its area.
    EXPECT_DOUBLE_EQ(tf.width(), 550);

    tf.setHAlign(cHAlign::Right);
    EXPECT_DOUBLE_EQ(tf.textBounds().x, 550 - 136);
    tf.setHAlign(cHAlign::Center);
    EXPECT_DOUBLE_EQ(tf.textBounds().x, (550 - 136) / 2.0);

    // Kerning counts; unknown characters are left out.
    tf.setText("11A");
    EXPECT_DOUBLE_EQ(tf.textBounds().width, (12 + 12 - 2) * 2);

    // Resizing the field to 1.1 times the text, as a layout does, keeps the text size.
    tf.setText("100");
    double w = tf.textBounds().width;
    // "100" is 36 units, doubled to 72, so the field becomes 79.2 wide. The new width has to
    // change the layout area and leave the scale at 1, or the text would be stretched.
    tf.setWidth(w * 1.1);
    EXPECT_DOUBLE_EQ(tf.fieldWidth(), w * 1.1);
    EXPECT_DOUBLE_EQ(tf.scaleX(), 1.0);
    EXPECT_DOUBLE_EQ(tf.textBounds().width, w);
}

TEST_F(cFontFixture, LongTextBreaksBeforeWordsThatDoNotFit) {
    cTextField tf(60, 100, "11 22 33\n4", "TestFont", 20);
    tf.setHAlign(cHAlign::Left);
    tf.setVAlign(cVAlign::Top);
    cRectangle b = tf.textBounds();
    // "11 22" is 22+6+24 = 52 wide and fits in 60; "33" goes down; "4" is its own line.
    EXPECT_DOUBLE_EQ(b.height, 3 * 24);
    // The widest line counts, without the space at the break, which would make it 58. Adding "33"
    // as well would need 52 + 6 + 24 = 82.
    EXPECT_DOUBLE_EQ(b.width, 52);
}

TEST_F(cFontFixture, UnregisteredFontAndEmptyTextShowNothing) {
    // An unknown font name is no error: the field simply measures as zero.
    cTextField none(100, 40, "123", "NoSuchFont", 20);
    none.setHAlign(cHAlign::Left);
    EXPECT_EQ(none.textBounds().width, 0);
    EXPECT_EQ(none.textBounds().height, 0);
    cTextField empty(100, 40, "", "TestFont", 20);
    EXPECT_EQ(empty.textBounds().width, 0);

    // Registering the font later is picked up.
    cBitmapFont::registerFont("NoSuchFont", font);
    // The same field, already measured once as empty, now gives 3 * 12 = 36, so the earlier failed
    // lookup must not stick.
    EXPECT_DOUBLE_EQ(none.textBounds().width, 36);
    cBitmapFont::unregisterFont("NoSuchFont");
}

// A failed parse returns null and fills the error with both the given file name and a hint at the
// cause.
TEST(cBitmapFont, MalformedDescriptionsGiveAClearErrorNamingTheFile) {
    struct cCase {
        const char* what;
        const char* xml;
        const char* mentions;
    };
    // In the off-page case the glyph spans x 250 to 270 on a page 256 wide.
    const cCase cases[] = {
        {"not XML", "<font><chars><char id=", "malformed XML"},
        {"wrong root", "<fnt/>", "<font>"},
        {"no chars", R"(<font><common lineHeight="10"/></font>)", "<chars>"},
        {"no line height", R"(<font><common/><chars/></font>)", "lineHeight"},
        {"glyph off the page", R"(<font><common lineHeight="10"/><chars><char id="65" x="250" y="0" width="20" height="5"/></chars></font>)", "outside"},
        {"char without id", R"(<font><common lineHeight="10"/><chars><char x="0"/></chars></font>)", "without id"},
    };
    for (const auto& c : cases) {
        // Adds the case's label to a failure message, as the cases share the same EXPECT lines.
        SCOPED_TRACE(c.what);
        std::string err;
        EXPECT_EQ(cBitmapFont::parse(solidTexture(256, 64), c.xml, "fonts/game.fnt", &err), nullptr);
        EXPECT_NE(err.find("fonts/game.fnt"), std::string::npos) << err;
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
    }
    // A file that cannot be read is reported the same way, null plus an error with the path.
    std::string err;
    EXPECT_EQ(cBitmapFont::loadFile(solidTexture(8, 8), "/nonexistent/font.xml", &err), nullptr);
    EXPECT_NE(err.find("/nonexistent/font.xml"), std::string::npos);
}
