/*
 * Pairs each message that the client or AIM records with one the member asked for. MemberSaid
 * files the lowered name part under its channel and text, and Recorded spends one matching part
 * per recorded message. A text recorded more often than said, or to a name holding none of its
 * parts, becomes a failure.
 */
#include "message_checks.h"

#include <algorithm>

#include "platform/text.h"
#include "ui/visible_text.h"

namespace jelt::scenario {

namespace {

// The channel of a member's line, as the command rows read it: "im PART,TEXT" and
// "aim PART,TEXT", the word in any case.
std::string ChannelOf(const std::string& lowered) {
  // Called on lowered text, so the word in any case counts, and it needs its trailing space.
  if (lowered.rfind("im ", 0) == 0) return "im";
  if (lowered.rfind("aim ", 0) == 0) return "aim";
  return "";
}

}  // namespace

void MessageChecks::MemberSaid(const std::string& text) {
  const std::string channel = ChannelOf(platform::LowerCase(text));
  const std::size_t comma = text.find(',');
  if (channel.empty() || comma == std::string::npos) return;
  // The part lies between the channel word and the first comma: "im pat,hi there" gives part "pat"
  // and text "hi there", the text keeping its case.
  const std::string part = text.substr(channel.size() + 1, comma - channel.size() - 1);
  said_[{channel, text.substr(comma + 1)}].push_back(platform::LowerCase(part));
}

void MessageChecks::Recorded(const std::string& event) {
  for (const std::string channel : {"im", "aim"}) {
    const std::string head = "[" + channel + "] ";
    if (event.rfind(head, 0) != 0) continue;
    const std::size_t colon = event.find(": ", head.size());
    // A record with no ": " after its head is passed over, neither matched nor failed.
    if (colon == std::string::npos) return;
    const std::string name = event.substr(head.size(), colon - head.size());
    const std::string text = event.substr(colon + 2);
    const std::string lowered = platform::LowerCase(name);
    std::vector<std::string>& parts = said_[{channel, text}];
    // A name matches when it holds the part anywhere, case ignored; the first such part is spent.
    const auto part = std::find_if(parts.begin(), parts.end(), [&](const std::string& p) {
      return lowered.find(p) != std::string::npos;
    });
    if (part == parts.end()) {
      failures_.push_back("a message went to " + ui::VisibleText(name) + " with \"" +
                          ui::VisibleText(text) + "\" through " + channel +
                          ", which the member did not send him that often");
      return;
    }
    parts.erase(part);
    return;
  }
}

std::vector<std::string> MessageChecks::Failures() const {
  return failures_;
}

}  // namespace jelt::scenario
