// jelt-irc: the program in an IRC channel. It listens for the member's own IRC client, passes
// everything between it and the IRC server, obeys the commands he says into a channel and
// answers there as him; songs play on this machine's sound. See README.md.
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "irc/irc_chat.h"
#include "irc/proxy.h"
#include "platform/ini_profile_store.h"
#include "platform/number.h"
#include "posix/linux_system_info.h"
#include "posix/posix_files.h"
#include "posix/posix_path_rules.h"
#include "posix/real_clock.h"
#include "posix/real_media_engine.h"
#include "posix/user_paths.h"
#include "posix/wave_sound.h"
#include "sim/real_time_source.h"
#include "ui/headless/headless_ui.h"
#include "world/session.h"
#include "world/world.h"

namespace {

// Every setting is saved and read back under this application and section pair, so RunProxy's
// writes and reads must use the same two names.
constexpr std::string_view kApp = "jelt-irc";
constexpr std::string_view kSection = "IRC";

// A setting: its option, its key in the member's settings store, what it is when never set,
// and what --help says of it. A flag takes no value on the command line.
struct Setting {
  std::string_view option;
  std::string_view key;
  std::string_view default_value;
  std::string_view help;
  bool flag = false;
};

// "--tls" and "--no-tls" share the key "Tls", so whichever comes last on the command line wins.
// The defaults here are only shown by --help, and RunProxy repeats them as literals, so both
// places must change together.
constexpr Setting kSettings[] = {
    {"--server", "Server", "", "the IRC server's host name or address (needed once)"},
    {"--port", "Port", "6667", "the IRC server's port"},
    {"--tls", "Tls", "0", "connect to the server with TLS (the certificate is always checked)",
     true},
    {"--no-tls", "Tls", "", "connect to the server without TLS", true},
    {"--ca-file", "CaFile", "", "trust the certificates in this file instead of the system's"},
    {"--listen", "ListenAddress", "127.0.0.1",
     "the address your IRC client connects to (loopback keeps it to this machine)"},
    {"--listen-port", "ListenPort", "6667", "the port your IRC client connects to"},
    {"--password", "Password", "", "the password your IRC client must give (PASS; needed once)"},
    {"--palette", "Palette", "99", "IRC colours the replies use: 99 or 16"},
};

void PrintHelp() {
  std::cout << "usage: jelt-irc [OPTION VALUE]...\n"
               "Listens for your IRC client, connects it to the IRC server and runs the player "
               "in the channels you say its commands in.\n"
               "Each setting given is kept for the next start (in "
            << jelt::posix::UserConfigDirectory() << "/jelt/user-settings.ini).\n\n";
  for (const Setting& setting : kSettings) {
    std::cout << "  " << setting.option << (setting.flag ? "" : " VALUE");
    std::cout << "\n      " << setting.help;
    // The default is shown only when it is non-empty and the setting is not a flag, so --server,
    // --ca-file, --password and both TLS flags show none.
    if (!setting.default_value.empty() && !setting.flag)
      std::cout << " (default " << setting.default_value << ")";
    std::cout << "\n";
  }
  std::cout << "  --home DIR\n      the player's own directory: its jelt.ini (songs folder, "
               "handle) and sound.wav (default: beside jelt-irc)\n"
               "  --help\n      this text\n";
}

// The same path that PrintHelp names: the user config directory, then "jelt", then
// "user-settings.ini".
std::string ProfilePath() {
  const jelt::posix::PosixPathRules paths;
  return paths.JoinPath(paths.JoinPath(jelt::posix::UserConfigDirectory(), "jelt"),
                        "user-settings.ini");
}

struct Options {
  // Keyed by the settings-store key, not the option, so a repeated option keeps only its last
  // value.
  std::map<std::string, std::string> given;  // by key
  std::string home;
  bool help = false;
};

// Returns nullopt on an unknown option, or on a value-taking option given last. --help does not
// stop parsing, so "--help --bogus" still fails and main exits with 2.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--help") {
      options.help = true;
      continue;
    }
    // A trailing "--home" with no value falls through to the table lookup, finds nothing, and is
    // reported as an unknown option.
    if (word == "--home" && i + 1 < argc) {
      options.home = argv[++i];
      continue;
    }
    const Setting* found = nullptr;
    for (const Setting& setting : kSettings)
      if (setting.option == word) found = &setting;
    if (found == nullptr || (!found->flag && i + 1 >= argc)) {
      std::cerr << "jelt-irc: " << (found == nullptr ? "unknown option " : "no value for ") << word
                << "\n";
      return std::nullopt;
    }
    if (found->flag) {
      // The only flags are "--tls", which stores "1", and "--no-tls", which stores "0".
      options.given[std::string(found->key)] = word == "--tls" ? "1" : "0";
    } else {
      options.given[std::string(found->key)] = argv[++i];
    }
  }
  return options;
}

std::optional<std::uint16_t> PortOf(const std::string& text) {
  const std::optional<double> number = jelt::platform::ToDouble(text);
  if (!number || *number < 0 || *number > 65535 || *number != static_cast<int>(*number))
    return std::nullopt;
  return static_cast<std::uint16_t>(*number);
}

int RunProxy(const Options& options) {
  jelt::posix::PosixFiles files;
  jelt::platform::IniProfileStore profile(files, ProfilePath());
  // What was given is kept; what was not comes from what was kept.
  for (const auto& [key, value] : options.given)
    profile.SaveSetting(kApp, kSection, key, value);
  // Given values are saved before anything is read, so they win over earlier runs and persist even
  // if the checks below reject this run. A stored empty string counts as unset and falls back to
  // the default.
  const auto setting = [&](std::string_view key, std::string_view default_value) {
    const std::string kept = profile.GetSetting(kApp, kSection, key);
    return kept.empty() ? std::string(default_value) : kept;
  };
  jelt::irc::ProxySettings settings;
  settings.server.host = setting("Server", "");
  // Only the exact text "1" turns TLS on; any other stored value means a plain connection.
  settings.server.tls = setting("Tls", "0") == "1";
  settings.server.ca_file = setting("CaFile", "");
  settings.listen_address = setting("ListenAddress", "127.0.0.1");
  settings.password = setting("Password", "");
  const std::optional<std::uint16_t> port = PortOf(setting("Port", "6667"));
  const std::optional<std::uint16_t> listen_port = PortOf(setting("ListenPort", "6667"));
  // Only the exact text "16" picks the sixteen-colour palette; anything else, including a typo,
  // gives 99.
  const jelt::irc::Palette palette = setting("Palette", "99") == "16"
                                         ? jelt::irc::Palette::kSixteen
                                         : jelt::irc::Palette::kNinetyNine;
  // The message names the first failing check in order: server, then password, then ports. With a
  // host and password set but Port "abc", it prints the port message and exits with 2, like a bad
  // option.
  if (settings.server.host.empty() || settings.password.empty() || !port || !listen_port) {
    std::cerr << "jelt-irc: "
              << (settings.server.host.empty() ? "name the IRC server with --server"
                  : settings.password.empty()  ? "set a password with --password"
                                               : "a port is a number from 0 to 65535")
              << " (jelt-irc --help says more)\n";
    return 2;
  }
  settings.server.port = *port;
  settings.listen_port = *listen_port;

  jelt::sim::WorldOptions world_options;
  world_options.home = options.home.empty() ? jelt::posix::ExecutableDirectory() : options.home;
  // Seeded from the wall clock's tick count, so each start seeds the world's random source
  // differently.
  world_options.seed =
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  jelt::posix::RealClock clock;
  jelt::sim::RealTimeSource time;
  jelt::sim::World world(world_options, clock, time);
  // The proxy, the media engines, the headless UI and each chat are all handed this one loop.
  jelt::sim::BasicEventLoop& loop = world.loop;

  // The scheduling lambda passes `when` and the task unchanged to the loop's ScheduleWorld.
  jelt::irc::Proxy proxy(
      loop, loop,
      [&loop](double when, jelt::platform::EventLoop::Task task) {
        return loop.ScheduleWorld(when, std::move(task));
      },
      settings);
  std::string error;
  // Listening happens before the session exists, so a failure to bind ends the run with 1 before
  // any program starts.
  if (!proxy.Listen(error)) {
    std::cerr << "jelt-irc: cannot listen on " << settings.listen_address << " port "
              << settings.listen_port << ": " << error << "\n";
    return 1;
  }
  // Prints the port the proxy reports through ListenPort, not the configured number.
  std::cerr << "jelt-irc: listening on " << settings.listen_address << " port "
            << proxy.ListenPort() << "\n";
  bool over = false;
  // The flag set here is checked both by the RunUntil predicate and by the outer while, so losing
  // the member ends both loops.
  proxy.on_member_gone = [&over] { over = true; };

  jelt::posix::LinuxSystemInfo system;
  jelt::posix::WaveSound sound;
  jelt::ui::HeadlessUi ui(&loop);
  // make_media_engine and make_chat capture proxy and loop by reference. They are locals declared
  // before session, so they are destroyed after it.
  jelt::world::Session session(
      world,
      jelt::app::Ports{.windows = world.desktop,
                       .loop = loop,
                       .clock = clock,
                       .profile = profile,
                       .system = system,
                       .sound = sound,
                       .ui = ui,
                       .process = world.process,
                       .random = world.random,
                       .files = files,
                       .make_media_engine =
                           [&loop] { return std::make_unique<jelt::posix::RealMediaEngine>(loop); },
                       .make_chat =
                           [&proxy, &loop, palette](const jelt::platform::Label& decoration) {
                             return std::make_unique<jelt::irc::IrcChat>(proxy, loop, decoration,
                                                                         palette);
                           }});
  session.StartProgram();
  while (!over && session.ProgramRunning()) {
    // RunUntil returns once the member is gone or the program stops. If Run comes back while
    // neither holds, the outer while calls it again.
    session.Run([&] { loop.RunUntil([&] { return over || !session.ProgramRunning(); }); });
  }
  // These run only after both loops have ended, and before the locals above are destroyed.
  world.aim.Stop();
  world.client.Close();
  return 0;
}

}  // namespace

// Exit codes: 2 for bad options or settings, 1 for a listen failure or an exception, and 0 for
// help or a normal end.
int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) return 2;
  if (options->help) {
    PrintHelp();
    return 0;
  }
  // Any std::exception escaping RunProxy is printed with the program's prefix and becomes exit
  // code 1.
  try {
    return RunProxy(*options);
  } catch (const std::exception& failure) {
    std::cerr << "jelt-irc: " << failure.what() << "\n";
    return 1;
  }
}
