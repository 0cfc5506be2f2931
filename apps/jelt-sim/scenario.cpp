#include "scenario.h"

#include "event_text.h"
#include "script_line.h"
#include "ui/visible_text.h"
#include "verb_table.h"

namespace jelt::scenario {

Scenario::Scenario(const sim::WorldOptions& options, std::ostream& out)
    : out_(out), stage_(options) {
  sim::World& world = stage_.world;
  world.client.on_transcript_line = [this](const std::string& line) {
    Print(ui::VisibleText(line));
  };
  world.client.on_event = [this](const std::string& event) { Print(VisibleLines(event)); };
  world.aim.on_event = [this](const std::string& event) { Print(ui::VisibleText(event)); };
  // The view's events come with their texts made visible already.
  stage_.ui->on_event = [this](const std::string& event) { Print(ShownEvent(event)); };
  stage_.session.on_event = [this](const std::string& event) { Print(ui::VisibleText(event)); };
  world.sound.on_play = [this](const std::string& path) { Print("[sound] " + ShownPath(path)); };
  world.on_media_record = [this](const std::string& event) {
    Print(ShownEvent(ui::VisibleText(event)));
  };
}

// What the program did to files since the last line printed: "[wipe] PATH" for a file it
// wiped, and "[tag] PATH" for one it wrote a tag into (the only writing into a file in place
// the program does), with the fields the tag holds now. A link or a second name deleted
// without a wipe shows nothing.
void Scenario::PrintFileRecord() {
  for (const sim::FileEvent& event : stage_.world.files.Record().Take()) {
    if (event.kind == sim::FileEvent::Kind::kWiped) Write("[wipe] " + ShownPath(event.path));
    if (event.kind == sim::FileEvent::Kind::kWritten) Write(TagEvent(event.path));
  }
}

// "[tag] PATH" and the fields the file's tag holds, read back from the disk.
std::string Scenario::TagEvent(const std::string& path) {
  return scenario::TagEvent(stage_.world.disk, path, ShownPath(path));
}

// Paths in an event ("[open] PATH", or a window's lines after tabs) are shown relative to
// the program directory, so that a run's output does not depend on where it ran. The
// event's texts are visible already, so that a line break inside one of them cannot pass
// for the break before a window's line.
std::string Scenario::ShownEvent(const std::string& event) const {
  std::string shown;
  std::size_t start = 0;
  for (std::size_t end = event.find("\n\t");; end = event.find("\n\t", start)) {
    const std::string part = event.substr(start, end == std::string::npos ? end : end - start);
    const std::size_t space = part.find(' ');
    if (start == 0 && space != std::string::npos && space + 1 < part.size() &&
        part[space + 1] == '/') {
      shown += part.substr(0, space + 1) + Relative(part.substr(space + 1));
    } else {
      shown += start == 0 ? part : "\n\t" + Relative(part);
    }
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return shown;
}

// The file record is told first: what the program did to files came before this line.
void Scenario::Print(const std::string& line) {
  PrintFileRecord();
  Write(line);
}

void Scenario::Write(const std::string& line) {
  out_ << line << '\n' << std::flush;
}

std::string Scenario::ShownPath(const std::string& path) const {
  return Relative(ui::VisibleText(path));
}

// Made visible, a path inside the program directory still begins with the directory, made
// visible in the same way.
std::string Scenario::Relative(const std::string& visible_path) const {
  const std::string home = ui::VisibleText(stage_.world.Options().home);
  if (visible_path == home) return ".";
  return visible_path.rfind(home + "/", 0) == 0 ? visible_path.substr(home.size() + 1)
                                                : visible_path;
}

// What the last lines did to files is told even when nothing is printed after it.
bool Scenario::Run(std::istream& script, std::ostream& errors) {
  const bool ran = RunLines(script, errors);
  PrintFileRecord();
  return ran;
}

bool Scenario::RunLines(std::istream& script, std::ostream& errors) {
  int number = 0;
  for (std::string text; std::getline(script, text);) {
    ++number;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const std::string trimmed = Trim(text);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    if (const std::optional<std::string> error = RunLine(stage_, SplitLine(text, number))) {
      errors << "line " << number << ": " << ui::VisibleText(*error) << '\n';
      return false;
    }
    // A line that an "at" put off fails while time passes; the run stops after the line
    // during which it failed.
    if (const auto later = stage_.TakeLaterError()) {
      errors << "line " << later->first << ": " << ui::VisibleText(later->second) << '\n';
      return false;
    }
  }
  return true;
}

}  // namespace jelt::scenario
