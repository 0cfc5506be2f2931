// What a paste into jelt's prompt costs, against typing a plain line. The bytes go the way
// the terminal brings them: in reads of 256 bytes (what the input thread reads at once),
// each decoded into keys and handed to the view, which draws the prompt after each read
// into a screen that throws its bytes away. The run ends with the cost per character of
// each paste beside the plain line's: the cost must stay flat as the paste grows (linear in
// its length), and the 10,000-character paste must take under 50 ms of CPU.
#include <benchmark/benchmark.h>

#include "times_reporter.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "ui/terminal/terminal_keys.h"
#include "ui/terminal/terminal_screen.h"
#include "ui/terminal/terminal_view.h"

namespace {

constexpr std::size_t kReadBytes = 256;
constexpr std::string_view kPlainLine = "p 12 and then vol 50";
constexpr int kPasteLengths[] = {1000, 2000, 5000, 10000};

// Characters as a pasted text holds them: words, spaces and a few beyond ASCII.
std::string PasteText(int characters) {
  constexpr std::string_view kWords[] = {"songs ", "from ", "the ", "café ", "list "};
  std::string text;
  int count = 0;
  for (std::size_t word = 0; count < characters; ++word) {
    for (const char c : kWords[word % std::size(kWords)]) {
      if (count == characters) break;
      text += c;
      // A continuation byte belongs to the character before.
      if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) ++count;
    }
  }
  // The last character may have been cut inside its bytes; a paste never is.
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xc0) == 0xc0)
    text.pop_back();
  return text + "\r";
}

void SendToPrompt(benchmark::State& state, const std::string& bytes, int characters) {
  jelt::ui::TerminalScreen screen([](std::string_view out) { benchmark::DoNotOptimize(out); },
                                  jelt::ui::ColourDepth::kTrueColour);
  jelt::ui::TerminalView view(screen, "JoeBloggs");
  benchmark::IterationCount lines = 0;
  view.on_line = [&](const std::string&) { ++lines; };
  view.Open({.rows = 48, .columns = 120});
  jelt::ui::KeyDecoder decoder;
  std::vector<jelt::ui::Key> keys;
  for (auto _ : state) {
    for (std::size_t at = 0; at < bytes.size(); at += kReadBytes) {
      keys.clear();
      decoder.Feed(std::string_view(bytes).substr(at, kReadBytes), keys);
      view.HandleKeys(keys);
    }
  }
  if (lines != state.iterations()) state.SkipWithError("a line was not handed over");
  state.SetItemsProcessed(state.iterations() * characters);
}

void BM_PlainLine(benchmark::State& state) {
  SendToPrompt(state, std::string(kPlainLine) + "\r", static_cast<int>(kPlainLine.size()));
}
BENCHMARK(BM_PlainLine)->Unit(benchmark::kMicrosecond);

std::string PasteName(int length) {
  return "BM_Paste" + std::to_string(length);
}

void PrintPerCharacter(const jelt::bench::TimesReporter& reporter) {
  const auto plain = reporter.Times("BM_PlainLine");
  if (!plain) return;
  const double plain_us = plain->cpu / static_cast<double>(kPlainLine.size());
  std::printf("\nCPU per character: plain line %.3f us", plain_us);
  for (const int length : kPasteLengths) {
    const auto paste = reporter.Times(PasteName(length));
    if (!paste) continue;
    const double per_char_us = paste->cpu * 1000.0 / length;
    std::printf("; paste of %d %.3f us (%.2fx)", length, per_char_us, per_char_us / plain_us);
  }
  if (const auto largest = reporter.Times(PasteName(10000)))
    std::printf("\nThe 10,000-character paste: %.2f ms of CPU (target: under 50 ms)", largest->cpu);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  for (const int length : kPasteLengths) {
    benchmark::RegisterBenchmark(PasteName(length).c_str(), [length](benchmark::State& state) {
      SendToPrompt(state, PasteText(length), length);
    })->Unit(benchmark::kMillisecond);
  }
  return jelt::bench::RunBenchmarks(argc, argv, PrintPerCharacter);
}
