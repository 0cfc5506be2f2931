// The program's reply lines are HTML of the kind the chat client shows: font colours, bold,
// italics, underline, superscript, a few entities. On IRC the same line is text with IRC's
// formatting codes, and this turns the one into the other:
//
//   <font color=…>   the colour code of the nearest IRC colour (a </font> goes back to the
//                    colour before it, a font without a colour keeps the one in force)
//   <b> <strong>     bold        \x02
//   <i> <em>         italics     \x1D
//   <u>              underline   \x1F
//   <s> <strike>     strikethrough \x1E (so "</s>", which only ends what never began, is
//                    nothing)
//   <br>             a space, since an IRC line cannot break
//   any other tag    nothing (<sup> among them: IRC has no raised text, and its text stays)
//   &lt; &gt; &amp; &quot; &apos; &nbsp; and numeric entities: their characters
//
// Codes are written only where text follows that needs them, so that switching fonts back
// and forth costs nothing and a line never ends in codes. A "<" or "&" that begins no tag or
// entity is text. The text is UTF-8 (malformed bytes become U+FFFD), and control characters
// in it, which IRC would read as formatting or as the end of the line, become spaces (tab and
// line breaks) or "?", so that a song's name cannot restyle or end the line it is in.
#pragma once

#include <string>
#include <string_view>

#include "irc/colour_palette.h"

namespace jelt::irc {

std::string HtmlToIrc(std::string_view html, Palette palette);

}  // namespace jelt::irc
