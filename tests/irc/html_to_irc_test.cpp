#include "irc/html_to_irc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "irc/formatting.h"
#include "irc/marked_text.h"
#include "platform/reply_style.h"

namespace jelt::irc {
namespace {

struct Case {
  std::string html;
  std::string irc;  // as Marked() reads it
};

void ExpectConversions(const std::vector<Case>& cases, Palette palette) {
  for (const Case& c : cases) {
    EXPECT_EQ(HtmlToIrc(c.html, palette), Marked(c.irc)) << c.html;
  }
}

TEST(HtmlToIrc, TurnsTheReplyLinesIntoIrcFormatting) {
  const std::string opening(platform::kFixedOpening);
  ExpectConversions(
      {
          // The accent #98ccff is colour 83 and the base #aabbcc colour 96.
          {"</s>" + opening + " next: <b>1</b> › <font color=#98ccff><u>a_one...</u>",
           "[c83][i]‹·›[c96][i] next: [b]1[b] › [c83][u]a_one..."},
          {"</s>" + opening + " mp3 paused", "[c83][i]‹·›[c96][i] mp3 paused"},
          {"</s><font color=#98ccff face=\"arial narrow\"><b>*</b><font color=#aabbcc "
           "face=\"arial narrow\"> time: <font color=#98ccff>9:05:02 PM",
           "[c83][b]*[c96][b] time: [c83]9:05:02 PM"},
          // With an empty decoration the accent font has no text: no code for it.
          {"</s><font color=#98ccff face=\"arial narrow\"><font color=#aabbcc face=\"arial "
           "narrow\"> date: <font color=#98ccff>10/23/2001",
           "[c96] date: [c83]10/23/2001"},
          {"je<u>l</u>t mp³·² (final)", "je[u]l[u]t mp³·² (final)"},
      },
      Palette::kNinetyNine);
}

TEST(HtmlToIrc, WithSixteenColoursBothReplyColoursAreLightGrey) {
  // The accent and the base are nearest to the same colour, so the second needs no code.
  ExpectConversions({{"</s>" + std::string(platform::kFixedOpening) +
                          " next: <b>1</b> › <font color=#98ccff><u>a_one...</u>",
                      "[c15][i]‹·›[i] next: [b]1[b] › [u]a_one..."}},
                    Palette::kSixteen);
}

TEST(HtmlToIrc, DecodesEntitiesAndDropsOtherMarkup) {
  ExpectConversions(
      {
          {"a &lt;b&gt; &AMP; &quot;c&quot; &apos;&#8250;&#x263A;&nbsp;",
           "a <b> & \"c\" '›☺\u00a0"},
          {"<html><body>x<br>y</body><a href=\"z\">link</a><sup>2</sup><img src=x>", "x ylink2"},
          // What begins no tag or entity is text.
          {"1 < 2 & 3 > 0 <3 &unknown; &amp &#0; &#xd800; <",
           "1 < 2 & 3 > 0 <3 &unknown; &amp "
           "&#0; &#xd800; <"},
      },
      Palette::kNinetyNine);
}

TEST(HtmlToIrc, KeepsWhatFollowsACodeFromReadingAsPartOfIt) {
  ExpectConversions(
      {
          // Back to no colour: a lone colour code would take a digit after it as a colour.
          {"<font color=red>x</font>y", "[c04]x[c]y"},
          {"<font color=red>x</font>5", "[c04]x[o]5"},
          {"<font color=red><b>x</font>1</b>2", "[c04][b]x[o][b]1[b]2"},
          // A comma after a colour would start a background.
          {"<font color=red>,5", "[c04][b][b],5"},
          {"<font color=red>5,", "[c04]5,"},
      },
      Palette::kNinetyNine);
}

TEST(HtmlToIrc, FontsNestAndOnlyTextNeedsCodes) {
  ExpectConversions(
      {
          {"<font color=red>r<font color=blue>b</font>r2</font>n", "[c04]r[c60]b[c04]r2[c]n"},
          {"<font color=red>a<font face=x>b</font>c", "[c04]abc"},
          {"<font color=\"#f00\">a</font><font color='LIME'>b", "[c04]a[c56]b"},
          {"<font color=nonsense>a", "a"},
          {"<b><i></i></b><font color=red></font>x<b>", "x"},
          {"<s>gone</s> kept </s><strike>x</strike>", "[s]gone[s] kept [s]x"},
          {"<B>loud</B><EM>leaning</EM>", "[b]loud[b][i]leaning"},
      },
      Palette::kNinetyNine);
}

TEST(HtmlToIrc, LeavesNoControlCharacterOfItsOwnInTheText) {
  // A song's name cannot restyle or end the line, nor carry bytes that are not UTF-8.
  ExpectConversions(
      {
          {"a\tb\r\nc\002d\0034e\177\302\205f", "a b  c?d?4e??f"},
          {"bad \xff byte", "bad \xef\xbf\xbd byte"},
          {"&#2;&#10;&#127;", "? ?"},
      },
      Palette::kNinetyNine);
}

// The visible text of a line of the program's HTML: its tags left out, its entities
// decoded.
std::string VisibleHtml(const std::string& html) {
  std::string text = std::regex_replace(html, std::regex("<[a-zA-Z/][^>]*>"), "");
  const std::pair<std::string, std::string> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities) {
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
      text.replace(at, entity.size(), character);
  }
  return text;
}

// Every line the program said in the scenarios: the lines of the room that start with the
// marker its own lines carry.
std::vector<std::string> ProgramLinesOfTheGoldens() {
  std::vector<std::string> lines;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(JELT_SOURCE_DIR) + "/tests/scenarios")) {
    if (entry.path().extension() != ".out") continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      const std::size_t tab = line.find("\t</s>");
      if (tab != std::string::npos) lines.push_back(line.substr(tab + 1));
    }
  }
  return lines;
}

TEST(HtmlToIrc, EveryReplyOfTheScenariosKeepsItsTextAndLosesItsMarkup) {
  const std::vector<std::string> lines = ProgramLinesOfTheGoldens();
  ASSERT_FALSE(lines.empty());
  const std::regex tag("<[a-zA-Z/][^>]*>");
  const std::regex entity("&(#[0-9]+|#x[0-9a-fA-F]+|[a-zA-Z]+);");
  for (const Palette palette : {Palette::kSixteen, Palette::kNinetyNine}) {
    for (const std::string& html : lines) {
      const std::string irc = HtmlToIrc(html, palette);
      EXPECT_FALSE(std::regex_search(irc, tag)) << html;
      EXPECT_FALSE(std::regex_search(irc, entity)) << html;
      const std::string visible = StripFormatting(irc);
      EXPECT_EQ(visible, VisibleHtml(html));
      for (const char c : visible) {
        ASSERT_GE(static_cast<unsigned char>(c), 0x20) << html;
      }
    }
  }
}

}  // namespace
}  // namespace jelt::irc
