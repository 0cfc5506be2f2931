// One contract for every event loop that watches sockets (the DescriptorWatch port), run on
// real time by each world's tests:
//
//   struct MyWorld {
//     platform::EventLoop& Loop();
//     platform::DescriptorWatch& Descriptors();  // the same loop's
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(My, DescriptorWatchContract, MyWorld);
//
// Pipes stand in for sockets: what matters is the loop's wait, not the kind of descriptor.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

#include "platform/descriptor_watch.h"
#include "platform/event_loop.h"

namespace jelt::test {

// Both ends of a pipe, closed at the end of the test.
struct TestPipe {
  TestPipe() { EXPECT_EQ(::pipe(ends.data()), 0); }
  ~TestPipe() {
    for (const int end : ends)
      if (end >= 0) ::close(end);
  }
  int Read() const { return ends[0]; }
  int Write() const { return ends[1]; }
  void Put(const std::string& bytes) const {
    EXPECT_EQ(::write(Write(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  std::string TakeOne() const {
    char byte = 0;
    return ::read(Read(), &byte, 1) == 1 ? std::string(1, byte) : std::string();
  }
  std::array<int, 2> ends{-1, -1};
};

template <class World>
class DescriptorWatchContract : public testing::Test {
 protected:
  platform::Interest ReadOf(const TestPipe& pipe) {
    return {.descriptor = pipe.Read(), .wants = {.readable = true}};
  }
  World world_;
};

TYPED_TEST_SUITE_P(DescriptorWatchContract);

// Level-triggered: a handler that takes one byte of three is called again for the rest, in
// the same wait, and the wait still lasts to its deadline.
TYPED_TEST_P(DescriptorWatchContract, AWaitHandlesEachReadinessUntilNothingIsLeft) {
  platform::EventLoop& loop = this->world_.Loop();
  TestPipe pipe;
  std::string taken;
  this->world_.Descriptors().Watch([&] { return this->ReadOf(pipe); },
                                   [&](platform::Readiness ready) {
                                     EXPECT_TRUE(ready.readable);
                                     taken += pipe.TakeOne();
                                   });
  pipe.Put("abc");
  const double deadline = loop.Now() + 0.05;
  loop.WaitUntil(deadline);
  EXPECT_EQ(taken, "abc");
  EXPECT_GE(loop.Now(), deadline);
}

// A byte that comes from another thread in the middle of a long wait is handled in that
// wait, and a task the handler posts runs in it too.
TYPED_TEST_P(DescriptorWatchContract, ABlockedWaitWakesForADescriptor) {
  platform::EventLoop& loop = this->world_.Loop();
  TestPipe pipe;
  bool posted_ran = false;
  this->world_.Descriptors().Watch([&] { return this->ReadOf(pipe); },
                                   [&](platform::Readiness) {
                                     pipe.TakeOne();
                                     loop.Post([&] { posted_ran = true; });
                                   });
  std::thread writer([&] { pipe.Put("x"); });
  loop.RunUntil([&] { return posted_ran; });
  writer.join();
  EXPECT_TRUE(posted_ran);
}

// A poll that blocks on a quiet descriptor still wakes for a task queued from another thread.
TYPED_TEST_P(DescriptorWatchContract, ATaskFromAnotherThreadWakesAWaitOnAQuietDescriptor) {
  platform::EventLoop& loop = this->world_.Loop();
  TestPipe quiet;
  this->world_.Descriptors().Watch([&] { return this->ReadOf(quiet); },
                                   [](platform::Readiness) { ADD_FAILURE() << "never ready"; });
  bool done = false;
  std::thread poster([&] { loop.Post([&] { done = true; }); });
  loop.RunUntil([&] { return done; });
  poster.join();
  EXPECT_TRUE(done);
}

// The loop asks anew before each wait: a watch that wanted to write and then wants nothing
// is not handled again, and one that moves to another descriptor is watched there.
TYPED_TEST_P(DescriptorWatchContract, EachWaitAsksWhatTheWatchWantsNow) {
  platform::EventLoop& loop = this->world_.Loop();
  TestPipe first;
  TestPipe second;
  std::vector<std::string> seen;
  int stage = 0;
  this->world_.Descriptors().Watch(
      [&]() -> platform::Interest {
        if (stage == 0) return {.descriptor = first.Write(), .wants = {.writable = true}};
        if (stage == 1) return this->ReadOf(second);
        return {};
      },
      [&](platform::Readiness ready) {
        seen.push_back(ready.writable ? "writable" : "readable");
        if (ready.readable) second.TakeOne();
        ++stage;
      });
  second.Put("y");
  loop.WaitUntil(loop.Now() + 0.05);
  EXPECT_EQ(seen, (std::vector<std::string>{"writable", "readable"}));
}

// A handler that stops another watch ready in the same pass keeps it from being called; one
// that stops itself is not called again; DoEvents alone handles what is ready.
TYPED_TEST_P(DescriptorWatchContract, UnwatchingHoldsAtOnceEvenInsideAPass) {
  platform::EventLoop& loop = this->world_.Loop();
  platform::DescriptorWatch& descriptors = this->world_.Descriptors();
  TestPipe pipe;
  pipe.Put("zz");
  int first_calls = 0;
  int second_calls = 0;
  platform::DescriptorWatch::WatchId first = 0;
  platform::DescriptorWatch::WatchId second = 0;
  first = descriptors.Watch([&] { return this->ReadOf(pipe); },
                            [&](platform::Readiness) {
                              ++first_calls;
                              descriptors.Unwatch(second);
                              descriptors.Unwatch(first);
                            });
  second = descriptors.Watch([&] { return this->ReadOf(pipe); },
                             [&](platform::Readiness) { ++second_calls; });
  loop.DoEvents();
  loop.DoEvents();
  EXPECT_EQ(first_calls, 1);
  EXPECT_EQ(second_calls, 0);
}

// A peer that hangs up reads as readable, so that the read finds the end.
TYPED_TEST_P(DescriptorWatchContract, AHangUpIsReportedAsReadable) {
  platform::EventLoop& loop = this->world_.Loop();
  TestPipe pipe;
  ::close(pipe.ends[1]);
  pipe.ends[1] = -1;
  bool ended = false;
  const platform::DescriptorWatch::WatchId id = this->world_.Descriptors().Watch(
      [&] { return this->ReadOf(pipe); },
      [&](platform::Readiness ready) {
        char byte = 0;
        ended = ready.readable && ::read(pipe.Read(), &byte, 1) == 0;
      });
  loop.RunUntil([&] { return ended; });
  this->world_.Descriptors().Unwatch(id);
  EXPECT_TRUE(ended);
}

REGISTER_TYPED_TEST_SUITE_P(DescriptorWatchContract, AWaitHandlesEachReadinessUntilNothingIsLeft,
                            ABlockedWaitWakesForADescriptor,
                            ATaskFromAnotherThreadWakesAWaitOnAQuietDescriptor,
                            EachWaitAsksWhatTheWatchWantsNow, UnwatchingHoldsAtOnceEvenInsideAPass,
                            AHangUpIsReportedAsReadable);

}  // namespace jelt::test
