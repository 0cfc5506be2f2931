// What an idle room costs on the simulated desktop. The chat scanner reads the room's
// transcript every 25 ms whatever happens, so a script's `wait` makes 40 polls a second of
// virtual time: `NothingNewPoll` is one read of a transcript in which nothing was said since
// the read before (the whole of a poll in a quiet room), and `IdleMinute` a started copy of
// the program left alone for a minute of virtual time, with its timers and the scanner
// running. `items_per_second` is polls a second, and minutes a second.
#include <benchmark/benchmark.h>

#include "aolwin/client.h"
#include "chat/transcript_reader.h"
#include "support/sim_program.h"

namespace {

void NothingNewPoll(benchmark::State& state) {
  jelt::test::SimProgram program;
  program.Client().SetPeople({"Bob", "Ann"});
  program.Client().Say("Bob", "hi all");
  jelt::aolwin::Client client(program.World().desktop, program.World().loop, program.Ui());
  jelt::chat::TranscriptReader reader(client);
  reader.ReadNewLines();  // takes the room in
  std::size_t lines = 0;
  for (auto _ : state) {
    lines += reader.ReadNewLines().size();
  }
  if (lines != 0) state.SkipWithError("a poll found lines where none were said");
  state.SetItemsProcessed(state.iterations());
}

void IdleMinute(benchmark::State& state) {
  jelt::test::SimProgram program;
  program.Start();
  program.Wait(1);
  for (auto _ : state) {
    program.Wait(60);
  }
  if (!program.Session().ProgramRunning()) state.SkipWithError("the program ended");
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(NothingNewPoll);
BENCHMARK(IdleMinute)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
