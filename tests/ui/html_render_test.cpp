/*
 * Checks how the terminal renders text. Chat HTML is parsed into styled runs, and runs become ANSI
 * escape sequences at each colour depth. The depth is chosen from NO_COLOR and COLORTERM, colours
 * are mapped onto the 256-colour palette, and a room line is split into its speaker and message.
 */
#include "ui/terminal/html_render.h"

#include <gtest/gtest.h>

#include "ui/terminal/room_line.h"

namespace jelt::ui {
namespace {

constexpr Rgb kRed{0xff, 0, 0};
constexpr Rgb kGreen{0, 0xff, 0};
constexpr Rgb kAccent{0x98, 0xcc, 0xff};
constexpr Rgb kBase{0xaa, 0xbb, 0xcc};

// A style with only a colour set; bold, italic and underline stay off.
TextStyle Color(Rgb color) {
  return TextStyle{color};
}

struct HtmlCase {
  const char* html;
  StyledText expected;
};

// The parsed runs must equal the expected ones exactly, so neighbouring text in the same style has
// to come back as a single run.
class ParseChatHtmlTest : public testing::TestWithParam<HtmlCase> {};

TEST_P(ParseChatHtmlTest, GivesTheStyledRuns) {
  EXPECT_EQ(ParseChatHtml(GetParam().html), GetParam().expected) << GetParam().html;
}

// A closing font tag restores the outer colour. A font tag without a colour, an extra closer, a
// named colour or a five-digit hex changes nothing. Unknown tags vanish, and entities decode while
// a bare "<" or "&" stays. ESC, DEL and U+009B become "?", and a tab becomes a space.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseChatHtmlTest,
    testing::Values(
        HtmlCase{"hello there", {{"hello there", {}}}},
        // A reply of the program, with its decoration's mis-nested <sup>.
        HtmlCase{
            "</s><font color=#98ccff face=\"arial narrow\"><i>‹·<sup>›</i></sup>"
            "<font color=#aabbcc face=\"arial narrow\">ascii: <font color=#98ccff>126",
            {{"‹·›", {kAccent, false, true}}, {"ascii: ", Color(kBase)}, {"126", Color(kAccent)}}},
        HtmlCase{"<font color=#ff0000>a<font color=#00ff00>b</font>c</font>d",
                 {{"a", Color(kRed)}, {"b", Color(kGreen)}, {"c", Color(kRed)}, {"d", {}}}},
        HtmlCase{"<font color=#ff0000>a<font face=\"arial\">b</font>c", {{"abc", Color(kRed)}}},
        HtmlCase{"<FONT COLOR='#0f0'>x</font></font>y", {{"x", Color(kGreen)}, {"y", {}}}},
        HtmlCase{"<font color=blue>x<font color=#12345>y", {{"xy", {}}}},
        HtmlCase{"<B>b</B><I>i</i><u>u</U>n",
                 {{"b", {std::nullopt, true}},
                  {"i", {std::nullopt, false, true}},
                  {"u", {std::nullopt, false, false, true}},
                  {"n", {}}}},
        HtmlCase{"&lt;b&gt; &amp; &quot;q&quot; &apos;a&nbsp;b &#65;&#x42;",
                 {{"<b> & \"q\" 'a\u00a0b AB", {}}}},
        HtmlCase{"a < b && c> d; 5<3 &foo; x& <b", {{"a < b && c> d; 5<3 &foo; x& <b", {}}}},
        HtmlCase{"<a href=\"x\">link</a><br><sup>2</sup>", {{"link2", {}}}},
        HtmlCase{"a\x1b[2Jb\tc\x7f\xc2\x9b", {{"a?[2Jb c??", {}}}}));

TEST(ToAnsi, SwitchesStylesAndEndsPlain) {
  // Each styled run opens with a full reset (0) before its own attributes, and a plain run after
  // it gets a bare reset, so no style carries from one run into the next.
  const StyledText text{
      {"ab", {}}, {"c", {kRed, true}}, {"d", {Rgb{1, 2, 3}, false, true, true}}, {"e", {}}};
  EXPECT_EQ(ToAnsi(text, ColourDepth::kTrueColour),
            "ab\x1b[0;1;38;2;255;0;0mc\x1b[0;3;4;38;2;1;2;3md\x1b[0me");
  EXPECT_EQ(ToAnsi({{"x", Color(kGreen)}}, ColourDepth::kTrueColour),
            "\x1b[0;38;2;0;255;0mx\x1b[0m");
  // Fewer colours change only the colour's parameters; none leaves the other styles.
  EXPECT_EQ(ToAnsi(text, ColourDepth::k256), "ab\x1b[0;1;38;5;196mc\x1b[0;3;4;38;5;16md\x1b[0me");
  EXPECT_EQ(ToAnsi(text, ColourDepth::kNone), "ab\x1b[0;1mc\x1b[0;3;4md\x1b[0me");
  EXPECT_EQ(ToAnsi({{"x", Color(kGreen)}}, ColourDepth::kNone), "\x1b[0mx\x1b[0m");
}

TEST(ColourDepth, FollowsNoColorThenColorterm) {
  struct Case {
    std::optional<std::string_view> no_color, colorterm;
    ColourDepth depth;
  };
  // A non-empty NO_COLOR wins over COLORTERM. Only "truecolor" or "24bit" raise the depth; any
  // other value, or none, gives 256.
  const Case cases[] = {
      {std::nullopt, std::nullopt, ColourDepth::k256},
      {std::nullopt, "truecolor", ColourDepth::kTrueColour},
      {std::nullopt, "24bit", ColourDepth::kTrueColour},
      {std::nullopt, "yes", ColourDepth::k256},
      {"1", "truecolor", ColourDepth::kNone},
      // An empty NO_COLOR asks for nothing.
      {"", "truecolor", ColourDepth::kTrueColour},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseColourDepth(c.no_color, c.colorterm), c.depth)
        << c.no_color.value_or("(unset)") << " " << c.colorterm.value_or("(unset)");
  }
}

TEST(ColourDepth, Nearest256TakesTheCubeOrTheGreyRamp) {
  // The expectations follow the xterm palette. The cube is 16 + 36r + 6g + b over the levels 0,
  // 95, 135, 175, 215 and 255, so (0,135,255) gives 16 + 0 + 12 + 5 = 33. The grey ramp from 232
  // steps by 10 from 8, so 128 lands on 244.
  EXPECT_EQ(Nearest256({0, 0, 0}), 16);
  EXPECT_EQ(Nearest256({255, 255, 255}), 231);
  EXPECT_EQ(Nearest256({255, 0, 0}), 196);
  EXPECT_EQ(Nearest256({0, 135, 255}), 33);
  // Greys between the cube's levels fall on the ramp.
  EXPECT_EQ(Nearest256({128, 128, 128}), 244);
  EXPECT_EQ(Nearest256({18, 18, 18}), 233);
  // The nearer of the two wins: a colour on the cube keeps it, a near-grey one goes grey.
  EXPECT_EQ(Nearest256({95, 95, 135}), 60);
  EXPECT_EQ(Nearest256({95, 95, 100}), 241);
}

TEST(StyleRoomLine, ShowsTheSpeakerApartFromWhatHeSaid) {
  // The speaker ends at the tab. A name equal to the member's own, ignoring case, gets
  // kMemberNameColor.
  const StyledText own = StyleRoomLine("JoeBloggs:\t</s><b>hi</b>", "joebloggs");
  ASSERT_EQ(own.size(), 3u);
  EXPECT_EQ(own[0], (StyledRun{"JoeBloggs", {kMemberNameColor, true}}));
  EXPECT_EQ(own[1], (StyledRun{": ", {}}));
  EXPECT_EQ(own[2], (StyledRun{"hi", {std::nullopt, true}}));

  const StyledText bob = StyleRoomLine("Bob:\tit's <i>me</i>: Bob", "JoeBloggs");
  // ": " merges with the plain "it's " that follows it, so "me" is the third of four runs.
  ASSERT_EQ(bob.size(), 4u);
  EXPECT_EQ(bob[0].text, "Bob");
  EXPECT_TRUE(bob[0].style.bold);
  EXPECT_NE(bob[0].style.color, kMemberNameColor);
  EXPECT_EQ(StyleRoomLine("BOB:\tx", "JoeBloggs")[0].style, bob[0].style);
  EXPECT_EQ(bob[2], (StyledRun{"me", {std::nullopt, false, true}}));

  EXPECT_EQ(StyleRoomLine("no speaker: here", "JoeBloggs"), (StyledText{{"no speaker: here", {}}}));
}

}  // namespace
}  // namespace jelt::ui
