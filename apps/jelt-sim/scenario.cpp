#include "scenario.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/settings.h"
#include "id3tag/id3_tags.h"
#include "platform/ini_file.h"
#include "script_numbers.h"
#include "sim/mp3_writer.h"
#include "ui/visible_text.h"

namespace jelt::scenario {

namespace {

std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return "";
  const std::size_t last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

// The words of a line, between spaces and tabs.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; stream >> word;)
    words.push_back(word);
  return words;
}

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> items;
  std::stringstream stream(text);
  for (std::string item; std::getline(stream, item, ',');) {
    item = Trim(item);
    if (!item.empty()) items.push_back(item);
  }
  return items;
}

}  // namespace

Scenario::Scenario(const sim::WorldOptions& options, std::ostream& out)
    : out_(out), world_(options), session_(world_, ui_) {
  world_.client.on_transcript_line = [this](const std::string& line) {
    Print(ui::VisibleText(line));
  };
  // The view's events come with their texts made visible already.
  ui_.on_event = [this](const std::string& event) { Print(ShownEvent(event)); };
  session_.on_event = [this](const std::string& event) { Print(ui::VisibleText(event)); };
  world_.sound.on_play = [this](const std::string& path) { Print("[sound] " + ShownPath(path)); };
  world_.on_media_record = [this](const std::string& event) {
    Print(ShownEvent(ui::VisibleText(event)));
  };
}

// What the program did to files since the last line printed: "[wipe] PATH" for a file it
// wiped, and "[tag] PATH" for one it wrote a tag into (the only writing into a file in place
// the program does), with the fields the tag holds now. A link or a second name deleted
// without a wipe shows nothing.
void Scenario::PrintFileRecord() {
  for (const sim::FileEvent& event : world_.files.Record().Take()) {
    if (event.kind == sim::FileEvent::Kind::kWiped) Write("[wipe] " + ShownPath(event.path));
    if (event.kind == sim::FileEvent::Kind::kWritten) Write(TagEvent(event.path));
  }
}

// "[tag] PATH" and the fields the file's tag holds, read back from the disk.
std::string Scenario::TagEvent(const std::string& path) {
  id3tag::Id3Tags tags(world_.disk);
  std::string event = "[tag] " + ShownPath(path);
  if (!tags.ReadTag(path)) event += "\n\tno file";
  event += "\n\ttitle: " + ui::VisibleText(tags.TagTitle(path));
  event += "\n\tartist: " + ui::VisibleText(tags.TagArtist(path));
  event += "\n\talbum: " + ui::VisibleText(tags.TagAlbum(path));
  event += "\n\tyear: " + ui::VisibleText(tags.TagYear(path));
  event += "\n\tcomment: " + ui::VisibleText(tags.TagComment(path));
  return event;
}

// The fields of a "tag" line: "title=My Song artist=Bob" gives the text after each
// "NAME=" up to the next field's name.
std::vector<std::pair<std::string, std::string>> Scenario::TagFields(const std::string& text) {
  static const char* const kNames[] = {"title=", "artist=", "album=", "year=", "comment="};
  std::vector<std::pair<std::size_t, std::string>> starts;
  for (const char* name : kNames) {
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
      if (at == 0 || text[at - 1] == ' ') starts.emplace_back(at, name);
    }
  }
  std::sort(starts.begin(), starts.end());
  std::vector<std::pair<std::string, std::string>> fields;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const std::size_t from = starts[i].first + starts[i].second.size();
    const std::size_t to = i + 1 < starts.size() ? starts[i + 1].first - 1 : text.size();
    fields.emplace_back(starts[i].second, text.substr(from, to > from ? to - from : 0));
  }
  return fields;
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

namespace {

// "FORM.CONTROL" as its two names; empty names for a target that is not of that shape.
std::pair<std::string, std::string> SplitTarget(const std::string& target) {
  const std::size_t dot = target.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == target.size()) return {};
  return {target.substr(0, dot), target.substr(dot + 1)};
}

}  // namespace

bool Scenario::OnControl(const std::string& target, const std::string& usage,
                         const std::string& takes, const ControlAction& act, std::string& error) {
  // Named apart rather than bound, so that the lambda below can capture them.
  const std::pair<std::string, std::string> names = SplitTarget(target);
  const std::string& window = names.first;
  const std::string& control = names.second;
  if (window.empty()) {
    error = usage;
    return false;
  }
  bool taken = true;
  if (!OnWindow(
          window, [&](platform::Form& form) { taken = act(form, control); }, error)) {
    return false;
  }
  if (!taken) error = window + " has no " + control + " that takes " + takes;
  return taken;
}

bool Scenario::OnWindow(const std::string& window, const std::function<void(platform::Form&)>& step,
                        std::string& error) {
  app::Program* program = session_.CurrentProgram();
  if (program != nullptr && !program->Forms().Knows(window)) {
    error = "the program has no window " + window;
    return false;
  }
  session_.Run([&] {
    if (platform::Form* form = session_.FindForm(window)) step(*form);
  });
  return true;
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
  const std::string home = ui::VisibleText(world_.Options().home);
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
  for (std::string line; std::getline(script, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    const std::size_t space = trimmed.find(' ');
    const std::string verb = trimmed.substr(0, space);
    // The rest keeps its spaces: "say" takes everything after "NAME: " as it stands.
    const std::string rest =
        space == std::string::npos ? "" : line.substr(line.find(verb) + verb.size() + 1);
    std::string error;
    if (!Step(verb, rest, number, error)) {
      errors << "line " << number << ": " << ui::VisibleText(error) << '\n';
      return false;
    }
    // A line that an "at" put off fails while time passes; the run stops after the line
    // during which it failed.
    if (later_error_) {
      errors << "line " << later_error_->first << ": " << ui::VisibleText(later_error_->second)
             << '\n';
      return false;
    }
  }
  return true;
}

bool Scenario::Step(const std::string& verb, const std::string& rest, int number,
                    std::string& error) {
  sim::AolClient& client = world_.client;
  const std::string words = Trim(rest);
  const std::vector<std::string> args = Words(words);
  if (verb == "at") {
    // "at SECONDS LINE": the line happens that many seconds from now, as an event of the
    // world, so it can come while the program is inside a wait.
    const std::size_t from = std::min(rest.find_first_not_of(" \t"), rest.size());
    const std::size_t to = std::min(rest.find_first_of(" \t", from), rest.size());
    const std::optional<double> seconds =
        ParseSeconds(std::string_view(rest).substr(from, to - from));
    const std::string line = rest.substr(std::min(rest.find_first_not_of(" \t", to), rest.size()));
    const std::size_t inner_space = line.find(' ');
    const std::string inner_verb = line.substr(0, inner_space);
    const std::string inner_rest =
        inner_space == std::string::npos ? "" : line.substr(inner_space + 1);
    if (!seconds || inner_verb.empty() || inner_verb == "at" || inner_verb == "wait" ||
        inner_verb == "start") {
      error = "at takes SECONDS and a line (not at, wait or start)";
      return false;
    }
    const std::optional<double> when = Later(*seconds, error);
    if (!when) return false;
    world_.loop.ScheduleWorld(*when, [this, inner_verb, inner_rest, number] {
      std::string inner_error;
      if (!Step(inner_verb, inner_rest, number, inner_error) && !later_error_)
        later_error_.emplace(number, inner_error);
    });
  } else if (verb == "start") {
    session_.StartProgram();
  } else if (verb == "wait") {
    const std::optional<double> seconds = args.size() == 1 ? ParseSeconds(args[0]) : std::nullopt;
    if (!seconds) {
      error = "wait takes a number of seconds";
      return false;
    }
    if (!Later(*seconds, error)) return false;
    session_.Wait(*seconds);
  } else if (verb == "say") {
    const std::size_t colon = rest.find(": ");
    if (colon == std::string::npos) {
      error = "say takes NAME: TEXT";
      return false;
    }
    const std::string name = Trim(rest.substr(0, colon));
    const std::string text = rest.substr(colon + 2);
    if (name == client.Member()) {
      client.MemberSends(text);
    } else {
      client.Say(name, text);
    }
  } else if (verb == "select") {
    const std::optional<int> index =
        args.size() == 2 && args[0] == "List4" ? ParseWhole<int>(args[1], -1) : std::nullopt;
    if (!index) {
      error = "select takes List4 and an index (0-based, -1 for none)";
      return false;
    }
    OnWindow(
        "Form1",
        [&](platform::Form& form) { form.Get<platform::ListBox>("List4").SetListIndex(*index); },
        error);
  } else if (verb == "option") {
    const int mode = words == "Normal"  ? player::kNormal
                     : words == "Cont." ? player::kContinuous
                     : words == "Rand"  ? player::kRandom
                                        : -1;
    if (mode < 0) {
      error = "option takes Normal, Cont. or Rand";
      return false;
    }
    OnWindow(
        "Form1",
        [&](platform::Form& form) { form.Get<platform::OptionGroup>("modes").Select(mode); },
        error);
  } else if (verb == "type") {
    client.MemberTypes(rest);
  } else if (verb == "people") {
    client.SetPeople(SplitList(words));
  } else if (verb == "answer") {
    ui_.QueueAnswer(rest);
  } else if (verb == "cancel") {
    ui_.QueueAnswer(std::nullopt);
  } else if (verb == "welcome" && (words == "open" || words == "close")) {
    if (words == "open") {
      client.OpenWelcome();
    } else {
      client.CloseWelcome();
    }
  } else if (verb == "ini") {
    std::istringstream parts(words);
    std::string section, key;
    parts >> section >> key;
    if (key.empty()) {
      error = "ini takes SECTION KEY VALUE";
      return false;
    }
    std::string value;
    std::getline(parts, value);
    platform::WriteIniValue(world_.disk, section, key, Trim(value),
                            platform::SettingsFilePath(world_.process));
  } else if (verb == "mp3") {
    const std::optional<double> seconds = args.size() >= 2 && args.size() <= 3
                                              ? ParseSeconds(args[1], kLongestMp3Seconds)
                                              : std::nullopt;
    const bool vbr = args.size() == 3 && args[2] == "vbr";
    if (!seconds || *seconds == 0 || (args.size() == 3 && !vbr)) {
      error = "mp3 takes PATH SECONDS [vbr], SECONDS more than 0 and at most " +
              std::to_string(static_cast<int>(kLongestMp3Seconds));
      return false;
    }
    try {
      sim::WriteMp3(args[0], sim::Mp3Spec{.seconds = *seconds, .vbr = vbr});
    } catch (const std::runtime_error&) {
      error = "cannot write " + args[0];
      return false;
    }
  } else if (verb == "tag") {
    const std::size_t space = words.find(' ');
    const std::string path = words.substr(0, space);
    if (path.empty() || space == std::string::npos) {
      error = "tag takes PATH and fields such as title=... artist=...";
      return false;
    }
    id3tag::Id3Tags tags(world_.disk);
    for (const auto& [name, value] : TagFields(words.substr(space + 1))) {
      bool written = false;
      if (name == "title=") written = tags.SetTagTitle(path, value);
      if (name == "artist=") written = tags.SetTagArtist(path, value);
      if (name == "album=") written = tags.SetTagAlbum(path, value);
      if (name == "year=") written = tags.SetTagYear(path, value);
      if (name == "comment=") written = tags.SetTagComment(path, value);
      if (!written) {
        error = "cannot write a tag to " + path;
        return false;
      }
    }
  } else if (verb == "set" || verb == "form10") {
    // "form10 TextN VALUE" is a shorter "set Form10.TextN VALUE".
    std::istringstream parts(rest);
    std::string target;
    parts >> target;
    if (verb == "form10") target = "Form10." + target;
    std::string value;
    std::getline(parts, value);
    if (!value.empty() && value.front() == ' ') value.erase(0, 1);
    const auto fill = [&value](platform::Form& form, const std::string& control) {
      platform::TextBox* box = form.Find<platform::TextBox>(control);
      if (box != nullptr) box->SetText(value);
      return box != nullptr;
    };
    const std::string usage =
        verb == "form10" ? "form10 takes TextN and a value" : "set takes FORM.CONTROL and a value";
    if (!OnControl(target, usage, "text", fill, error)) return false;
  } else if (verb == "click") {
    const auto click = [](platform::Form& form, const std::string& control) {
      return form.Fire(control, platform::Event::kClick);
    };
    if (!OnControl(words, "click takes FORM.CONTROL", "a click", click, error)) return false;
  } else if (verb == "file" || verb == "mkdir" || verb == "rm") {
    if (words.empty()) {
      error = verb + " takes a path";
      return false;
    }
    if (!ChangeFiles(verb, words)) {
      error = "cannot " + std::string(verb == "file" ? "write " : verb + " ") + words;
      return false;
    }
  } else if (verb == "link") {
    if (args.size() != 2) {
      error = "link takes TARGET and PATH";
      return false;
    }
    std::error_code failed;
    const std::filesystem::path path(args[1]);
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), failed);
    if (!failed) std::filesystem::create_symlink(args[0], path, failed);
    if (failed) {
      error = "cannot link " + args[1];
      return false;
    }
  } else if (verb == "limit") {
    const std::optional<std::size_t> lines =
        args.size() == 1 ? ParseWhole<std::size_t>(args[0], 1) : std::nullopt;
    if (!lines) {
      error = "limit takes a number of lines (1 or more)";
      return false;
    }
    client.SetTranscriptLimit(*lines);
  } else if (verb == "fault") {
    const std::string kind = args.empty() ? "" : args[0];
    sim::FaultPlan& faults = world_.faults;
    if (kind == "slow" && args.size() == 2) {
      const std::optional<int> presses = ParseWhole<int>(args[1], 0);
      if (!presses) {
        error = "fault slow takes a number of Enter presses";
        return false;
      }
      faults.IgnoreEnterPresses(*presses);
    } else if (kind == "refuse" && args.size() == 1) {
      faults.RefuseLines(true);
    } else if (kind == "accept" && args.size() == 1) {
      faults.RefuseLines(false);
    } else if (kind == "close" && args.size() == 1) {
      faults.CloseClient();
    } else if (kind == "close" && args.size() == 2) {
      const std::optional<double> seconds = ParseSeconds(args[1]);
      if (!seconds) {
        error = "fault close takes a number of seconds";
        return false;
      }
      const std::optional<double> when = Later(*seconds, error);
      if (!when) return false;
      faults.CloseClientAt(*when);
    } else if (kind == "open" && args.size() == 2) {
      faults.FailFileOpens(args[1], true);
    } else if (kind == "write" && args.size() == 2) {
      faults.FailFileWrites(args[1], true);
    } else {
      error = "fault takes slow K, refuse, accept, close [SECONDS], open PATH or write PATH";
      return false;
    }
  } else {
    error = "unknown verb '" + verb + "'";
    return false;
  }
  return true;
}

std::optional<double> Scenario::Later(double seconds, std::string& error) const {
  const double when = world_.loop.Now() + seconds;
  if (when > kLongestSeconds) {
    error = "the clock would pass " + std::to_string(static_cast<long long>(kLongestSeconds)) +
            " seconds";
    return std::nullopt;
  }
  return when;
}

// "file", "mkdir" and "rm": false when the file system refused.
bool Scenario::ChangeFiles(const std::string& verb, const std::string& words) {
  std::error_code error;
  const std::filesystem::path path(words);
  if (verb == "mkdir") {
    std::filesystem::create_directories(path, error);
    return !error;
  }
  if (verb == "rm") {
    std::filesystem::remove_all(path, error);
    return !error;
  }
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream file(path, std::ios::binary);
  file << "jelt";
  file.flush();
  return !error && file.good();
}

}  // namespace jelt::scenario
