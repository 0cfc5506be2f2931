// One contract for the window system as the program uses it to drive the chat client in a
// process of its own: the simulated desktop with the simulated client, and Windows (Wine)
// with the client built as a Win32 program. Each desktop gives:
//
//   struct MyDesktop {
//     platform::WindowSystem& Windows();  // the calls the program makes
//     platform::EventLoop& Loop();
//     platform::UiHost& Ui();
//     // The client started, the member "JoeBloggs" signed on and in the room, with the people.
//     ClientWindows StartClient(const std::string& room, const std::vector<std::string>& people);
//     void Say(const std::string& name, const std::string& text);  // Windows-1252
//     bool IsTopmost(platform::Hwnd window);
//     // Kernel handles the program's process holds open.
//     std::size_t OpenHandles();
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(My, WindowSystemContract, MyDesktop);
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aolwin/client.h"
#include "aolwin/people_list.h"
#include "platform/window_system.h"

namespace jelt::test {

struct ClientWindows {
  platform::Hwnd main = 0;
  platform::Hwnd room = 0;
  platform::Hwnd transcript = 0;
  platform::Hwnd people = 0;
};

template <class Desktop>
class WindowSystemContract : public testing::Test {
 protected:
  Desktop desktop_;
};

TYPED_TEST_SUITE_P(WindowSystemContract);

// What WM_GETTEXT gives of another process's control: its whole text, NULs and all, with
// its length as the answer, and every byte of Windows-1252 as it was.
TYPED_TEST_P(WindowSystemContract, AnotherProcesssTranscriptGivesEveryByte) {
  using namespace std::string_literals;
  const ClientWindows client = this->desktop_.StartClient("Lobby 12", {"Ann"});
  ASSERT_NE(client.transcript, 0U);
  this->desktop_.Say("Ann", "a\0b \xE9\x95"s);
  platform::WindowSystem& windows = this->desktop_.Windows();

  const auto length = windows.SendMessageA(client.transcript, platform::wm::kGetTextLength, 0, 0);
  std::string text(static_cast<std::size_t>(length) + 1, 'x');
  const auto copied = windows.SendMessageA(client.transcript, platform::wm::kGetText, text.size(),
                                           reinterpret_cast<platform::Lparam>(text.data()));
  ASSERT_EQ(copied, length);
  text.resize(static_cast<std::size_t>(copied));
  const std::string line = "Ann:\ta\0b \xE9\x95"s;
  ASSERT_GE(text.size(), line.size());
  EXPECT_EQ(text.substr(text.size() - line.size()), line);
  EXPECT_EQ(windows.SendMessageA(client.transcript, platform::em::kGetLineCount, 0, 0), 1);
}

// GetWindowTextA on another process's window gives its caption, without asking it.
TYPED_TEST_P(WindowSystemContract, AnotherProcesssWindowsGiveTheirCaptionsAndClasses) {
  const ClientWindows client = this->desktop_.StartClient("Lobby 12", {});
  platform::WindowSystem& windows = this->desktop_.Windows();
  char text[64] = {};
  EXPECT_EQ(windows.GetWindowTextA(client.room, text, sizeof text), 8);
  EXPECT_STREQ(text, "Lobby 12");
  EXPECT_EQ(windows.GetWindowTextLengthA(client.room), 8);
  EXPECT_EQ(windows.GetClassNameA(client.main, text, sizeof text), 11);
  EXPECT_STREQ(text, "AOL Frame25");
  EXPECT_EQ(windows.FindWindowA("AOL Frame25", nullptr), client.main);

  platform::Dword main_process = 0;
  platform::Dword list_process = 0;
  EXPECT_NE(windows.GetWindowThreadProcessId(client.main, &main_process), 0U);
  windows.GetWindowThreadProcessId(client.people, &list_process);
  EXPECT_NE(main_process, 0U);
  EXPECT_EQ(list_process, main_process);
}

// The people list holds addresses in the client's memory, which the program reads with
// 32-bit addresses; the process handle it opens for that is closed again.
TYPED_TEST_P(WindowSystemContract, ThePeopleAreReadOutOfTheClientsMemory) {
  const ClientWindows client = this->desktop_.StartClient("Lobby 12", {"Ann", "Bob Marley"});
  const std::size_t handles = this->desktop_.OpenHandles();
  aolwin::Client automation(this->desktop_.Windows(), this->desktop_.Loop(), this->desktop_.Ui());
  std::vector<std::string> names;
  {
    aolwin::PeopleListReader reader(automation, client.people);
    ASSERT_TRUE(reader.Opened());
    EXPECT_EQ(this->desktop_.OpenHandles(), handles + 1);
    for (int i = 0; i < reader.Count(); ++i)
      names.push_back(reader.Name(i));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"JoeBloggs", "Ann", "Bob Marley"}));
  EXPECT_EQ(this->desktop_.OpenHandles(), handles);
}

// The program keeps its windows above others through the window system's HWND_TOPMOST.
TYPED_TEST_P(WindowSystemContract, TopmostSurvivesTheRoundTrip) {
  const ClientWindows client = this->desktop_.StartClient("Lobby 12", {});
  EXPECT_TRUE(
      this->desktop_.Windows().SetWindowPos(client.main, platform::hwnd::kTopmost, 0, 0, 0, 0,
                                            platform::swp::kNoMove | platform::swp::kNoSize));
  EXPECT_TRUE(this->desktop_.IsTopmost(client.main));
}

REGISTER_TYPED_TEST_SUITE_P(WindowSystemContract, AnotherProcesssTranscriptGivesEveryByte,
                            AnotherProcesssWindowsGiveTheirCaptionsAndClasses,
                            ThePeopleAreReadOutOfTheClientsMemory, TopmostSurvivesTheRoundTrip);

}  // namespace jelt::test
