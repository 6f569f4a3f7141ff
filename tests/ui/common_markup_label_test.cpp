/*
 * Checks that MarkupToRichText turns the game's tag markup into Qt rich text, and that MarkupLabel
 * shows it. One parameterised case per tag gives input markup, fragments the html must contain and
 * must not contain, and the expected shadow flag. A separate test saves a PNG into a temporary
 * folder to check that a picture named without extension is found there. The label test checks
 * that the shadow graphics effect is added and removed as the markup changes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "ui/common/markup_label.h"

namespace tornelio::ui {
namespace {

// One row of the parameter table: every string in contains and absent is searched for as a
// substring of the produced html, and shadow is compared with the result's shadow flag.
struct MarkupCase {
  const char* name;
  const char* markup;
  std::vector<const char*> contains;
  std::vector<const char*> absent;
  bool shadow;
};

// gtest calls PrintTo to print a parameter, so failures and case listings show the case name
// instead of a raw dump of the struct.
void PrintTo(const MarkupCase& c, std::ostream* out) {
  *out << c.name;
}

class MarkupToRichTextTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupToRichTextTest, RendersTag) {
  const MarkupCase& c = GetParam();
  // Pictures are looked up under a folder that should not exist, so no picture is found; this is
  // why the MissingPicture case expects no img tag.
  const RenderedMarkup out = MarkupToRichText(QString::fromUtf8(c.markup), "/nonexistent");
  for (const char* part : c.contains)
    EXPECT_TRUE(out.html.contains(part)) << out.html.toStdString();
  for (const char* part : c.absent)
    EXPECT_FALSE(out.html.contains(part)) << out.html.toStdString();
  EXPECT_EQ(out.shadow, c.shadow);
}

// Indent shows the column rule: x="80" then x=120 gives a first cell 80 wide, a second 120 - 80 =
// 40 wide and a last cell with no width; quoted and unquoted attributes are both read.
// FontWindowsColour shows the byte order: "$000000FF" becomes #ff0000, so the low byte is red.
INSTANTIATE_TEST_SUITE_P(
    Tags, MarkupToRichTextTest,
    ::testing::Values(
        MarkupCase{"Plain", "Técnico", {"<div>Técnico</div>"}, {}, false},
        MarkupCase{"Shadow", "<shad>Gol</shad>", {"<div>Gol</div>"}, {"shad"}, true},
        MarkupCase{"ShadowAnyCase", "<SHAD>Gol</SHAD>", {"Gol"}, {"SHAD"}, true},
        MarkupCase{"Bold", "<b>Gol</b> 12'", {"<b>Gol</b> 12'"}, {}, false},
        MarkupCase{"Underline", "<U>Time</U>", {"<u>Time</u>"}, {}, false},
        // Each line is its own block; an empty line keeps its height.
        MarkupCase{"LineBreaks",
                   "um<BR><BR>dois",
                   {"<div>um</div><div>&nbsp;</div><div>dois</div>"},
                   {},
                   false},
        // A bold run crossing a line break is closed and opened again.
        MarkupCase{"BoldAcrossBreak",
                   "<b>um<br>dois</b>",
                   {"<div><b>um</b></div><div><b>dois</b></div>"},
                   {},
                   false},
        // Columns at pixel positions: cells as wide as the gaps between them.
        MarkupCase{"Indent",
                   "Nome<IND x=\"80\">Força<IND x=120>Idade",
                   {"<td width=\"80\" style=\"white-space:pre\">Nome</td>",
                    "<td width=\"40\" style=\"white-space:pre\">Força</td>",
                    "<td style=\"white-space:pre\">Idade</td>"},
                   {"IND"},
                   false},
        MarkupCase{"FontColourNames",
                   "<FONT color=\"clyellow\" size=\"11\" face=\"Arial\">x</font>",
                   {"color:#ffff00", "font-size:11pt", "font-family:'Arial'", "x</span>"},
                   {},
                   false},
        MarkupCase{
            "FontHexColour", "<FONT color=\"#DFDF00\">x</FONT>", {"color:#DFDF00"}, {}, false},
        MarkupCase{"FontWindowsColour",
                   "<FONT color=\"$000000FF\">x</FONT>",
                   {"color:#ff0000"},
                   {},
                   false},
        MarkupCase{"ParagraphAlign",
                   "<P align=\"center\">Formação inicial: 4-4-2</p>",
                   {"<div align=\"center\">Formação inicial: 4-4-2</div>"},
                   {},
                   false},
        MarkupCase{
            "MissingPicture", "<IMG src=\"i_gol\"> Gol", {"<div> Gol</div>"}, {"<img"}, false},
        MarkupCase{"UnknownTagDropped", "<blink>x</blink>", {"<div>x</div>"}, {"blink"}, false},
        // The shadowed penalty texts: every tag at once, nested.
        MarkupCase{
            "PenaltyText",
            "<SHAD><B><FONT color=\"#FFFFFF\"><P align=\"center\">Gol!</P></FONT></B></SHAD>",
            {"<div align=\"center\"><b><span style=\"color:#FFFFFF\">Gol!</span></b></div>"},
            {"<P", "SHAD"},
            true}));

// The picture is saved as i_gol.png while the markup names only i_gol; the html must carry the
// full path with the extension found on disk.
TEST(MarkupPictureTest, FindsPictureWithoutExtension) {
  QTemporaryDir dir;
  QImage picture(12, 12, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  // The save is asserted so that a failed write stops the test instead of showing up as a failed
  // picture lookup.
  ASSERT_TRUE(picture.save(QDir(dir.path()).filePath("i_gol.png")));

  const RenderedMarkup out = MarkupToRichText("<IMG src=\"i_gol\">Gol", dir.path());
  EXPECT_TRUE(out.html.contains("<img src=\"" + QDir(dir.path()).filePath("i_gol.png") + "\""))
      << out.html.toStdString();
}

// The label takes its shadow from the markup: shadowed text adds a graphics effect, and plain text
// leaves none.
TEST(MarkupLabelTest, ShadowFollowsTheMarkup) {
  MarkupLabel label("<shad>Gol</shad>");
  EXPECT_TRUE(label.hasShadow());
  EXPECT_NE(label.graphicsEffect(), nullptr);
  EXPECT_EQ(label.textFormat(), Qt::RichText);

  // Replacing the markup renders it again, and the effect goes when the new text has no shad tag.
  label.setMarkup("Gol");
  EXPECT_FALSE(label.hasShadow());
  EXPECT_EQ(label.graphicsEffect(), nullptr);
}

}  // namespace
}  // namespace tornelio::ui
